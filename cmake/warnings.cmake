# Warning flags shared by every target of the project, as one INTERFACE target.
add_library(greet_warnings INTERFACE)
# Design blocks are designated initializers that leave most fields at their defaults on purpose,
# which -Wmissing-field-initializers would flag on every line.
target_compile_options(greet_warnings INTERFACE -Wall -Wextra -Wconversion -Wshadow -Wno-missing-field-initializers)
if(GREET_WERROR)
  target_compile_options(greet_warnings INTERFACE -Werror)
endif()
