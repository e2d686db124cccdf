// SPDX-License-Identifier: MIT
#include "calstrip/CalendarTables.h"

// A filler entry 0 lets month and weekday numbers index these constant tables directly; February's
// 28 leaves out the leap day.
const std::array<std::uint16_t, 13> DaysPerMonth = {
    0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
};

const std::array<ShortString<20>, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",      "June",
    "July", "August",  "September", "October", "November", "December",
};

// Saturday is 7, not 0, which would give an empty name.
const std::array<ShortString<2>, 8> DayAbbrevs = {
    "", "Su", "Mo", "Tu", "We", "Th", "Fr", "Sa",
};
