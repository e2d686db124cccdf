// SPDX-License-Identifier: MIT
#pragma once
// The runner's command line: scenario [--today YYYY-MM-DD] [--now HH:MM:SS] [SCRIPT | -]

#include <chrono>
#include <optional>
#include <string>

struct TOptions {
    std::optional<std::chrono::year_month_day> Today;
    std::optional<std::chrono::seconds> Now;
    std::string Script = "-";  // "-": standard input
    bool Help = false;
};

// Raises std::invalid_argument with the reason for a bad command line.
TOptions ParseOptions(int argc, char* argv[]);

extern const char* const Usage;
