// SPDX-License-Identifier: MIT
#pragma once
// The stored description of Form1: demo/Unit1.form, built into the program.

#include <string_view>

extern const std::string_view Form1Description;
