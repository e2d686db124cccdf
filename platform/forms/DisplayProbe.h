// SPDX-License-Identifier: MIT
#pragma once
// Whether the toolkit can open a window here. Qt's X11 platform aborts the program when the
// display it is given cannot be opened, so the display is tried first, out of process.

#include <chrono>
#include <optional>
#include <string>

// Why no window can be opened, in a few words, or nullopt when one can: no display is set
// (no DISPLAY or WAYLAND_DISPLAY, and no platform that needs none, such as
// QT_QPA_PLATFORM=offscreen), or the X display DISPLAY names does not accept a connection
// within `patience` (it does not exist, refuses the connection or does not answer).
std::optional<std::string> DisplayProblem(std::chrono::milliseconds patience = std::chrono::seconds{3});
