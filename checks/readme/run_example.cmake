# Runs README.md's example program and requires exit status 0 and an
# output equal to the text README.md says it prints.
#
#   cmake -DPROGRAM=... -DEXPECTED=... -P run_example.cmake
execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE actual ERROR_VARIABLE diagnostics RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "README.md's example exited with status ${status}\n${diagnostics}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "README.md's example prints\n${actual}\nnot, as README.md says,\n${expected}\n${diagnostics}")
endif()
