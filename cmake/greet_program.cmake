# Helpers that give every program the same shape: a forms library the tests link, a thin
# executable with the embedded assets and its install rules, and headless Qt tests under ctest.
include(${CMAKE_CURRENT_LIST_DIR}/greet_install.cmake)

# greet_add_program(NAME FORMS src... [ASSETS]) builds NAME_forms (the program's windows) and the
# executable NAME from NAME/main.cpp, installed with its desktop files (greet_install.cmake).
# Code that links the forms of several programs (the snapshot tool) includes their headers by
# program, "NAME/form1.h"; the generated program_list.h and all_programs.h are on the path too.
function(greet_add_program name)
  cmake_parse_arguments(arg "" "" "FORMS" ${ARGN})
  add_library(${name}_forms STATIC ${arg_FORMS})
  target_link_libraries(${name}_forms PUBLIC forms_runtime PRIVATE greet_warnings)
  target_include_directories(${name}_forms PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}
                                                  ${GREET_GENERATED_DIR})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_forms greet_assets greet_warnings)
  greet_install_program(${name})
endfunction()

# greet_add_qt_test(NAME src... LIBS lib...) registers the QtTest class that src names with
# QTEST_MAIN as the test NAME, driving real widgets on Qt's offscreen platform. The Qt tests of one
# folder share one executable, FOLDER_tests (greet_test_group), which runs the class its first
# argument names: each test still runs in a process of its own, while Qt's headers, the
# meta-object code and the link are paid for once a folder.
function(greet_add_qt_test name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  set(sources ${arg_UNPARSED_ARGUMENTS})
  set(test_class "")
  foreach(source IN LISTS sources)
    file(STRINGS ${source} mains REGEX "^QTEST_([A-Z]+_)?MAIN\\(")
    if(mains)
      string(REGEX REPLACE "^QTEST_([A-Z]+_)?MAIN\\(([A-Za-z0-9_]+)\\).*" "\\2" test_class "${mains}")
    endif()
  endforeach()
  if(NOT test_class)
    message(FATAL_ERROR "${name}: none of its sources names its test class with QTEST_MAIN")
  endif()
  greet_test_group(group)
  if(NOT TARGET ${group})
    add_executable(${group})
    set_target_properties(${group} PROPERTIES AUTOMOC ON)
    greet_quick_test_build(${group})
    # The sources' QTEST_MAIN enters their class in the group's table: grouped_tests.h comes
    # ahead of each source, in a unity source ahead of each source it includes, so that the
    # meta-object code compiled beside them does without Qt's test and widget headers.
    set(grouped_tests_h ${PROJECT_SOURCE_DIR}/runtime/testing/grouped_tests.h)
    get_target_property(unity ${group} UNITY_BUILD)
    if(unity)
      set_target_properties(${group} PROPERTIES
        UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"${grouped_tests_h}\"")
    else()
      target_compile_options(${group} PRIVATE -include ${grouped_tests_h})
    endif()
    target_link_libraries(${group} PRIVATE forms_grouped_tests_main forms_testing Qt6::Test Qt6::Widgets
                                           greet_assets greet_warnings)
  endif()
  target_sources(${group} PRIVATE ${sources})
  target_link_libraries(${group} PRIVATE ${arg_LIBS})
  set_property(GLOBAL PROPERTY GREET_TEST_COMMAND_${name} ${group} ${test_class})
  add_test(NAME ${name} COMMAND ${group} ${test_class})
  greet_headless_test_environment(${name})
endfunction()

# greet_test_group(OUT) sets OUT to the name of the current folder's Qt test executable: the
# folder's path below the source root, without a last "tests", then "_tests" (greetwin_tests,
# runtime_tests, tools_tests).
function(greet_test_group out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/?tests$" "" folder "${folder}")
  string(REPLACE "/" "_" folder "${folder}")
  set(${out} ${folder}_tests PARENT_SCOPE)
endfunction()

# greet_quick_test_build(TARGET): with GREET_QUICK_TESTS, TARGET, code that only the tests and
# tools run, is built for one run from a fresh tree: its sources a few at a time as unity
# sources and, in the release build, at -O1. What the tests check, the run time and the
# programs, keeps the build's own flags.
function(greet_quick_test_build target)
  if(GREET_QUICK_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
endfunction()

# greet_run_at_scales(TEST scale...) runs the registered TEST once more at each scale, as on a
# HiDPI screen (QT_SCALE_FACTOR), under the name TEST_SCALE.
function(greet_run_at_scales test)
  get_property(command GLOBAL PROPERTY GREET_TEST_COMMAND_${test})
  if(NOT command)
    message(FATAL_ERROR "${test} is no test of greet_add_qt_test")
  endif()
  foreach(scale IN LISTS ARGN)
    add_test(NAME ${test}_${scale} COMMAND ${command})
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
