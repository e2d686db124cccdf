// SPDX-License-Identifier: MIT
#pragma once
// The days a strip can show, 0001-01-01 to 9999-12-31, and the months between, counted
// from January of year 0 so that a month's place is one number that steps without
// overflowing however far it is moved.

#include <algorithm>
#include <chrono>

namespace calstrip {

inline constexpr std::chrono::sys_days FirstDomainDay{std::chrono::year{1} / std::chrono::January / 1};
inline constexpr std::chrono::sys_days LastDomainDay{std::chrono::year{9999} / std::chrono::December / 31};

inline std::chrono::sys_days ClampToDomain(std::chrono::sys_days day)
{
    return std::clamp(day, FirstDomainDay, LastDomainDay);
}

inline std::chrono::year_month MonthOf(std::chrono::sys_days day)
{
    const std::chrono::year_month_day date{day};
    return date.year() / date.month();
}

inline long long MonthIndex(std::chrono::year_month month)
{
    return static_cast<long long>(static_cast<int>(month.year())) * 12 + static_cast<unsigned>(month.month()) - 1;
}

// The month at index, held within the domain's months.
inline std::chrono::year_month MonthAtIndex(long long index)
{
    index = std::clamp(index, MonthIndex(std::chrono::year{1} / 1), MonthIndex(std::chrono::year{9999} / 12));
    return std::chrono::year{static_cast<int>(index / 12)} / std::chrono::month{static_cast<unsigned>(index % 12 + 1)};
}

}  // namespace calstrip
