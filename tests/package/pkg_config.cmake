# SPDX-License-Identifier: MIT
# Builds a program with nothing but the compiler and pkg-config's flags for the installed
# calstrip, runs it and compares its output:
#   cmake -DPREFIX=dir -DCXX=compiler [-DCXXFLAGS=flags] -DSOURCE=main.cpp -DBUILD_DIR=dir -DEXPECTED=file
#         -P pkg_config.cmake
file(GLOB_RECURSE pc_file "${PREFIX}/*/calstrip.pc")
if(NOT pc_file)
  message(FATAL_ERROR "no calstrip.pc under ${PREFIX}")
endif()
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
execute_process(COMMAND pkg-config --cflags --libs calstrip
  RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config calstrip failed: ${error}")
endif()
execute_process(COMMAND pkg-config --variable=libdir calstrip OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(flags UNIX_COMMAND "${CXXFLAGS} ${flags}")

file(REMOVE_RECURSE "${BUILD_DIR}")
file(MAKE_DIRECTORY "${BUILD_DIR}")
set(program "${BUILD_DIR}/consumer")
execute_process(COMMAND "${CXX}" -std=c++17 -fPIC "${SOURCE}" -o "${program}" ${flags} "-Wl,-rpath,${libdir}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "compiling with pkg-config's flags failed:\n${output}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/run_self_test.cmake)
run_self_test("${program}" "${EXPECTED}")
