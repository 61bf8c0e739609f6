# Warning flags shared by every target of the project, as one INTERFACE target.
add_library(greet_warnings INTERFACE)
# Designs are designated initializers that leave out every field at its default on purpose;
# GCC would warn for each left-out std::optional field.
target_compile_options(greet_warnings INTERFACE -Wall -Wextra -Wconversion -Wshadow -Wno-missing-field-initializers)
if(GREET_WERROR)
  target_compile_options(greet_warnings INTERFACE -Werror)
endif()
