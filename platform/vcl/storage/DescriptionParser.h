// SPDX-License-Identifier: MIT
#pragma once
// The syntax of a stored description: nested blocks
//   object Name: TClass
//     Property = value
//     Sub.Property = value
//     object Child: TClass
//     end
//   end
// one header, property or end a line. Values are integers (-9), identifiers (clBtnFace,
// True), texts ('it''s', 'a'#9'b'), sets ([fsBold, fsItalic]) and lists of lines
// (( 'first' 'second' )). Parsing checks the syntax only; what the names mean is the
// reader's business.

#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/storage/StoredValue.h"

// Objects nest at most this deep, the outermost counting as 1.
constexpr int MaxObjectNesting = 32;

struct TPropertyLine {
    std::string Name;  // dotted for sub-properties: Font.Height
    TStoredValue Value;
    int Line = 0;
};

struct TObjectBlock {
    std::string Name;  // empty for an unnamed object
    std::string ClassName;
    int Line = 0;
    std::vector<TPropertyLine> Properties;
    std::vector<TObjectBlock> Children;
};

// Raises EReadError "Line <n>: <what> expected" (or a like message) for a malformed text.
TObjectBlock ParseDescription(std::string_view text);

// One value as it stands after "Name =" on a property line; the whole text must be that
// value. Raises EReadError like ParseDescription.
TStoredValue ParseStoredValue(std::string_view text);
