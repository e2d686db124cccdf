# SPDX-License-Identifier: MIT
# Fails when the installed shared library needs a shared library of its own besides Qt's and
# the C++ runtime's: the widget draws with Qt alone, so FreeType and fontconfig are Qt's.
#   cmake -DPREFIX=dir -P check_needed.cmake
file(GLOB_RECURSE libraries "${PREFIX}/*/libcalstrip.so")
if(NOT libraries)
  message(FATAL_ERROR "no libcalstrip.so under ${PREFIX}")
endif()
list(GET libraries 0 library)
execute_process(COMMAND readelf -d "${library}" RESULT_VARIABLE status OUTPUT_VARIABLE dynamic)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf -d ${library} failed")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
set(foreign "")
foreach(entry IN LISTS needed)
  string(REGEX REPLACE "Shared library: \\[([^]]+)\\]" "\\1" name "${entry}")
  if(NOT name MATCHES "^lib(Qt6[A-Za-z]+|stdc\\+\\+|m|gcc_s|c|asan|ubsan)\\.so")
    string(APPEND foreign "  ${name}\n")
  endif()
endforeach()
if(foreign)
  message(FATAL_ERROR "${library} needs libraries beside Qt's and the C++ runtime's:\n${foreign}")
endif()
