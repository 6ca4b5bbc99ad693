# Runs the layer check on a planted tree (CHECK, ROOT) and passes only when it fails with the text TOLD.
execute_process(COMMAND ${CHECK} ${ROOT} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the check ended with ${result}, not 1:\n${out}")
endif()
string(FIND "${out}" "${TOLD}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the check did not tell \"${TOLD}\":\n${out}")
endif()
