// SPDX-License-Identifier: MIT
#include "tools/scenario/Json.h"

#include <cstdio>

#include "platform/rtl/CodePage.h"

std::string JsonString(std::string_view text)
{
    std::string json;
    json.reserve(text.size() + 2);
    json += '"';
    for (char c : text) {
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
    return json;
}

std::string JsonList(const std::vector<std::string>& texts)
{
    std::string json = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            json += ", ";
        json += JsonString(texts[i]);
    }
    json += ']';
    return json;
}
