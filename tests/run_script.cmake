# Runs the game on one automation script and checks how it ended. Header lines of the script:
#   # mode: window        run in a real window under xvfb-run (default: --headless)
#   # exit: N             the exit code expected (default 0)
#   # stderr: TEXT        a line of standard error must contain TEXT
#   # quiet: TEXT         standard error must not contain TEXT
#   # png: FILE           FILE (written by a shot) must exist and not be blank
#   # contrast: all       every text of every png above reaches 4.5:1 against what is drawn round it
#                         (CONTRASTCHECK on the shot and the list of texts the game wrote beside it)
#   # pref: KEY VALUE     the save's prefs.sqlite3 holds VALUE (the rest of the line) under KEY
#   # log: TEXT           what this launch added to the save's log.txt contains TEXT
#   # args: FLAGS         more flags for the game (e.g. --debug --no-videos; --real-time keeps the wall
#                         clock and the frame cap, where a script otherwise runs in fixed 1/60 s steps
#                         as fast as the machine goes)
#   # then: FILE          afterwards, launch again on the same save directory with FILE (a script in
#                         scripts/then/, whose own header lines are checked the same way)
#   # store: KIND         the save before the launch: damaged (prefs.sqlite3 is not a database),
#                         readonly (a store with has_agree 1 and total_money 1234 in a read-only folder,
#                         the game run without root's power over file permissions when the tests run as
#                         root; skipped where that power cannot be dropped), locked (a store
#                         with has_agree 1 whose write lock another process holds for the whole launch),
#                         foreignlog (a store with has_agree 1, role_level 8, total_money 1234 and two stars
#                         on stage 0, beside it the log another save's store left with total_money 5)
#   # file: NAME          the save directory holds a file NAME afterwards
#   # save: KEY VALUE     the save before the launch holds VALUE (the rest of the line; a decimal as an
#                         integer, else as text) under KEY, e.g. an inventory's JSON text
#   # shapes: WxH ...     the whole script once in a window of each size (--window WxH, on a virtual
#                         screen of that size), each on a fresh save with its shots in its own WxH/
#                         folder of the test's directory
#   # replay: FILE        FILE, which this launch recorded (--record FILE in args), is played again: headless
#                         to its end, in a window for its first REPLAY_WINDOW_FRAMES frames when the mode
#                         is window, and by the simulator (SIM): each must stay equal to the recording
#                         (exit 0, the simulator's battles "equal"). Then the recording with its pointer
#                         moves taken to x 0, other skill levels, another battle time, or without its host
#                         reports, saved values, or a script's clock moves, skills or values (each where
#                         it has them) must depart, the frame named (exit 1), and one from another build
#                         must say so and play equal
#   # recorded: TEXT      the recording of `# replay:` holds a line containing TEXT
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(save ${WORK}/save)
set(shape "")

# Fails with "FAILURE: TEXT" unless HAYSTACK holds the TEXT of each "# TAG: TEXT" line of CONTENT.
function(expect_each content tag haystack failure)
  string(REGEX MATCHALL "# ${tag}: [^\n]*" wants "${content}")
  foreach(want ${wants})
    string(REPLACE "# ${tag}: " "" text "${want}")
    string(FIND "${haystack}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${failure}: ${text}")
    endif()
  endforeach()
endfunction()

function(run_launch script)
  file(READ ${script} content)
  set(log_before 0)
  if(EXISTS ${save}/log.txt)
    file(SIZE ${save}/log.txt log_before)
  endif()

  set(args --save-dir ${save} --seed 1 --script ${script} --frames 3000)
  if(content MATCHES "# args: ([^\n]*)")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND args ${extra})
  endif()
  set(exe ${EXE})
  set(screen 1280x720)
  if(shape)
    set(screen ${shape})
    list(APPEND args --window ${shape})
  endif()
  if(content MATCHES "# mode: window")
    set(cmd xvfb-run -a -s "-screen 0 ${screen}x24" ${exe} ${args})
  else()
    set(cmd ${exe} --headless ${args})
  endif()
  set(store "")
  if(content MATCHES "# store: ([a-z]+)")
    set(store ${CMAKE_MATCH_1})
  endif()
  file(MAKE_DIRECTORY ${save})
  string(REGEX MATCHALL "# save: [^\n]*" saves "${content}")
  foreach(entry ${saves})
    string(REGEX MATCH "# save: ([^ ]+) ([^\n]*)" parts "${entry}")
    execute_process(COMMAND ${PREFSCHECK} --set ${save}/prefs.sqlite3 ${CMAKE_MATCH_1} "${CMAKE_MATCH_2}"
                    RESULT_VARIABLE prc)
    if(NOT prc EQUAL 0)
      message(FATAL_ERROR "${script}: cannot prepare ${CMAKE_MATCH_1} in the save")
    endif()
  endforeach()
  if(store STREQUAL "damaged")
    file(WRITE ${save}/prefs.sqlite3 "this save file was damaged and is not a database any more\n")
  elseif(store STREQUAL "readonly" OR store STREQUAL "locked")
    execute_process(COMMAND ${PREFSCHECK} --set ${save}/prefs.sqlite3 has_agree 1 total_money 1234)
  elseif(store STREQUAL "foreignlog")
    execute_process(COMMAND ${PREFSCHECK} --set ${save}/prefs.sqlite3 has_agree 1 role_level 8 total_money 1234
                            small_gk_star0 2 RESULT_VARIABLE prc)
    if(prc EQUAL 0)
      execute_process(COMMAND ${PREFSCHECK} --foreign-log ${save}/prefs.sqlite3 has_agree 1 total_money 5
                      RESULT_VARIABLE prc)
    endif()
    if(NOT prc EQUAL 0)
      message(FATAL_ERROR "${script}: cannot prepare the store and the foreign log")
    endif()
  endif()
  if(store STREQUAL "readonly")
    file(CHMOD ${save}/prefs.sqlite3 PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
    file(CHMOD ${save} PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(uid STREQUAL "0")
      # Root writes through any permission. Without the capabilities that override them it meets them
      # as the owner of the checkout, and still reaches a checkout that only its owner may enter.
      set(meet_permissions setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search,-fowner)
      execute_process(COMMAND ${meet_permissions} true RESULT_VARIABLE dropped OUTPUT_QUIET ERROR_QUIET)
      if(NOT dropped EQUAL 0)
        message("script skipped: root cannot drop the capabilities that override file permissions here "
                "(setpriv --bounding-set failed), so a read-only store cannot be made")
        file(CHMOD ${save} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
        set(next "" PARENT_SCOPE)
        return()
      endif()
      set(cmd ${meet_permissions} ${cmd})
    endif()
  elseif(store STREQUAL "locked")
    set(cmd ${PREFSCHECK} --hold-lock ${save}/prefs.sqlite3 ${cmd})
  endif()
  get_filename_component(name ${script} NAME)
  execute_process(COMMAND ${cmd} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${name}:\n${out}${err}")
  if(store STREQUAL "readonly")
    file(CHMOD ${save} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    file(CHMOD ${save}/prefs.sqlite3 PERMISSIONS OWNER_READ OWNER_WRITE)
  endif()

  string(REGEX MATCHALL "# file: [^\n]*" files "${content}")
  foreach(kept ${files})
    string(REPLACE "# file: " "" kept "${kept}")
    if(NOT EXISTS ${save}/${kept})
      message(FATAL_ERROR "${name}: the save directory lacks ${kept}")
    endif()
  endforeach()

  set(expected 0)
  if(content MATCHES "# exit: ([0-9]+)")
    set(expected ${CMAKE_MATCH_1})
  endif()
  if(NOT rc STREQUAL expected)
    message(FATAL_ERROR "${name}: exit code ${rc}, expected ${expected}")
  endif()

  expect_each("${content}" stderr "${err}" "${name}: standard error lacks")

  string(REGEX MATCHALL "# quiet: [^\n]*" quiets "${content}")
  foreach(quiet ${quiets})
    string(REPLACE "# quiet: " "" text "${quiet}")
    string(FIND "${err}${out}" "${text}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: the terminal shows: ${text}")
    endif()
  endforeach()

  string(REGEX MATCHALL "# png: [^\n]*" pngs "${content}")
  foreach(png ${pngs})
    string(REPLACE "# png: " "" file "${png}")
    execute_process(COMMAND ${PNGCHECK} ${WORK}/${file} RESULT_VARIABLE prc)
    if(NOT prc EQUAL 0)
      message(FATAL_ERROR "${name}: screenshot ${file} is missing or blank")
    endif()
    if(content MATCHES "# contrast: all")
      execute_process(COMMAND ${CONTRASTCHECK} ${WORK}/${file} RESULT_VARIABLE crc OUTPUT_VARIABLE cout ERROR_VARIABLE cerr)
      message("${cout}${cerr}")
      if(NOT crc EQUAL 0)
        message(FATAL_ERROR "${name}: a text of ${file} stands out too little from what lies round it")
      endif()
    endif()
  endforeach()

  string(REGEX MATCHALL "# pref: [^\n]*" prefs "${content}")
  foreach(pref ${prefs})
    string(REGEX MATCH "# pref: ([^ ]+) ([^\n]*)" parts "${pref}")
    execute_process(COMMAND ${PREFSCHECK} ${save}/prefs.sqlite3 ${CMAKE_MATCH_1} "${CMAKE_MATCH_2}"
                    RESULT_VARIABLE prc)
    if(NOT prc EQUAL 0)
      message(FATAL_ERROR "${name}: saved preference ${CMAKE_MATCH_1} is not ${CMAKE_MATCH_2}")
    endif()
  endforeach()

  string(REGEX MATCHALL "# log: [^\n]*" logs "${content}")
  if(logs)
    set(added "")
    if(EXISTS ${save}/log.txt)
      # A log that was rotated during the launch starts anew: all of it is this launch's.
      file(SIZE ${save}/log.txt log_after)
      if(log_after LESS log_before)
        set(log_before 0)
      endif()
      file(READ ${save}/log.txt added OFFSET ${log_before})
    endif()
  endif()
  expect_each("${content}" log "${added}" "${name}: log.txt lacks")

  if(content MATCHES "# replay: ([^\n]+)")
    check_replay(${WORK}/${CMAKE_MATCH_1} "${content}" ${name})
  endif()

  set(next "" PARENT_SCOPE)
  if(content MATCHES "# then: ([^\n]+)")
    get_filename_component(dir ${SCRIPT} DIRECTORY)
    set(next ${dir}/then/${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

# Runs CMD (a list) in WORK; fails unless it exits with EXPECTED and its output holds TEXT.
function(expect_run name what expected text)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${name}: ${what}:\n${out}${err}")
  if(NOT rc STREQUAL expected)
    message(FATAL_ERROR "${name}: ${what}: exit code ${rc}, expected ${expected}")
  endif()
  string(FIND "${out}${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: ${what}: the output lacks: ${text}")
  endif()
endfunction()

function(check_replay recording content name)
  if(NOT EXISTS ${recording})
    message(FATAL_ERROR "${name}: no recording ${recording}")
  endif()
  file(READ ${recording} recorded)
  expect_each("${content}" recorded "${recorded}" "${name}: the recording lacks")
  set(exe ${EXE})
  set(sim ${SIM})
  set(replay --save-dir ${WORK}/replay_save --replay)
  expect_run(${name} "headless replay" 0 "replay: equal to the recording:" ${exe} --headless ${replay} ${recording})
  if(content MATCHES "# mode: window")
    expect_run(${name} "window replay" 0 "replay: equal to the recording through frame" xvfb-run -a -s
               "-screen 0 1280x720x24" ${exe} ${replay} ${recording} --frames ${REPLAY_WINDOW_FRAMES})
  endif()
  expect_run(${name} "simulator replay" 0 "\"summary\":true,\"equal\":true" ${sim} --replay ${recording})

  # Each change that finds something to change in the recording must make the replay depart.
  # What changes, the pattern and its replacement (never empty: a list keeps no empty item), what the
  # departure says (no semicolon: it would split the item).
  set(changes
      "moves taken to x 0" "\n([0-9]+) move ([-0-9]+) ([-0-9.e]+) " "\n\\1 move \\2 0 " "departed between frames"
      "skill levels of 5" "\n([0-9]+) skill ([0-9]+) [0-9]+\n" "\n\\1 skill \\2 5\n" "the recording's hero took skill"
      "a battle time of one step" " battle ([0-9]+) (win|lose) [0-9]+ " " battle \\1 \\2 1 " "the recording's battle ended (fight"
      "no host reports" "(\n[0-9]+ host [^\n]*)+(\n)" "\\2" "departed between frames"
      "no saved values" "(\npref [^\n]*)+(\n)" "\\2" "departed between frames"
      "no clock moves" "(\n[0-9]+ clock [^\n]*)+(\n)" "\\2" "departed between frames"
      "no skills learnt by the script" "(\n[0-9]+ learn [^\n]*)+(\n)" "\\2" "the replay's took none"
      "no values set by the script" "(\n[0-9]+ set [^\n]*)+(\n)" "\\2" "replay: departed")
  set(index 0)
  while(changes)
    list(POP_FRONT changes what pattern replacement says)
    string(REGEX REPLACE "${pattern}" "${replacement}" changed "${recorded}")
    if(NOT changed STREQUAL recorded)
      math(EXPR index "${index} + 1")
      file(WRITE ${WORK}/changed${index}.rec "${changed}")
      expect_run(${name} "replay with ${what}" 1 "${says}" ${exe} --headless ${replay}
                 ${WORK}/changed${index}.rec)
    endif()
  endwhile()
  string(REGEX REPLACE "\nbuild \"[^\n]*\n" "\nbuild \"another build\"\n" other "${recorded}")
  file(WRITE ${WORK}/other_build.rec "${other}")
  expect_run(${name} "replay from another build" 0 "made by another build (another build;" ${exe} --headless
             ${replay} ${WORK}/other_build.rec)
endfunction()

file(READ ${SCRIPT} first)
set(shapes "")
if(first MATCHES "# shapes: ([^\n]*)")
  separate_arguments(shapes UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
if(NOT shapes)
  set(next ${SCRIPT})
  while(next)
    run_launch(${next})
  endwhile()
endif()
set(base ${WORK})
foreach(shape ${shapes})
  set(WORK ${base}/${shape})
  set(save ${WORK}/save)
  file(MAKE_DIRECTORY ${WORK})
  set(next ${SCRIPT})
  while(next)
    run_launch(${next})
  endwhile()
endforeach()
