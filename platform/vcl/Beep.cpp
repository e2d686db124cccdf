// SPDX-License-Identifier: MIT
#include "platform/vcl/Beep.h"

#include <utility>

namespace {

// Keeps the one handler of the program in a function-local static, built on first use, which
// MessageBeep calls and SetBeepHandler exchanges.
TBeepHandler& CurrentHandler()
{
    static TBeepHandler handler;
    return handler;
}

}  // namespace

void MessageBeep(unsigned type)
{
    if (CurrentHandler())
        CurrentHandler()(type);
}

TBeepHandler SetBeepHandler(TBeepHandler handler) { return std::exchange(CurrentHandler(), std::move(handler)); }
