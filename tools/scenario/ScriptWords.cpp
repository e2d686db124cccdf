// SPDX-License-Identifier: MIT
#include "tools/scenario/ScriptWords.h"

// Cuts one script line into words in a single left-to-right pass over one shared index, and raises
// TScriptError where the quoting is broken.
static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<TWord> SplitWords(std::string_view line)
{
    std::vector<TWord> words;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
    };
    skipBlanks();
    if (at < line.size() && line[at] == '#')
        return words;
    while (at < line.size()) {
        TWord word;
        if (line[at] == '"') {
            word.Quoted = true;
            ++at;
            for (;;) {
                if (at >= line.size())
                    throw TScriptError("a quoted word has no closing quote");
                char c = line[at++];
                if (c == '"')
                    break;
                // A backslash before any other character is kept as it stands, so a quoted C:\dir
                // needs no doubling.
                if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\'))
                    c = line[at++];
                word.Text += c;
            }
            if (at < line.size() && !IsBlank(line[at]))
                throw TScriptError("a blank must follow the closing quote");
        } else {
            while (at < line.size() && !IsBlank(line[at]))
                word.Text += line[at++];
        }
        // An empty pair of quotes still makes a word, with empty Text and Quoted set, which
        // unquoted text can never produce.
        words.push_back(std::move(word));
        skipBlanks();
    }
    return words;
}
