# Warning flags shared by every target of the project, as one INTERFACE target.
add_library(greet_warnings INTERFACE)
# Design blocks are designated initializers that leave most fields at their defaults on purpose,
# which -Wmissing-field-initializers would flag on every line.
target_compile_options(greet_warnings INTERFACE -Wall -Wextra -Wconversion -Wshadow -Wno-missing-field-initializers)
# A unity source includes the sources it is made of, so GCC takes their classes for a header's
# and warns when one uses a type of its source's anonymous namespace, which is harmless there.
target_compile_options(greet_warnings INTERFACE
  $<$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>:-Wno-subobject-linkage>)
if(GREET_WERROR)
  target_compile_options(greet_warnings INTERFACE -Werror)
endif()
