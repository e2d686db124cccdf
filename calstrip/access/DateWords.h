// SPDX-License-Identifier: MIT
#pragma once
// The words a screen reader hears for a strip: month and weekday names for the full names
// of its days, the arrow buttons' names, the mark of today and a day's selected state.

#include <array>
#include <chrono>
#include <string>

namespace calstrip::access {

struct DateWords {
    std::array<std::string, 12> months;  // January first
    std::array<std::string, 7> weekdays;  // Sunday first
    std::string previousMonth;
    std::string nextMonth;
    std::string today;
    std::string selected;
    std::string notSelected;
};

// The English words: "July", "Wednesday", "Previous month", "Next month", "today",
// "selected", "not selected".
const DateWords& EnglishWords();

// The full name of a day: "Wednesday, July 3, 1996".
std::string FullDateName(std::chrono::year_month_day date, const DateWords& words);

}  // namespace calstrip::access
