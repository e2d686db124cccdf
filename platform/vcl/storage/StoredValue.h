// SPDX-License-Identifier: MIT
#pragma once
// A value as it stands in a stored description.

#include <cstdint>
#include <string>
#include <vector>

struct TStoredValue {
    enum Kind { Integer, Identifier, Text, Set, Lines };
    Kind kind = Integer;
    std::int64_t integer = 0;
    std::string text;  // an identifier or a text
    std::vector<std::string> items;  // the members of a set, or the lines of a list

    static TStoredValue OfInteger(std::int64_t value) { return {Integer, value, {}, {}}; }
    static TStoredValue OfIdentifier(std::string name) { return {Identifier, 0, std::move(name), {}}; }
    static TStoredValue OfText(std::string text) { return {Text, 0, std::move(text), {}}; }
    static TStoredValue OfSet(std::vector<std::string> members) { return {Set, 0, {}, std::move(members)}; }
    static TStoredValue OfLines(std::vector<std::string> lines) { return {Lines, 0, {}, std::move(lines)}; }
};

// What a value of this kind is called in an error message: "an integer", "a text", ...
const char* DescribeKind(TStoredValue::Kind kind);
