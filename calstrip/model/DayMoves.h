// SPDX-License-Identifier: MIT
#pragma once
// Where the keyboard moves a strip's focus day: a day either side, the first or last day
// of its month, the same day a month or a year away. The focus stays within the months
// that may be shown.

#include <chrono>
#include <optional>

namespace calstrip {

enum class DayMove { PreviousDay, NextDay, FirstDay, LastDay, PreviousMonth, NextMonth, PreviousYear, NextYear };

// The day move leads to from day; a month or a year away keeps the day of the month,
// clipped to that month's length. None when it would leave the months first..last.
std::optional<std::chrono::year_month_day> MoveDay(std::chrono::year_month_day day, DayMove move,
                                                   std::chrono::year_month first, std::chrono::year_month last);

}  // namespace calstrip
