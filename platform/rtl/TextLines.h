// SPDX-License-Identifier: MIT
#pragma once
// A text taken line by line: split at '\n', so that a text that ends in '\n' has no empty
// last line, and a text with no '\n' is one line.

#include <string_view>

class TextLines {
public:
    explicit TextLines(std::string_view text)
        : FRest(text)
    {
    }

    bool AtEnd() const { return FRest.empty(); }

    // The next line without its '\n'; empty once the text is used up.
    std::string_view Next()
    {
        auto end = FRest.find('\n');
        auto line = FRest.substr(0, end);
        FRest.remove_prefix(end == std::string_view::npos ? FRest.size() : end + 1);
        return line;
    }

private:
    std::string_view FRest;
};

// The line without the '\r' that ends it in a file written with Windows line ends.
inline std::string_view WithoutCarriageReturn(std::string_view line)
{
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}
