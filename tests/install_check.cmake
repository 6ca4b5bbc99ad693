# Installs the build into a fresh prefix, checks that every file lies where a Linux program keeps it
# (every table of DATA, the source tree's folder, among them),
# changes a table there and runs the installed game and simulator from another folder: both must read
# the installed tables, found beside their executables. The game plays INSTALL_SCRIPT to its first
# battle through run_script.cmake (whose other inputs it passes on).
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE rc
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(expected bin/wuxia bin/wuxia-sim share/applications/wuxia.desktop
             share/icons/hicolor/256x256/apps/wuxia.png)
file(GLOB tables RELATIVE ${DATA} ${DATA}/*.csv)
foreach(name ${tables})
  list(APPEND expected share/wuxia/data/${name})
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(REMOVE_ITEM installed ${expected})
if(installed)
  message(FATAL_ERROR "the install holds more than the game's files: ${installed}")
endif()
execute_process(COMMAND ${PNGCHECK} ${prefix}/share/icons/hicolor/256x256/apps/wuxia.png RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed icon is missing or blank")
endif()

# Stage 0's coins (the money cell, column 4 of line 3) made 321 in the installed gk.csv; sed keeps its
# CR LF line breaks, CMake's file(READ) does not.
set(gk ${prefix}/share/wuxia/data/gk.csv)
file(SHA1 ${gk} before)
execute_process(COMMAND sed -i "3s/^\\([^,]*,[^,]*,[^,]*,[^,]*,\\)[0-9]*,/\\1321,/" ${gk})
file(SHA1 ${gk} after)
if(before STREQUAL after)
  message(FATAL_ERROR "gk.csv's first stage row has no coins cell where the test looks: change the test with it")
endif()

set(elsewhere ${WORK}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
set(sim ${prefix}/bin/wuxia-sim)
execute_process(COMMAND ${sim} --debug --god WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"result\":\"win\"" OR NOT out MATCHES "\"coins\":321,")
  message(FATAL_ERROR "the installed wuxia-sim did not win stage 0 with the installed table's 321 coins:\n${out}${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DEXE=${prefix}/bin/wuxia -DSCRIPT=${INSTALL_SCRIPT} -DWORK=${elsewhere}/run
                        -DPNGCHECK=${PNGCHECK} -DPREFSCHECK=${PREFSCHECK}
                        -P ${RUN_SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not play its script")
endif()
file(READ ${elsewhere}/run/save/log.txt log)
string(FIND "${log}" "data: tables from ${prefix}/share/wuxia/data" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not say it read ${prefix}/share/wuxia/data")
endif()
