# Helpers that give every program the same shape: a forms library the tests link, a thin
# executable with the embedded assets and its install rules, and headless Qt test executables
# under ctest.
include(${CMAKE_CURRENT_LIST_DIR}/greet_install.cmake)

# greet_add_program(NAME FORMS src... [ASSETS]) builds NAME_forms (the program's windows) and the
# executable NAME from NAME/main.cpp, installed with its desktop files (greet_install.cmake).
# Code that links the forms of several programs (the snapshot tool) includes their headers by
# program, "NAME/form1.h".
function(greet_add_program name)
  cmake_parse_arguments(arg "" "" "FORMS" ${ARGN})
  add_library(${name}_forms STATIC ${arg_FORMS})
  target_link_libraries(${name}_forms PUBLIC forms_runtime PRIVATE greet_warnings)
  target_include_directories(${name}_forms PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_forms greet_assets greet_warnings)
  greet_install_program(${name})
endfunction()

# greet_add_qt_test(NAME src... LIBS lib...) registers a QtTest executable that drives real
# widgets on Qt's offscreen platform.
function(greet_add_qt_test name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBS} forms_testing Qt6::Test Qt6::Widgets greet_assets
                                        greet_warnings)
  add_test(NAME ${name} COMMAND ${name})
  greet_headless_test_environment(${name})
endfunction()

# greet_run_at_scales(TEST scale...) runs the registered TEST once more at each scale, as on a
# HiDPI screen (QT_SCALE_FACTOR), under the name TEST_SCALE.
function(greet_run_at_scales test)
  foreach(scale IN LISTS ARGN)
    add_test(NAME ${test}_${scale} COMMAND ${test})
    greet_headless_test_environment(${test}_${scale})
    set_property(TEST ${test}_${scale} APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=${scale})
  endforeach()
endfunction()

# The environment every headless test runs in: offscreen platform, a fixed locale, no desktop
# theme plugin, and sanitizer options for the asan preset.
function(greet_headless_test_environment test)
  set_tests_properties(${test} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;XDG_CURRENT_DESKTOP=;QT_QPA_PLATFORMTHEME=;ASAN_OPTIONS=halt_on_error=1:detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    TIMEOUT 300)
endfunction()
