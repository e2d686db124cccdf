// SPDX-License-Identifier: MIT
#include "platform/rtl/SysUtils.h"

#include <charconv>

// Formats in a stack buffer with room to spare: the longest value, with its sign, takes 20
// characters.
std::string IntToStr(std::int64_t value)
{
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}
