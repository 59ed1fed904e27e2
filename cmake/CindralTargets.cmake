# Shared settings for every target of ours: one warning set for the Qt-free and the Qt code.

set(CINDRAL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Werror)

# Unity builds: a target's files are compiled a batch at a time, each batch as one file, so the
# Qt and GoogleTest headers are parsed once per batch rather than once per file. Files of one
# target must therefore not clash: helpers in an unnamed namespace need names of their own.
option(CINDRAL_UNITY_BUILD "Compile each target's files in batches (unity build)" ON)
set(CINDRAL_UNITY_BATCH_SIZE 8 CACHE STRING "Files per unity batch")

function(cindral_unity_target target)
  if(CINDRAL_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${CINDRAL_UNITY_BATCH_SIZE})
  endif()
endfunction()

function(cindral_logic_target target)
  target_compile_options(${target} PRIVATE ${CINDRAL_WARNINGS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  cindral_unity_target(${target})
endfunction()

function(cindral_qt_target target)
  target_compile_options(${target} PRIVATE ${CINDRAL_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  cindral_unity_target(${target})
endfunction()

# The run-time name (SONAME) of a shared library, for a library the program opens when a command
# first needs it (model/SystemLibrary.h) instead of linking it.
#   cindral_library_soname(<out-variable> <library file>)
function(cindral_library_soname out library)
  execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${library}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed OR NOT dump MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "The run-time name of ${library} was not found.")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(CINDRAL_GTEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/GTestSuites.cmake")
set(CINDRAL_REFUSE_QTEST_CHECKS "${CMAKE_CURRENT_LIST_DIR}/RefuseQtTestChecks.h")

# Every test program is compiled with RefuseQtTestChecks.h first: QtTest's checking macros, which
# cannot fail inside GoogleTest, do not compile there.
function(cindral_refuse_qtest_checks target)
  target_compile_options(${target} PRIVATE "SHELL:-include ${CINDRAL_REFUSE_QTEST_CHECKS}")
endfunction()

# Adds a GoogleTest executable and registers its tests with ctest.
#   cindral_add_test(NAME name SOURCES ... LIBS ... [LABELS logic|gui])
function(cindral_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  cindral_refuse_qtest_checks(${T_NAME})
  if("gui" IN_LIST T_LABELS)
    cindral_qt_target(${T_NAME})
  else()
    cindral_logic_target(${T_NAME})
  endif()
  # A test program's own files are built lightly optimised in a release build: most of their
  # cost is compiling, not running, and the code they test comes optimised from its libraries.
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${T_NAME} PRIVATE -O1)
  endif()
  # One ctest test per test suite, found by listing the program's tests once it is built
  # (cmake/GTestSuites.cmake), named program:Suite; ctest -R SuiteName runs a suite.
  set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_suites.cmake")
  set(properties LABELS "${T_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 ENVIRONMENT_MODIFICATION "CINDRAL_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
  add_custom_command(TARGET ${T_NAME} POST_BUILD
    BYPRODUCTS "${tests_file}"
    COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${T_NAME}>" -D "TEST_NAME_PREFIX=${T_NAME}:"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "CTEST_FILE=${tests_file}"
            -D "TEST_PROPERTIES=${properties}" -D DISCOVERY_TIMEOUT=60
            -P "${CINDRAL_GTEST_SUITES_SCRIPT}"
    VERBATIM)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_include.cmake")
  file(WRITE "${include_file}"
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${T_NAME}_NOT_BUILT ${T_NAME}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# libFuzzer targets, built only with -DCINDRAL_FUZZ=ON and clang (scripts/fuzz.sh).
#   cindral_add_fuzzer(NAME name SOURCES ... LIBS ...)
# Seed inputs go in fuzz/corpus/<name>/.
function(cindral_add_fuzzer)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT CINDRAL_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
  add_dependencies(cindral_fuzzers ${F_NAME})
endfunction()
