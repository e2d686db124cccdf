// SPDX-License-Identifier: MIT
#pragma once
// The state of the demonstration form as one JSON object on one line: the strip's dates,
// caption, size, slots, lists, drag state and paint counts, the two memos' lines, the
// error box's messages, the beeps and whether the form was closed.

#include <string>
#include <vector>

#include "demo/Unit1.h"

std::string DumpState(const TForm1& form, const std::vector<std::string>& errors);
