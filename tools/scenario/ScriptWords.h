// SPDX-License-Identifier: MIT
#pragma once
// The words of a script line: blanks separate them; a word in double quotes may hold
// blanks, and inside quotes \" stands for " and \\ for \.

#include <string>
#include <string_view>
#include <vector>

#include "tools/scenario/ScriptError.h"

struct TWord {
    std::string Text;
    bool Quoted = false;
};

// The words of a line; an empty line or one whose first non-blank character is # has
// none. Raises TScriptError for an unterminated quote or text glued to a closing quote.
std::vector<TWord> SplitWords(std::string_view line);
