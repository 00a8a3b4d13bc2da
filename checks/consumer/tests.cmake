# zk as another project takes it in (see run.cmake): added, fetched,
# installed and found, found in a build tree; and configuring the checks
# without GoogleTest. Each uses the same compiler and generator as this
# build, and none can find GoogleTest.
set(zk_consumer_modes add_subdirectory find_package build_tree without_gtest)
find_program(ZK_GIT git)
if(ZK_GIT)
  list(APPEND zk_consumer_modes fetch_content)
else()
  message(STATUS "zk: git not found, no consumer_fetch_content test")
endif()
foreach(mode IN LISTS zk_consumer_modes)
  add_test(NAME consumer_${mode} COMMAND ${CMAKE_COMMAND}
    -DMODE=${mode}
    -DZK_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DCONSUMER_DIR=${CMAKE_CURRENT_LIST_DIR}
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consumer-${mode}
    -DCXX=${CMAKE_CXX_COMPILER}
    -DGENERATOR=${CMAKE_GENERATOR}
    -DGIT=${ZK_GIT}
    -P ${CMAKE_CURRENT_LIST_DIR}/run.cmake)
  set_tests_properties(consumer_${mode} PROPERTIES TIMEOUT 120)
endforeach()
