# SPDX-License-Identifier: MIT
# calstrip_toolkit_first(TARGET): the program names the toolkit's libraries first among the
# shared libraries it needs. The dynamic linker looks a symbol up in the libraries in that
# order, and as the program starts the toolkit's libraries look up tens of thousands of the
# toolkit's own symbols: each of those lookups would first try every library named before
# them (xcb, fontconfig and FreeType, which the classic layers call directly).
function(calstrip_toolkit_first target)
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed"
    "$<TARGET_LINKER_FILE:Qt6::Widgets>" "$<TARGET_LINKER_FILE:Qt6::Gui>" "$<TARGET_LINKER_FILE:Qt6::Core>"
    "LINKER:--pop-state")
endfunction()
