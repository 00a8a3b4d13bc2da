# Runs the program and requires exit status 0 and a report equal, byte for
# byte, to the expected text.
execute_process(COMMAND ${RUNNER}
  OUTPUT_VARIABLE actual
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "runner exited with status ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/actual_report.txt "${actual}")
  message(FATAL_ERROR "report differs from ${EXPECTED}; the program's output is in actual_report.txt")
endif()
