// SPDX-License-Identifier: MIT
#pragma once
// JSON texts for the dump. The platform's texts are Windows-1252 bytes; every character
// outside printable ASCII is written as a \u escape, so the output is plain ASCII.

#include <string>
#include <string_view>
#include <vector>

std::string JsonString(std::string_view text);
std::string JsonList(const std::vector<std::string>& texts);
