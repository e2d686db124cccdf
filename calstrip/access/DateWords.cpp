// SPDX-License-Identifier: MIT
#include "calstrip/access/DateWords.h"

namespace calstrip::access {

// The words are built on the first call and shared by later ones, so the reference stays valid for
// callers to keep.
const DateWords& EnglishWords()
{
    static const DateWords words{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
         "December"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        "Previous month",
        "Next month",
        "today",
        "selected",
        "not selected",
    };
    return words;
}

std::string FullDateName(std::chrono::year_month_day date, const DateWords& words)
{
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    // c_encoding counts from Sunday as 0, months from January as 1, hence the subtraction: for
    // July 3, 1996 the indexes are 3 (Wednesday) and 6 (July). The month must lie in 1 to 12.
    return words.weekdays[weekday.c_encoding()] + ", " + words.months[static_cast<unsigned>(date.month()) - 1] + " "
        + std::to_string(static_cast<unsigned>(date.day())) + ", " + std::to_string(static_cast<int>(date.year()));
}

}  // namespace calstrip::access
