# Runs the program and requires exit status 0 and a report equal, byte for
# byte, to the expected text.
#
#   RUNNER, EXPECTED     the program and its expected report
#   VALGRIND             optional: run the program under memcheck, every
#                        leak kind an error, with the suppressions in
#                        SUPPRESSIONS; SUPPRESSED lists name=blocks pairs,
#                        comma-separated, and each of the file's suppressions
#                        must have hidden exactly that many blocks, and all
#                        of them together nothing more
#   LSAN_BLOCKS          optional: the program is an AddressSanitizer build
#                        whose LeakSanitizer uses a one-line suppression
#                        file; it must have hidden exactly this many blocks
#
# A suppression that hides more than the leak it was written for, or a new
# leak that it happens to match, changes the counts and fails the run.
cmake_minimum_required(VERSION 3.16)

set(command ${RUNNER})
if(VALGRIND)
  set(command ${VALGRIND} --error-exitcode=1 --leak-check=full --show-leak-kinds=all
              --errors-for-leak-kinds=all --suppressions=${SUPPRESSIONS} -s ${RUNNER})
endif()
execute_process(COMMAND ${command}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE diagnostics
  RESULT_VARIABLE status)

if(NOT status EQUAL 0)
  message(FATAL_ERROR "runner exited with status ${status}\n${diagnostics}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/actual_report.txt "${actual}")
  message(FATAL_ERROR "report differs from ${EXPECTED}; the program's output is in actual_report.txt\n${diagnostics}")
endif()

if(VALGRIND)
  # At the end, with -s, one line per suppression used:
  #   used_suppression:  2 NAME FILE:LINE suppressed: 32 bytes in 2 blocks
  # and, in the leak summary, the total: "suppressed: 32 bytes in 4 blocks".
  string(REGEX MATCHALL "used_suppression: +[0-9]+ [^ \n]+ [^\n]+:[0-9]+ suppressed: [0-9]+ bytes in [0-9]+ blocks"
         used "${diagnostics}")
  set(found "")
  foreach(line IN LISTS used)
    string(REGEX REPLACE "used_suppression: +[0-9]+ ([^ ]+) (.+):[0-9]+ suppressed: [0-9]+ bytes in ([0-9]+) blocks"
           "\\1;\\2;\\3" fields "${line}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 blocks)
    if(file STREQUAL SUPPRESSIONS)
      # A name that comes twice in the file is reported once per entry used.
      if(DEFINED found_${name})
        math(EXPR found_${name} "${found_${name}} + ${blocks}")
      else()
        set(found_${name} ${blocks})
        list(APPEND found ${name})
      endif()
    endif()
  endforeach()
  string(REPLACE "," ";" wanted "${SUPPRESSED}")
  set(total 0)
  set(names "")
  foreach(pair IN LISTS wanted)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 blocks)
    list(APPEND names ${name})
    math(EXPR total "${total} + ${blocks}")
    if(NOT DEFINED found_${name})
      message(FATAL_ERROR "suppression ${name} hid nothing; expected ${blocks} blocks\n${diagnostics}")
    endif()
    if(NOT found_${name} EQUAL blocks)
      message(FATAL_ERROR "suppression ${name} hid ${found_${name}} blocks; expected ${blocks}\n${diagnostics}")
    endif()
  endforeach()
  foreach(name IN LISTS found)
    if(NOT name IN_LIST names)
      message(FATAL_ERROR "suppression ${name} hid ${found_${name}} blocks; expected none\n${diagnostics}")
    endif()
  endforeach()
  if(NOT diagnostics MATCHES "LEAK SUMMARY:[^\n]*\n[^\n]*definitely lost: 0 bytes in 0 blocks")
    message(FATAL_ERROR "no leak summary, or a leak left\n${diagnostics}")
  endif()
  if(NOT diagnostics MATCHES "==[0-9]+== +suppressed: [0-9]+ bytes in ${total} blocks\n")
    message(FATAL_ERROR "suppressions (of any file) hid other than ${total} blocks\n${diagnostics}")
  endif()
endif()

if(DEFINED LSAN_BLOCKS)
  # At exit, with print_suppressions=1, a table of the suppressions used:
  #   Suppressions used:
  #     count      bytes template
  #         4         32 PATTERN
  # where count is the number of blocks hidden.
  string(FIND "${diagnostics}" "Suppressions used:\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "LeakSanitizer hid no leak: is leak detection off?\n${diagnostics}")
  endif()
  string(SUBSTRING "${diagnostics}" ${at} -1 table)
  string(REGEX MATCHALL "\n +[0-9]+ +[0-9]+ [^\n]+" rows "${table}")
  list(LENGTH rows count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "LeakSanitizer used ${count} suppressions; expected the one of lsan.supp\n${diagnostics}")
  endif()
  string(REGEX REPLACE "\n +([0-9]+) .*" "\\1" blocks "${rows}")
  if(NOT blocks EQUAL LSAN_BLOCKS)
    message(FATAL_ERROR "LeakSanitizer's suppression hid ${blocks} blocks; expected ${LSAN_BLOCKS}\n${diagnostics}")
  endif()
endif()
