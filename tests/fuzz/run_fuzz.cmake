# One fuzz target for SECONDS from its seed corpus SEEDS, new inputs going to a fresh FOUND folder (the
# repo's corpus stays as it is); a crash leaves its input beside FOUND and fails the test.
file(REMOVE_RECURSE ${FOUND})
file(MAKE_DIRECTORY ${FOUND})
execute_process(COMMAND ${EXE} -max_total_time=${SECONDS} -print_final_stats=1 -artifact_prefix=${FOUND}-
                        ${FOUND} ${SEEDS}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE}: exit code ${rc}; the failing input is ${FOUND}-crash-* (or leak-*, timeout-*)")
endif()
