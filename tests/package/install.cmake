# SPDX-License-Identifier: MIT
# Installs a build tree into a fresh prefix:
#   cmake -DBUILD_DIR=tree -DPREFIX=dir [-DSOURCE_DIR=src -DCONFIGURE_ARGS="..."] -P install.cmake
# With SOURCE_DIR the tree is configured and built first, with CONFIGURE_ARGS.
file(REMOVE_RECURSE "${PREFIX}")
if(SOURCE_DIR)
  separate_arguments(arguments UNIX_COMMAND "${CONFIGURE_ARGS}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G Ninja ${arguments}
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring ${SOURCE_DIR} failed")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "building ${BUILD_DIR} failed:\n${output}")
  endif()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "installing ${BUILD_DIR} into ${PREFIX} failed")
endif()
