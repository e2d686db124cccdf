// SPDX-License-Identifier: MIT
#pragma once
// JSON texts for the dump, appended to the text being built. The platform's texts are
// Windows-1252 bytes; every character outside printable ASCII is written as a \u escape, so
// the output is plain ASCII.

#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Classes.h"

void AppendJsonString(std::string& json, std::string_view text);
void AppendJsonList(std::string& json, const TStrings& lines);
void AppendJsonList(std::string& json, const std::vector<std::string>& texts);
