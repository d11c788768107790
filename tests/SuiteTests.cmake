# Run by CTest before the tests (tests/CMakeLists.txt sets it up): adds one test per gtest suite of
# one test program. The suites are listed again whenever the program is newer than the list.
#   SUITE_TESTS_PROGRAM      the test program
#   SUITE_TESTS_LIST         where the names of its suites are kept
#   SUITE_TESTS_ENVIRONMENT  the tests' environment

if(NOT EXISTS "${SUITE_TESTS_PROGRAM}")
  get_filename_component(program "${SUITE_TESTS_PROGRAM}" NAME)
  add_test("${program}_NOT_BUILT" "${program}_NOT_BUILT")
  return()
endif()
get_filename_component(folder "${SUITE_TESTS_PROGRAM}" DIRECTORY)

if(NOT EXISTS "${SUITE_TESTS_LIST}" OR "${SUITE_TESTS_PROGRAM}" IS_NEWER_THAN "${SUITE_TESTS_LIST}")
  execute_process(COMMAND "${SUITE_TESTS_PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${folder}" TIMEOUT 30
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SUITE_TESTS_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
  endif()
  # Suites start in the first column ("Suite." or "Prefix/Suite.  # TypeParam = ..."); their
  # cases are indented under them.
  string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\." suites "\n${listing}")
  string(REGEX REPLACE "\n([A-Za-z0-9_/]+)\\." "\\1" suites "${suites}")
  file(WRITE "${SUITE_TESTS_LIST}" "set(suites [==[${suites}]==])\n")
endif()
include("${SUITE_TESTS_LIST}")

# gtest tells a suite whose every case skipped (no window here) by passing none; a failure listed
# after the skips keeps it a failure.
set(skipped "\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [0-9]+ tests?, listed below:\n(\\[  SKIPPED \\] [^\n]*\n)*$")
foreach(suite IN LISTS suites)
  add_test("${suite}" "${SUITE_TESTS_PROGRAM}" "--gtest_filter=${suite}.*")
  # A filter that matches nothing passes in gtest: a suite the program no longer has must not.
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${folder}"
                       ENVIRONMENT "${SUITE_TESTS_ENVIRONMENT}"
                       FAIL_REGULAR_EXPRESSION "Running 0 tests"
                       SKIP_REGULAR_EXPRESSION "${skipped}")
endforeach()
