# GREET_DEBIAN_BUILDFLAGS: compile and link with Debian's standard flags, as dpkg-buildflags gives
# them with every hardening feature on (fortify, stack protector, format checks, relro, bind now),
# debug information included. They come before the build type's own flags, so its optimisation
# level still wins.
option(GREET_DEBIAN_BUILDFLAGS "Build with the flags of dpkg-buildflags" OFF)
if(GREET_DEBIAN_BUILDFLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run from the source root: its file-prefix map writes source paths relative to it.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE ${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${CPPFLAGS} ${CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${LDFLAGS}")
endif()
