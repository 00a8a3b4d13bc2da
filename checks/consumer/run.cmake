# Configures, builds and runs the consumer project in this directory against
# zk, the way another project would take zk in:
#
#   MODE=add_subdirectory  the consumer adds zk's source tree
#   MODE=find_package      zk is installed into a prefix under WORK_DIR first,
#                          and the consumer finds that installation
#
# Neither way may need GoogleTest, which only zk's own checks use, so the
# consumer (and zk's configure for the installation) cannot find it. The
# build type is left empty, the one setting that zk, defaulting its own,
# could overwrite unnoticed.
#
#   cmake -DMODE=... -DZK_SOURCE_DIR=... -DCONSUMER_DIR=... -DWORK_DIR=...
#         -DCXX=... [-DGENERATOR=...] -P run.cmake
foreach(var MODE ZK_SOURCE_DIR CONSUMER_DIR WORK_DIR CXX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run.cmake needs -D${var}=...")
  endif()
endforeach()

set(common -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE= -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE)
if(GENERATOR)
  list(APPEND common -G ${GENERATOR})
endif()

# Runs one command; on failure prints what it printed and stops.
function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})

if(MODE STREQUAL "add_subdirectory")
  set(consumer_args -DZK_CONSUMER_MODE=add_subdirectory -DZK_SOURCE_DIR=${ZK_SOURCE_DIR})
elseif(MODE STREQUAL "find_package")
  # Installed from a top-level build of zk, as a packager would, with only
  # the library: the program and the checks are switched off, not needed.
  set(prefix ${WORK_DIR}/prefix)
  step("configuring zk for installation" ${CMAKE_COMMAND} -S ${ZK_SOURCE_DIR} -B ${WORK_DIR}/zk ${common}
    -DZK_BUILD_CHECKS=OFF -DZK_BUILD_RUNNER=OFF -DCMAKE_INSTALL_PREFIX=${prefix})
  step("installing zk" ${CMAKE_COMMAND} --install ${WORK_DIR}/zk)
  foreach(installed include/zk/headers/map.hpp include/zk/templates/map.tpp
          share/cmake/zk/zkConfig.cmake share/cmake/zk/zkConfigVersion.cmake share/cmake/zk/zkTargets.cmake)
    if(NOT EXISTS ${prefix}/${installed})
      message(FATAL_ERROR "the installation lacks ${installed}")
    endif()
  endforeach()
  set(consumer_args -DZK_CONSUMER_MODE=find_package -DCMAKE_PREFIX_PATH=${prefix})
else()
  message(FATAL_ERROR "MODE must be add_subdirectory or find_package, not '${MODE}'")
endif()

step("configuring the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer ${common} ${consumer_args})
if(MODE STREQUAL "find_package")
  load_cache(${WORK_DIR}/consumer READ_WITH_PREFIX consumer_ zk_DIR)
  if(NOT consumer_zk_DIR STREQUAL "${prefix}/share/cmake/zk")
    message(FATAL_ERROR "the consumer found zk in '${consumer_zk_DIR}', not in the installation under ${prefix}")
  endif()
endif()
step("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
step("running the consumer" ${WORK_DIR}/consumer/consumer)
