// SPDX-License-Identifier: MIT
#pragma once
// The lines of a profile (an INI file): sections, key=value pairs, comments.

#include <string_view>

struct ProfileLine {
    enum Kind { Blank, Section, Key, Malformed } kind = Blank;
    std::string_view name{};
    std::string_view value{};
};

// One line, its carriage return dropped: blank or a comment (; or #), [section], or
// key=value with both trimmed of spaces and tabs and one pair of quotes dropped around the
// value; anything else, or a line with a control character, is malformed.
ProfileLine ParseProfileLine(std::string_view line);

// The text without a UTF-8 byte order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);
