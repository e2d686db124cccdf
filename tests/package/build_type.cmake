# SPDX-License-Identifier: MIT
# The build type a configure of the project ends with: Release when none is given, and the
# widget library compiled with optimisation then; a given one (also an empty one, or one
# from the environment) kept, in a later configure too; none for a multi-configuration
# generator, and none for a project that builds calstrip through add_subdirectory.
#   cmake -DSOURCE_DIR=calstrip -DCXX=compiler -DBUILD_DIR=dir -P build_type.cmake
file(REMOVE_RECURSE "${BUILD_DIR}")
unset(ENV{CMAKE_BUILD_TYPE})
set(library_only -DCALSTRIP_BUILD_TESTS=OFF -DCALSTRIP_BUILD_DEMO=OFF -DCALSTRIP_BUILD_DESIGNER_PLUGIN=OFF
  -DCMAKE_CXX_COMPILER=${CXX})

# Configures SOURCE into BUILD_DIR/TREE with the arguments that follow; a tree configured
# before is configured again.
function(configure tree source)
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${BUILD_DIR}/${tree}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring ${tree} failed:\n${output}")
  endif()
endfunction()

function(expect_build_type tree expected)
  file(STRINGS "${BUILD_DIR}/${tree}/CMakeCache.txt" entry REGEX "^CMAKE_BUILD_TYPE:")
  string(REGEX REPLACE "^[^=]*=" "" value "${entry}")
  if(NOT value STREQUAL expected)
    message(SEND_ERROR "${tree}: the build type is '${value}', not '${expected}'")
  endif()
endfunction()

# The compile command of the widget's main source in the tree.
function(widget_compile_command tree result)
  file(READ "${BUILD_DIR}/${tree}/compile_commands.json" commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON file GET "${commands}" ${index} file)
    if(file MATCHES "/widget/DateStrip\\.cpp$")
      string(JSON command GET "${commands}" ${index} command)
      set(${result} "${command}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${tree}: widget/DateStrip.cpp is not compiled")
endfunction()

configure(none "${SOURCE_DIR}" -G Ninja ${library_only})
expect_build_type(none Release)
widget_compile_command(none command)
if(NOT command MATCHES " -O[23s] ")
  message(SEND_ERROR "none: the widget library is compiled without optimisation: ${command}")
endif()

configure(debug "${SOURCE_DIR}" -G Ninja ${library_only} -DCMAKE_BUILD_TYPE=Debug)
expect_build_type(debug Debug)

# An empty build type given on purpose stays empty, in the next configure too.
configure(empty "${SOURCE_DIR}" -G Ninja ${library_only} -DCMAKE_BUILD_TYPE=)
configure(empty "${SOURCE_DIR}")
expect_build_type(empty "")

set(ENV{CMAKE_BUILD_TYPE} MinSizeRel)
configure(environment "${SOURCE_DIR}" -G Ninja ${library_only})
unset(ENV{CMAKE_BUILD_TYPE})
expect_build_type(environment MinSizeRel)

configure(multi "${SOURCE_DIR}" -G "Ninja Multi-Config" ${library_only})
expect_build_type(multi "")

configure(subdirectory "${CMAKE_CURRENT_LIST_DIR}/subdirectory" -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
  -DCALSTRIP_SOURCE_DIR=${SOURCE_DIR})
expect_build_type(subdirectory "")
