// SPDX-License-Identifier: MIT
#include "tools/scenario/Json.h"

#include <cstdio>

#include "platform/rtl/CodePage.h"

// Appends JSON strings and arrays to a text that the caller is building. The list functions add
// brackets and separators and pass each element through the string function, so escaping happens
// in one place. An empty list gives [].
void AppendJsonString(std::string& json, std::string_view text)
{
    json += '"';
    for (char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative, so the range test and the
        // conversion use the unsigned value.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            json += "\\\"";
            continue;
        case '\\':
            json += "\\\\";
            continue;
        case '\n':
            json += "\\n";
            continue;
        case '\r':
            json += "\\r";
            continue;
        case '\t':
            json += "\\t";
            continue;
        case '\b':
            json += "\\b";
            continue;
        case '\f':
            json += "\\f";
            continue;
        }
        if (byte >= 0x20 && byte < 0x7F) {
            json += c;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(CharacterOfByte(byte)));
        json += escape;
    }
    json += '"';
}

void AppendJsonList(std::string& json, const TStrings& lines)
{
    json += '[';
    for (int i = 0; i < lines.Count(); ++i) {
        if (i)
            json += ", ";
        AppendJsonString(json, lines.Get(i));
    }
    json += ']';
}

void AppendJsonList(std::string& json, const std::vector<std::string>& texts)
{
    json += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            json += ", ";
        AppendJsonString(json, texts[i]);
    }
    json += ']';
}
