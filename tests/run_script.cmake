# Runs the game on one automation script and checks how it ended. Header lines of the script:
#   # mode: window        run in a real window under xvfb-run (default: --headless)
#   # exit: N             the exit code expected (default 0)
#   # stderr: TEXT        a line of standard error must contain TEXT
#   # png: FILE           FILE (written by a shot) must exist and not be blank
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} content)

set(args --save-dir ${WORK}/save --seed 1 --script ${SCRIPT} --frames 3000)
if(content MATCHES "# mode: window")
  set(cmd xvfb-run -a -s "-screen 0 1280x720x24" ${EXE} ${args})
else()
  set(cmd ${EXE} --headless ${args})
endif()

execute_process(COMMAND ${cmd} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")

set(expected 0)
if(content MATCHES "# exit: ([0-9]+)")
  set(expected ${CMAKE_MATCH_1})
endif()
if(NOT rc STREQUAL expected)
  message(FATAL_ERROR "exit code ${rc}, expected ${expected}")
endif()

string(REGEX MATCHALL "# stderr: [^\n]*" wants "${content}")
foreach(want ${wants})
  string(REPLACE "# stderr: " "" text "${want}")
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks: ${text}")
  endif()
endforeach()

string(REGEX MATCHALL "# png: [^\n]*" pngs "${content}")
foreach(png ${pngs})
  string(REPLACE "# png: " "" file "${png}")
  execute_process(COMMAND ${PNGCHECK} ${WORK}/${file} RESULT_VARIABLE prc)
  if(NOT prc EQUAL 0)
    message(FATAL_ERROR "screenshot ${file} is missing or blank")
  endif()
endforeach()
