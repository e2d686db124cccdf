// SPDX-License-Identifier: MIT
#pragma once
// The order of a date text's numbers under the regional settings: the first y, m or d of
// the short date format, in either case, decides; month-day-year without one.

#include <string_view>

enum class TDateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// Inline: reading a date text asks for the order each time.
inline TDateOrder DateOrderOf(std::string_view shortDateFormat)
{
    for (char c : shortDateFormat) {
        if (c == 'y' || c == 'Y')
            return TDateOrder::YearMonthDay;
        if (c == 'm' || c == 'M')
            return TDateOrder::MonthDayYear;
        if (c == 'd' || c == 'D')
            return TDateOrder::DayMonthYear;
    }
    return TDateOrder::MonthDayYear;
}
