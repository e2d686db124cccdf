// SPDX-License-Identifier: MIT
#pragma once
// Where the keyboard moves a strip's focus day: a day either side, the first or last day
// of its month, the same day a month or a year away. The focus stays within the strip's
// bounds.

#include <chrono>
#include <optional>

namespace calstrip {

enum class DayMove { PreviousDay, NextDay, FirstDay, LastDay, PreviousMonth, NextMonth, PreviousYear, NextYear };

// The day move leads to from day, a day of first..last; a month or a year away keeps the
// day of the month, clipped to that month's length. A move past a bound stops at it, and
// one that cannot leave day because it is at that bound gives none.
std::optional<std::chrono::year_month_day> MoveDay(std::chrono::year_month_day day, DayMove move,
                                                   std::chrono::year_month_day first, std::chrono::year_month_day last);

}  // namespace calstrip
