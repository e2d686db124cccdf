// SPDX-License-Identifier: MIT
#include "calstrip/model/DayMoves.h"

#include <algorithm>

using namespace std::chrono;

namespace calstrip {

namespace {

// Computes the target of a keyboard move on the calendar first and fits it to the bounds
// afterwards. Month and year moves go through SameDayIn, which clips the day to the target month:
// January 31 moved a month on gives February 28 or 29.
year_month_day SameDayIn(year_month month, day d) { return month / std::min(d, (month / last).day()); }

}  // namespace

std::optional<year_month_day> MoveDay(year_month_day from, DayMove move, year_month_day first, year_month_day last)
{
    const year_month month = from.year() / from.month();
    year_month_day to = from;
    switch (move) {
    case DayMove::PreviousDay:
        // Counting in sys_days carries over month and year ends, which a year_month_day can't do
        // by itself.
        to = sys_days{from} - days{1};
        break;
    case DayMove::NextDay:
        to = sys_days{from} + days{1};
        break;
    case DayMove::FirstDay:
        to = month / 1;
        break;
    case DayMove::LastDay:
        to = month / std::chrono::last;
        break;
    case DayMove::PreviousMonth:
        to = SameDayIn(month - months{1}, from.day());
        break;
    case DayMove::NextMonth:
        to = SameDayIn(month + months{1}, from.day());
        break;
    case DayMove::PreviousYear:
        to = SameDayIn(month - years{1}, from.day());
        break;
    case DayMove::NextYear:
        to = SameDayIn(month + years{1}, from.day());
        break;
    }
    // A move that leads nowhere within the bounds, such as FirstDay on the 1st, returns the same
    // day, not nullopt.
    if (first <= to && to <= last)
        return to;
    // With first at July 5, a month back from July 10 stops at July 5; from July 5 itself it gives
    // nullopt.
    const year_month_day stop = to < first ? first : last;
    if (stop == from)
        return std::nullopt;
    return stop;
}

}  // namespace calstrip
