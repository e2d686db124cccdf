// SPDX-License-Identifier: MIT
#include "platform/rtl/InputExcerpt.h"

// Escapes the quoted bytes one by one, so one byte gives at most four characters.
std::string InputExcerpt(std::string_view input, std::size_t most)
{
    constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string_view shown = input.substr(0, most);
    std::string excerpt;
    excerpt.reserve(shown.size() + 3);
    for (char c : shown) {
        auto code = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass because code is unsigned, so those of UTF-8 text are copied
        // unchanged; 0x1B fails and ends as \x1B.
        if (code >= 0x20 && code != 0x7F)
            excerpt += c;
        else if (c == '\t')
            excerpt += "\\t";
        else if (c == '\n')
            excerpt += "\\n";
        else if (c == '\r')
            excerpt += "\\r";
        else
            excerpt.append("\\x").append(1, hexDigits[code >> 4]).append(1, hexDigits[code & 0xF]);
    }
    if (input.size() > shown.size())
        excerpt += "...";
    return excerpt;
}
