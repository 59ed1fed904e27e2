# Run after a test program is built (cmake -P): lists its tests and writes one ctest test per
# test suite, named program:Suite, which runs that suite's tests in one process
# (--gtest_filter=Suite.*).
# Starting a Qt test program costs some 0.3 s of CPU (several times that under the sanitizers),
# more than most tests themselves; a process per suite keeps that to once per suite.
#   -DTEST_EXECUTABLE=... -DTEST_NAME_PREFIX=program: -DTEST_WORKING_DIR=... -DCTEST_FILE=... -DTEST_PROPERTIES=...
#   -DDISCOVERY_TIMEOUT=seconds
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${output}")
endif()

# Suite lines start in the first column and end with a dot (parameterized suites carry a
# "# TypeParam" comment after it); test lines are indented.
string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(script "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_")
      continue()
    endif()
    set(name "${TEST_NAME_PREFIX}${suite}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]")
    foreach(property IN LISTS TEST_PROPERTIES)
      string(APPEND script " [==[${property}]==]")
    endforeach()
    string(APPEND script ")\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
