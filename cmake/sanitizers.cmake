# The asan preset: address, leak and undefined-behaviour checks that stop at the first error.
if(GREET_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
