# SPDX-License-Identifier: MIT
# Fails when the installed library puts a name outside calstrip:: before its users:
#   cmake -DPREFIX=dir [-DKIND=shared|static] -P check_symbols.cmake
# The shared library (the default) may export none besides the few the linker defines in
# every library. The static archive may define none strongly (T, D, B, R), which would clash
# with a user's own name; weak ones (W, V: template instantiations, inline functions) merge.
if(NOT KIND)
  set(KIND shared)
endif()
if(KIND STREQUAL "shared")
  set(file_name libcalstrip.so)
  set(nm_options -DC --defined-only)
  # A local symbol (b, d, r, t: the linker may keep one in the dynamic table) binds nothing
  # outside the library; weak ones (v, w) are exported like global ones.
  set(skipped "^[0-9a-f]+ [bdrt] ")
elseif(KIND STREQUAL "static")
  set(file_name libcalstrip.a)
  set(nm_options -C --defined-only)
  # AddressSanitizer's indicator of a global stands beside the global, which is checked.
  set(skipped "^[0-9a-f]+ ([^TDBR] |[TDBR] __odr_asan[._])")
else()
  message(FATAL_ERROR "KIND is shared or static, not ${KIND}")
endif()
file(GLOB_RECURSE libraries "${PREFIX}/*/${file_name}")
if(NOT libraries)
  message(FATAL_ERROR "no ${file_name} under ${PREFIX}")
endif()
list(GET libraries 0 library)
execute_process(COMMAND nm ${nm_options} "${library}" RESULT_VARIABLE status OUTPUT_VARIABLE symbols)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm ${library} failed")
endif()
string(REPLACE "\n" ";" symbols "${symbols}")
set(foreign "")
set(own 0)
foreach(line IN LISTS symbols)
  # An archive's listing names each member before its symbols.
  if(NOT line MATCHES "^[0-9a-f]+ [A-Za-z] " OR line MATCHES "${skipped}")
    continue()
  endif()
  string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${line}")
  if(name MATCHES "^(typeinfo for |typeinfo name for |vtable for |non-virtual thunk to |guard variable for )?calstrip::")
    math(EXPR own "${own} + 1")
  elseif(NOT name MATCHES "^(_init|_fini|_edata|_end|__bss_start)$")
    string(APPEND foreign "  ${line}\n")
  endif()
endforeach()
if(foreign)
  message(FATAL_ERROR "${library} defines symbols outside calstrip::\n${foreign}")
endif()
if(own EQUAL 0)
  message(FATAL_ERROR "${library} defines no calstrip:: symbol")
endif()
