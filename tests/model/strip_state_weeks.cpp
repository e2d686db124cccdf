// SPDX-License-Identifier: MIT
// Selecting whole weeks: a drag, a Shift extension and Space take the weeks that hold the
// days they cover, from the first day of the week set; the lengths count those weeks.

#include <gtest/gtest.h>

#include "calstrip/model/StripState.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

// July 1996 begins on a Monday.
constexpr sys_days Day(unsigned m, unsigned d) { return sys_days{year{1996} / m / d}; }
using Runs = std::vector<DayRange>;

class WeeksTest : public ::testing::Test {
protected:
    WeeksTest()
    {
        State.SetBounds(Day(6, 1), Day(9, 30));
        State.SetUnit(SelectionUnit::Weeks);
    }

    Runs Selected() const { return State.Selection().Runs(); }
    void Drag(sys_days day, sys_days toDay, bool ctrlAtPress = false)
    {
        State.StartDrag(day, ctrlAtPress);
        State.FollowDrag(toDay);
        State.FinishDrag(false);
    }

    StripState State{Day(7, 3)};
};

TEST_F(WeeksTest, AClickOrADragTakesTheWholeWeeksFromTheFirstDayOfTheWeek)
{
    Drag(Day(7, 10), Day(7, 10));
    EXPECT_EQ(Selected(), (Runs{{Day(7, 8), Day(7, 14)}}));
    Drag(Day(7, 17), Day(7, 2));  // backwards, across a week
    EXPECT_EQ(Selected(), (Runs{{Day(7, 1), Day(7, 21)}}));
    State.StartDrag(Day(7, 24));
    EXPECT_EQ(State.Pending(), (DayRange{Day(7, 22), Day(7, 28)}));  // the band shows the week
    State.CancelPending();

    EXPECT_TRUE(State.SetWeekStart(Sunday).WeekStart);
    EXPECT_TRUE(State.SetWeekStart(weekday{9}).Refused);
    Drag(Day(7, 10), Day(7, 10));
    EXPECT_EQ(Selected(), (Runs{{Day(7, 7), Day(7, 13)}}));
    // Weeks past a bound are clipped to it.
    Drag(Day(9, 30), Day(9, 30));
    EXPECT_EQ(Selected(), (Runs{{Day(9, 29), Day(9, 30)}}));
}

TEST_F(WeeksTest, KeysTakeTheFocusDaysWeekAndCodeStaysDays)
{
    State.SetFocus(Day(7, 10));
    State.CommitOrSelectFocus(false);
    EXPECT_EQ(Selected(), (Runs{{Day(7, 8), Day(7, 14)}}));
    State.SetFocus(Day(7, 16));
    State.ToggleFocus();
    EXPECT_EQ(Selected(), (Runs{{Day(7, 8), Day(7, 21)}}));
    State.SetFocus(Day(7, 9));
    State.ToggleFocus();  // on a selected day: its week leaves the selection
    EXPECT_EQ(Selected(), (Runs{{Day(7, 15), Day(7, 21)}}));
    State.MoveFocus(DayMove::NextDay, true);
    EXPECT_EQ(State.Pending(), (DayRange{Day(7, 8), Day(7, 14)}));
    State.CancelPending();
    State.AssignRanges({{Day(7, 3), Day(7, 4)}});
    EXPECT_EQ(Selected(), (Runs{{Day(7, 3), Day(7, 4)}}));
    EXPECT_TRUE(State.SetUnit(SelectionUnit::Days).Unit);
    State.SetFocus(Day(7, 10));
    State.CommitOrSelectFocus(false);
    EXPECT_EQ(Selected(), (Runs{{Day(7, 10), Day(7, 10)}}));
}

TEST_F(WeeksTest, TheMaximumStopsADragAtWholeWeeks)
{
    State.SetMaximumLength(16);  // two weeks
    State.StartDrag(Day(7, 3));
    State.FollowDrag(Day(8, 20));
    EXPECT_EQ(State.Pending(), (DayRange{Day(7, 1), Day(7, 14)}));
    State.FinishDrag(false);
    EXPECT_EQ(Selected(), (Runs{{Day(7, 1), Day(7, 14)}}));
    // Under a week, no gesture takes one.
    State.SetMaximumLength(5);
    Drag(Day(7, 24), Day(7, 24));
    EXPECT_EQ(Selected(), (Runs{{Day(7, 1), Day(7, 14)}}));
}

}  // namespace
