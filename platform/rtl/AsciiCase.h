// SPDX-License-Identifier: MIT
#pragma once
// Comparing names without regard to the case of ASCII letters, the same in every locale:
// identifiers, colour names, profile sections and keys, date format letters.

#include <algorithm>
#include <string_view>

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the texts are the same but for the case of ASCII letters.
inline bool SameAsciiText(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Whether a sorts before b when ASCII letters are taken in lower case.
inline bool AsciiTextLess(std::string_view a, std::string_view b)
{
    return std::ranges::lexicographical_compare(a, b, [](char x, char y) { return AsciiLower(x) < AsciiLower(y); });
}
