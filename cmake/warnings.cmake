# Warning flags shared by every target of the project, as one INTERFACE target.
add_library(greet_warnings INTERFACE)
target_compile_options(greet_warnings INTERFACE -Wall -Wextra -Wconversion -Wshadow)
if(GREET_WERROR)
  target_compile_options(greet_warnings INTERFACE -Werror)
endif()
