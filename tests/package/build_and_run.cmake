# SPDX-License-Identifier: MIT
# Configures and builds a user's project, runs its program offscreen with --self-test and
# compares what it prints with the expected text:
#   cmake -DSOURCE_DIR=src -DBUILD_DIR=tree -DPROGRAM=name -DEXPECTED=file
#         [-DCONFIGURE_ARGS="..."] -P build_and_run.cmake
file(REMOVE_RECURSE "${BUILD_DIR}")
separate_arguments(arguments UNIX_COMMAND "${CONFIGURE_ARGS}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G Ninja ${arguments}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring ${SOURCE_DIR} failed:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building ${BUILD_DIR} failed:\n${output}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/run_self_test.cmake)
run_self_test("${BUILD_DIR}/${PROGRAM}" "${EXPECTED}")
