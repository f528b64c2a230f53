# Runs the game once on the headless host and checks what it did.
#
#   cmake -DGAME=corvane -DGAME_DIR=dir -DWORK=dir -DCASE=dir/name [-DOMIT=DATA/X | -DCOPY=1]
#         [-DENVIRONMENT=A=1] [-DARGS=WORD] [-DNEXT_GAME=program -DNEXT_CASE=dir/name] -P run_case.cmake
#
# CASE.script is the host's script; CASE.expect holds the exit status on its
# first line and then log lines that must appear in this order (other lines
# may come between them); lines starting with "!" must not appear at all;
# a line "@audible FILE.wav" says that the WAV (in WORK) the run wrote is
# not silence: over a thousand of its samples lie more than 16 from 128;
# a line "@pixel FILE.idx X Y INDEX" says that the indexed screenshot (in
# WORK) has colour INDEX (decimal) at X, Y; a line "@palette FILE.idx INDEX R G
# B" that the screenshot's palette entry INDEX is R, G, B (0..63 each); a line
# "@any A|B|..." stands in the order for whichever of the lines A, B, ... comes
# first (a random choice of the game, such as its battle music).
# With OMIT the game runs in WORK, a copy of the game folder made of links
# that leaves out that one file; with COPY in such a copy that leaves out
# nothing, so that the files a run writes stay in WORK. NEXT_GAME and
# NEXT_CASE run a second program after the first in the same folder, checked
# the same way against NEXT_CASE.expect; with SAME_LOG the two logs must
# also be the same line for line (a battle played twice from one seed).
cmake_minimum_required(VERSION 3.20)

foreach(var GAME GAME_DIR WORK CASE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_case: ${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(run_dir ${GAME_DIR})
if(DEFINED OMIT OR DEFINED COPY)
  set(run_dir ${WORK}/game)
  file(GLOB entries RELATIVE ${GAME_DIR} ${GAME_DIR}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${GAME_DIR}/${entry})
      file(MAKE_DIRECTORY ${run_dir}/${entry})
      file(GLOB files RELATIVE ${GAME_DIR} ${GAME_DIR}/${entry}/*)
      foreach(f IN LISTS files)
        if(NOT f STREQUAL OMIT)
          file(CREATE_LINK ${GAME_DIR}/${f} ${run_dir}/${f} SYMBOLIC)
        endif()
      endforeach()
    endif()
  endforeach()
  if(DEFINED OMIT AND NOT EXISTS ${GAME_DIR}/${OMIT})
    message(FATAL_ERROR "run_case: ${OMIT} is not in the game folder, so leaving it out tests nothing")
  endif()
endif()

# Runs PROGRAM with the script of CASE_NAME and checks its log; the
# failures found are appended to `failures`.
function(run_and_check program case_name log)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PLEXA_DRIVER=HEADLESS.DLL PLEXA_SCRIPT=${case_name}.script PLEXA_LOG=${log}
            ${ENVIRONMENT} ${program} ${ARGS}
    WORKING_DIRECTORY ${run_dir}
    RESULT_VARIABLE status
    OUTPUT_QUIET ERROR_QUIET
    TIMEOUT 60)

  file(STRINGS ${case_name}.expect expected)
  list(POP_FRONT expected want_status)
  if(NOT EXISTS ${log})
    message(FATAL_ERROR "run_case: no log written (status ${status})")
  endif()
  file(READ ${log} text)
  set(text "\n${text}")
  set(found "")
  if(NOT status STREQUAL want_status)
    string(APPEND found "exit status ${status}, expected ${want_status}\n")
  endif()
  set(rest "${text}")
  foreach(line IN LISTS expected)
    if(line MATCHES "^@audible (.*)$")
      set(name ${CMAKE_MATCH_1})
      set(wav ${WORK}/${name})
      if(NOT EXISTS ${wav})
        string(APPEND found "no sound written: ${name}\n")
        continue()
      endif()
      file(READ ${wav} hex OFFSET 44 HEX)
      # One sample a token, then those whose first digit is not 7 or 8.
      string(REGEX REPLACE "(..)" "\\1 " samples "${hex}")
      string(REGEX MATCHALL "[0-69a-f][0-9a-f] " loud "${samples}")
      list(LENGTH loud count)
      if(count LESS 1000)
        string(APPEND found "silence: ${name} (${count} loud samples)\n")
      endif()
      continue()
    endif()
    if(line MATCHES "^@pixel ([^ ]+) ([0-9]+) ([0-9]+) ([0-9]+)$")
      set(idx ${WORK}/${CMAKE_MATCH_1})
      set(want ${CMAKE_MATCH_4})
      if(NOT EXISTS ${idx})
        string(APPEND found "no screenshot written: ${CMAKE_MATCH_1}\n")
        continue()
      endif()
      # 8 bytes of head and 768 of palette, then 640 pixels a row.
      math(EXPR at "776 + ${CMAKE_MATCH_3} * 640 + ${CMAKE_MATCH_2}")
      file(READ ${idx} hex OFFSET ${at} LIMIT 1 HEX)
      math(EXPR got "0x${hex}")
      if(NOT got EQUAL want)
        string(APPEND found "pixel ${CMAKE_MATCH_2},${CMAKE_MATCH_3} of ${CMAKE_MATCH_1} is ${got}, expected ${want}\n")
      endif()
      continue()
    endif()
    if(line MATCHES "^@palette ([^ ]+) ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)$")
      set(idx ${WORK}/${CMAKE_MATCH_1})
      set(want "${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5}")
      if(NOT EXISTS ${idx})
        string(APPEND found "no screenshot written: ${CMAKE_MATCH_1}\n")
        continue()
      endif()
      math(EXPR at "8 + 3 * ${CMAKE_MATCH_2}")
      file(READ ${idx} hex OFFSET ${at} LIMIT 3 HEX)
      string(SUBSTRING ${hex} 0 2 r)
      string(SUBSTRING ${hex} 2 2 g)
      string(SUBSTRING ${hex} 4 2 b)
      math(EXPR r "0x${r}")
      math(EXPR g "0x${g}")
      math(EXPR b "0x${b}")
      if(NOT "${r} ${g} ${b}" STREQUAL want)
        string(APPEND found "palette entry ${CMAKE_MATCH_2} of ${CMAKE_MATCH_1} is ${r} ${g} ${b}, expected ${want}\n")
      endif()
      continue()
    endif()
    if(line MATCHES "^!(.*)$")
      string(FIND "${text}" "\n${CMAKE_MATCH_1}\n" at)
      if(NOT at EQUAL -1)
        string(APPEND found "unexpected line: ${CMAKE_MATCH_1}\n")
      endif()
      continue()
    endif()
    if(line MATCHES "^@any (.*)$")
      string(REPLACE "|" ";" choices "${CMAKE_MATCH_1}")
      set(first -1)
      foreach(choice IN LISTS choices)
        string(FIND "${rest}" "\n${choice}\n" at)
        if(NOT at EQUAL -1 AND (first EQUAL -1 OR at LESS first))
          set(first ${at})
          set(line "${choice}")
        endif()
      endforeach()
    endif()
    string(FIND "${rest}" "\n${line}\n" at)
    if(at EQUAL -1)
      string(APPEND found "missing (in this order): ${line}\n")
    else()
      string(LENGTH "\n${line}" skip)
      math(EXPR from "${at} + ${skip}")
      string(SUBSTRING "${rest}" ${from} -1 rest)
    endif()
  endforeach()
  if(found)
    set(failures "${failures}${found}--- log of ${case_name} ---${text}\n" PARENT_SCOPE)
  endif()
endfunction()

set(failures "")
run_and_check(${GAME} ${CASE} ${WORK}/run.log)
if(DEFINED NEXT_GAME)
  run_and_check(${NEXT_GAME} ${NEXT_CASE} ${WORK}/next.log)
  if(SAME_LOG)
    file(READ ${WORK}/run.log first_log)
    file(READ ${WORK}/next.log second_log)
    if(NOT first_log STREQUAL second_log)
      string(APPEND failures "the second run's log differs from the first's (run.log, next.log)\n")
    endif()
  endif()
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
