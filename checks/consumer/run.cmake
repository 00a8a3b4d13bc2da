# Configures, builds and runs the consumer project in this directory against
# zk, the way another project would take zk in:
#
#   MODE=add_subdirectory  the consumer adds zk's source tree
#   MODE=fetch_content     the consumer fetches zk with FetchContent from a
#                          local git repository of zk's source tree as it is
#   MODE=find_package      zk is installed into a prefix under WORK_DIR first,
#                          with the README's command, and the consumer finds
#                          that installation
#   MODE=build_tree        zk is configured alone, not installed, and the
#                          consumer finds its build tree (-Dzk_DIR=...)
#   MODE=without_gtest     no consumer: zk with its checks on and no
#                          GoogleTest must fail to configure with one
#                          message, which names the way out
#
# No way may need GoogleTest, which only zk's own checks use, so the
# consumer (and zk's own configure, where there is one) cannot find it. The
# build type is left empty, the one setting that zk, defaulting its own,
# could overwrite unnoticed.
#
#   cmake -DMODE=... -DZK_SOURCE_DIR=... -DCONSUMER_DIR=... -DWORK_DIR=...
#         -DCXX=... [-DGENERATOR=...] [-DGIT=...] -P run.cmake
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

if(MODE STREQUAL "without_gtest")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${ZK_SOURCE_DIR} -B ${WORK_DIR}/zk ${common} -DZK_BUILD_CHECKS=ON
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "zk configured its checks without GoogleTest:\n${out}")
  endif()
  string(REGEX MATCHALL "CMake Error" errors "${out}")
  list(LENGTH errors count)
  if(NOT count EQUAL 1 OR NOT out MATCHES "GoogleTest" OR NOT out MATCHES "-DZK_BUILD_CHECKS=OFF")
    message(FATAL_ERROR "without GoogleTest, configuring the checks must fail with one error that names "
      "-DZK_BUILD_CHECKS=OFF; it gave ${count}:\n${out}")
  endif()
  return()
elseif(MODE STREQUAL "add_subdirectory")
  set(consumer_args -DZK_CONSUMER_MODE=add_subdirectory -DZK_SOURCE_DIR=${ZK_SOURCE_DIR})
elseif(MODE STREQUAL "fetch_content")
  if(NOT GIT)
    message(FATAL_ERROR "MODE=fetch_content needs -DGIT=<git>")
  endif()
  # The tree as it stands, edits included, committed to a repository of its
  # own; build trees inside it are left out, as a clone would not have them.
  set(origin ${WORK_DIR}/origin)
  file(MAKE_DIRECTORY ${origin})
  file(GLOB entries RELATIVE ${ZK_SOURCE_DIR} ${ZK_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^(\\.git|build.*)$" OR EXISTS ${ZK_SOURCE_DIR}/${entry}/CMakeCache.txt)
      continue()
    endif()
    file(COPY ${ZK_SOURCE_DIR}/${entry} DESTINATION ${origin})
  endforeach()
  set(git ${GIT} -C ${origin} -c user.name=zk -c user.email=zk@localhost -c commit.gpgsign=false)
  step("making a git repository of zk" ${git} init -q)
  step("adding zk's files" ${git} add -A)
  step("committing zk's files" ${git} commit -q -m "zk as it stands")
  execute_process(COMMAND ${git} rev-parse HEAD OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(consumer_args -DZK_CONSUMER_MODE=fetch_content -DZK_GIT_REPOSITORY=${origin} -DZK_GIT_TAG=${commit})
elseif(MODE STREQUAL "find_package")
  # Installed as README.md says, with only the library: the checks are
  # switched off, and nothing is built.
  set(prefix ${WORK_DIR}/prefix)
  step("configuring zk for installation" ${CMAKE_COMMAND} -S ${ZK_SOURCE_DIR} -B ${WORK_DIR}/zk ${common}
    -DZK_BUILD_CHECKS=OFF)
  step("installing zk" ${CMAKE_COMMAND} --install ${WORK_DIR}/zk --prefix ${prefix})
  foreach(installed include/zk/headers/map.hpp include/zk/templates/map.tpp
          share/cmake/zk/zkConfig.cmake share/cmake/zk/zkConfigVersion.cmake share/cmake/zk/zkTargets.cmake)
    if(NOT EXISTS ${prefix}/${installed})
      message(FATAL_ERROR "the installation lacks ${installed}")
    endif()
  endforeach()
  set(package_dir ${prefix}/share/cmake/zk)
  set(consumer_args -DZK_CONSUMER_MODE=find_package -DCMAKE_PREFIX_PATH=${prefix})
elseif(MODE STREQUAL "build_tree")
  set(package_dir ${WORK_DIR}/zk)
  step("configuring zk" ${CMAKE_COMMAND} -S ${ZK_SOURCE_DIR} -B ${package_dir} ${common} -DZK_BUILD_CHECKS=OFF)
  set(consumer_args -DZK_CONSUMER_MODE=find_package -Dzk_DIR=${package_dir})
else()
  message(FATAL_ERROR "MODE must be add_subdirectory, fetch_content, find_package, build_tree or without_gtest, "
    "not '${MODE}'")
endif()

set(build ${WORK_DIR}/consumer)
step("configuring the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${build} ${common} ${consumer_args}
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
if(DEFINED package_dir)
  load_cache(${build} READ_WITH_PREFIX consumer_ zk_DIR)
  if(NOT consumer_zk_DIR STREQUAL package_dir)
    message(FATAL_ERROR "the consumer found zk in '${consumer_zk_DIR}', not in ${package_dir}")
  endif()
endif()

# What the compiler is given: zk's directories only as system ones, and
# so the one ordinary directory is the consumer's own include/.
if(EXISTS ${build}/compile_commands.json)
  file(READ ${build}/compile_commands.json commands)
  string(REGEX MATCHALL "\"command\": \"[^\n]*\"" commands "${commands}")
  foreach(command IN LISTS commands)
    string(REGEX MATCHALL " -I *[^ \"]+" ordinary "${command}")
    foreach(dir IN LISTS ordinary)
      string(REGEX REPLACE "^ -I *" "" dir "${dir}")
      if(NOT dir STREQUAL "${CONSUMER_DIR}/include")
        message(FATAL_ERROR "the consumer is compiled with ${dir} as an ordinary include directory:\n${command}")
      endif()
    endforeach()
    if(NOT command MATCHES " -isystem ")
      message(FATAL_ERROR "the consumer is compiled without zk's system directories:\n${command}")
    endif()
  endforeach()
else()
  message(STATUS "no compile_commands.json from this generator, the compile commands are not read")
endif()

step("building the consumer" ${CMAKE_COMMAND} --build ${build})
step("running the consumer" ${build}/consumer)
