// SPDX-License-Identifier: MIT
#pragma once
// How a message quotes a text that came from outside (a date text, a word of a stored
// description, a profile's value): in one line and of a size that does not follow the
// input's, whatever the input holds.

#include <cstddef>
#include <string>
#include <string_view>

// The most characters of an input that a message quotes.
inline constexpr std::size_t MaxQuotedCharacters = 80;

// The input as a message shows it: its first `most` characters, then "..." when there were
// more; a control character (below 0x20, and 0x7F) as \t, \n, \r or \xHH. Any other text,
// a short one in particular, stands as it is.
std::string InputExcerpt(std::string_view input, std::size_t most = MaxQuotedCharacters);
