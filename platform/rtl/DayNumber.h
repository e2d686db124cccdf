// SPDX-License-Identifier: MIT
#pragma once
// Day numbers of the date value to and from calendar dates, inside the years 1 to 9999.

#include "platform/rtl/DateTime.h"

#include <chrono>
#include <cmath>
#include <optional>

inline constexpr std::chrono::sys_days DayOne{std::chrono::year{1} / 1 / 1};
inline constexpr std::chrono::sys_days LastDay{std::chrono::year{9999} / 12 / 31};

inline TDateTime DateValueOf(std::chrono::sys_days day) { return static_cast<TDateTime>((day - DayOne).count() + 1); }

// The date of an existing day of the years 1 to 9999, or nullopt.
inline std::optional<TDateTime> DateValueOf(int year, unsigned month, unsigned day)
{
    // chrono keeps a month and a day in a byte: 257 would pass for 1, so check first.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const std::chrono::year_month yearMonth{std::chrono::year{year}, std::chrono::month{month}};
    if (day > static_cast<unsigned>((yearMonth / std::chrono::last).day()))
        return std::nullopt;
    return DateValueOf(std::chrono::sys_days{yearMonth / std::chrono::day{day}});
}

// The day a date value falls on, or nullopt outside 1 January 1 to 31 December 9999
// (a NaN included).
inline std::optional<std::chrono::sys_days> DayOf(TDateTime value)
{
    constexpr double lastDayNumber = (LastDay - DayOne).count() + 1;
    double dayNumber = std::floor(value);
    if (!(dayNumber >= 1 && dayNumber <= lastDayNumber))
        return std::nullopt;
    return DayOne + std::chrono::days{static_cast<int>(dayNumber) - 1};
}
