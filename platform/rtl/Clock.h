// SPDX-License-Identifier: MIT
#pragma once
// The one clock of the program. Tests and tools fix it to a moment; otherwise it is the
// system's local time.

#include <chrono>
#include <optional>

struct ClockReading {
    std::chrono::year_month_day date;
    std::chrono::seconds timeOfDay;
};

ClockReading ReadClock();

// Fixes the clock at a moment, or with nullopt lets it follow the system again.
void FixClock(std::optional<ClockReading> moment);
