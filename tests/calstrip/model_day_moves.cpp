// SPDX-License-Identifier: MIT
// The keyboard's moves of a focus day: within a month, across a month end or a year end,
// clipped to a shorter month, stopped at the bounds and refused on them.

#include <gtest/gtest.h>

#include <optional>

#include "calstrip/model/DayMoves.h"

namespace {

using namespace std::chrono;
using calstrip::DayMove;

// One key press: the day it starts from, the move, and the day it should lead to. The name becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores.
struct MoveCase {
    const char* name;
    year_month_day from;
    DayMove move;
    // Empty means that the move is refused, which is different from a move that stops at a bound.
    std::optional<year_month_day> to;
};

// The strip's bounds: 1 July to 20 December 1996.
constexpr year_month_day First = year(1996) / July / 1;
// Lies in mid-month on purpose: stopping at the bound on the 20th can then be told from clipping
// to the month's end on the 31st.
constexpr year_month_day Last = year(1996) / December / 20;

class DayMoves : public ::testing::TestWithParam<MoveCase> { };

// Bounds are passed to each call and both belong to the range: the cases reach 1 July and 20
// December themselves.
TEST_P(DayMoves, LeadWhereTheKeySays)
{
    EXPECT_EQ(calstrip::MoveDay(GetParam().from, GetParam().move, First, Last), GetParam().to);
}

// In effect the target is clipped to its month's length, then to the bounds, and refused if that
// leaves the day where it was. From 31 August the next month gives 30 September; from 25 November
// it would be 25 December and stops at the 20th; LastDay on 20 December ends on the same day and
// gives nullopt.
const MoveCase moveCases[] = {
    {"NextDay", year(1996) / 7 / 3, DayMove::NextDay, year(1996) / 7 / 4},
    {"PreviousDay", year(1996) / 7 / 3, DayMove::PreviousDay, year(1996) / 7 / 2},
    {"NextDayCrossesTheMonthEnd", year(1996) / 7 / 31, DayMove::NextDay, year(1996) / 8 / 1},
    {"PreviousDayCrossesBack", year(1996) / 8 / 1, DayMove::PreviousDay, year(1996) / 7 / 31},
    {"PreviousDayIsRefusedOnTheFirstDay", year(1996) / 7 / 1, DayMove::PreviousDay, std::nullopt},
    {"NextDayIsRefusedOnTheLastDay", year(1996) / 12 / 20, DayMove::NextDay, std::nullopt},
    {"LastDayStopsAtTheBound", year(1996) / 12 / 3, DayMove::LastDay, year(1996) / 12 / 20},
    {"LastDayOnTheBoundStaysThere", year(1996) / 12 / 20, DayMove::LastDay, std::nullopt},
    {"FirstDay", year(1996) / 9 / 17, DayMove::FirstDay, year(1996) / 9 / 1},
    {"LastDay", year(1996) / 9 / 17, DayMove::LastDay, year(1996) / 9 / 30},
    {"NextMonthKeepsTheDay", year(1996) / 7 / 3, DayMove::NextMonth, year(1996) / 8 / 3},
    {"NextMonthClipsToItsLength", year(1996) / 8 / 31, DayMove::NextMonth, year(1996) / 9 / 30},
    {"PreviousMonthClipsToItsLength", year(1996) / 10 / 31, DayMove::PreviousMonth, year(1996) / 9 / 30},
    {"PreviousMonthStopsAtTheFirstDay", year(1996) / 7 / 20, DayMove::PreviousMonth, year(1996) / 7 / 1},
    {"PreviousMonthIsRefusedOnTheFirstDay", year(1996) / 7 / 1, DayMove::PreviousMonth, std::nullopt},
    {"NextMonthStopsAtTheLastDay", year(1996) / 11 / 25, DayMove::NextMonth, year(1996) / 12 / 20},
    {"NextMonthIsRefusedOnTheLastDay", year(1996) / 12 / 20, DayMove::NextMonth, std::nullopt},
    {"NextYearStopsAtTheLastDay", year(1996) / 7 / 3, DayMove::NextYear, year(1996) / 12 / 20},
    {"PreviousYearStopsAtTheFirstDay", year(1996) / 12 / 3, DayMove::PreviousYear, year(1996) / 7 / 1},
};

// The lambda names each test after its case instead of its index, so a failure shows which move
// went wrong.
INSTANTIATE_TEST_SUITE_P(WithinBounds, DayMoves, ::testing::ValuesIn(moveCases),
                         [](const auto& info) { return info.param.name; });

// A suite of its own, because the bounds are written into the test body and those of DayMoves
// would stop every move out of 1996.
class YearMoves : public ::testing::TestWithParam<MoveCase> { };

// Bounds far apart: the years 100 to 9999.
TEST_P(YearMoves, CrossYearEnds)
{
    // With bounds this wide none of the cases is stopped, so the results show the calendar
    // arithmetic alone.
    EXPECT_EQ(calstrip::MoveDay(GetParam().from, GetParam().move, year(100) / 1 / 1, year(9999) / 12 / 31),
              GetParam().to);
}

// Month steps carry the year: December 1996 leads to January 1997 and back. Year steps clip like
// month steps: 29 February 1996 becomes 28 February 1997, and 29 February 2000 becomes 28 February
// 1999. From 31 January the previous month needs no clipping, as December has 31 days too.
const MoveCase yearCases[] = {
    {"NextDayOnNewYearsEve", year(1996) / 12 / 31, DayMove::NextDay, year(1997) / 1 / 1},
    {"PreviousDayOnNewYearsDay", year(1997) / 1 / 1, DayMove::PreviousDay, year(1996) / 12 / 31},
    {"NextMonthInDecember", year(1996) / 12 / 15, DayMove::NextMonth, year(1997) / 1 / 15},
    {"PreviousMonthInJanuary", year(1997) / 1 / 31, DayMove::PreviousMonth, year(1996) / 12 / 31},
    {"LastDayOfALeapFebruary", year(1996) / 2 / 2, DayMove::LastDay, year(1996) / 2 / 29},
    {"NextYear", year(1996) / 7 / 3, DayMove::NextYear, year(1997) / 7 / 3},
    {"NextYearFromALeapDay", year(1996) / 2 / 29, DayMove::NextYear, year(1997) / 2 / 28},
    {"PreviousYearFromALeapDay", year(2000) / 2 / 29, DayMove::PreviousYear, year(1999) / 2 / 28},
};

INSTANTIATE_TEST_SUITE_P(AcrossYears, YearMoves, ::testing::ValuesIn(yearCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
