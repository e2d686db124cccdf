// SPDX-License-Identifier: MIT
#pragma once
// The code page moved to the runtime library; this name stays until its last user
// (tools/scenario/Json.cpp) includes platform/rtl/CodePage.h.

#include "platform/rtl/CodePage.h"
