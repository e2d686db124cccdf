// SPDX-License-Identifier: MIT
#pragma once
// The system's default beep. What it sounds like is up to a handler: the forms layer
// installs the desktop's beep, tests install a counter; with no handler it is silent.

#include <functional>

using TBeepHandler = std::function<void(unsigned type)>;

// Sounds the beep of that type (0 is the default beep).
void MessageBeep(unsigned type);

// Installs the handler that MessageBeep calls and returns the one it replaces.
TBeepHandler SetBeepHandler(TBeepHandler handler);
