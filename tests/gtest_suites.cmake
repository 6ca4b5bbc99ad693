# Writes OUT, a ctest file with one test for each suite of the gtest binary EXE: a suite runs in one
# process, so the game's art is painted once for all its tests rather than once for each. Run after
# every build of EXE. Each test gets TIMEOUT and the environment ENV (its variables separated by "|").
execute_process(COMMAND ${EXE} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
string(REPLACE "|" ";" env "${ENV}")
string(REPLACE "\n" ";" lines "${listing}")
set(tests "")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends its name with a dot (then maybe "  # TypeParam").
  if(line MATCHES "^([^ #]+)\\.")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND tests "add_test([=[${suite}]=] [=[${EXE}]=] [=[--gtest_filter=${suite}.*]=])\n")
    string(APPEND tests "set_tests_properties([=[${suite}]=] PROPERTIES TIMEOUT ${TIMEOUT} ENVIRONMENT [=[${env}]=])\n")
  endif()
endforeach()
file(WRITE ${OUT} "${tests}")
