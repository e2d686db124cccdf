// SPDX-License-Identifier: MIT
// A state that shows several months: the count held to 1..12, the months shown moved back
// where the last would pass the maximum, steps of one month, the focus moving across the
// months shown without stepping them and the months moving as little as the focus needs,
// and a drag held past the strip's end stepping to the last month's end.

#include <gtest/gtest.h>

#include <climits>

#include "calstrip/model/StripState.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

// Checks a StripState that shows several months in a row. Fixture tests start from a focus on July
// 28, 1996, bounds of that whole year and three months shown, so Page is July and LastShown is
// September. The calls of a test run in order on one state, so a later expectation builds on the
// page and the focus that the earlier calls left.
constexpr sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / m / d}; }

class MonthsShownTest : public ::testing::Test {
protected:
    MonthsShownTest()
    {
        State.SetBounds(Day(1996, 1, 1), Day(1996, 12, 31));
        State.SetMonthsShown(3);
    }

    StripState State{Day(1996, 7, 28)};
};

TEST(MonthsShown, TheCountIsHeldToOneToTwelveAndReportedOnce)
{
    StripState state(Day(1996, 7, 3));
    EXPECT_EQ(state.MonthsShown(), 1);
    struct Case {
        int asked;
        int held;
    };
    // One state takes the rows in order, so each row's change is judged against the count the row
    // before it left: 0 after 3 gives 1 and reports it, -5 after that gives 1 again and reports
    // nothing.
    const Case cases[] = {{3, 3}, {0, 1}, {-5, 1}, {12, 12}, {13, 12}, {INT_MAX, 12}, {INT_MIN, 1}};
    for (const Case& c : cases) {
        const int before = state.MonthsShown();
        const StateChanges changes = state.SetMonthsShown(c.asked);
        EXPECT_EQ(state.MonthsShown(), c.held) << c.asked;
        EXPECT_EQ(changes.MonthsShown, before != c.held) << c.asked;
        EXPECT_FALSE(changes.Refused);
    }
    EXPECT_FALSE(state.SetMonthsShown(1).Any()) << "the count it has";
}

TEST_F(MonthsShownTest, TheMonthsShownAreThePageAndThoseAfterIt)
{
    EXPECT_EQ(State.Page(), year{1996} / 7);
    EXPECT_EQ(State.ShownMonth(1), year{1996} / 8);
    EXPECT_EQ(State.LastShown(), year{1996} / 9);
    EXPECT_TRUE(State.CanShowNext());
    EXPECT_TRUE(State.ShowPage(year{1996} / 10).Page);
    EXPECT_FALSE(State.CanShowNext()) << "December is shown";
    EXPECT_TRUE(State.StepPage(1).Refused);
    EXPECT_EQ(State.StepPage(-1).Page, true);
    EXPECT_EQ(State.Page(), year{1996} / 9);
}

TEST_F(MonthsShownTest, TheMonthsMoveBackWhereTheLastWouldPassTheMaximum)
{
    State.ShowPage(year{1996} / 12);
    EXPECT_EQ(State.Page(), year{1996} / 10) << "asked for December";
    State.ShowPage(year{1996} / 8);
    // August to October were on show; a maximum in September takes the last month back by one, and
    // the page with it.
    const StateChanges changes = State.SetMaximum(Day(1996, 9, 15));
    EXPECT_TRUE(changes.Page);
    EXPECT_EQ(State.Page(), year{1996} / 7);
    EXPECT_EQ(State.LastShown(), year{1996} / 9);
    State.SetMonthsShown(6);
    EXPECT_EQ(State.Page(), year{1996} / 4) << "more months shown move back too";
    EXPECT_EQ(State.LastShown(), year{1996} / 9);
}

TEST_F(MonthsShownTest, BoundsOfFewerMonthsShowFromTheMinimumsMonth)
{
    // Two months cannot fill three places. The page is held to the minimum's month, and July is
    // shown though it has no day within the bounds, so there is no step either way.
    State.SetBounds(Day(1996, 5, 20), Day(1996, 6, 10));
    EXPECT_EQ(State.Page(), year{1996} / 5);
    EXPECT_EQ(State.LastShown(), year{1996} / 7);
    EXPECT_FALSE(State.CanShowNext());
    EXPECT_FALSE(State.CanShowPrevious());
    EXPECT_TRUE(State.WithinBounds(State.Focus()));
    // At the domain's end the months shown stop at December 9999.
    State.SetBounds(Day(9999, 12, 1), Day(9999, 12, 31));
    // Starting at the minimum's month would need January and February 10000, so here the page goes
    // back to October, before that month.
    EXPECT_EQ(State.LastShown(), year{9999} / 12);
    EXPECT_EQ(State.Page(), year{9999} / 10);
    EXPECT_TRUE(State.WithinBounds(State.Focus()));
}

TEST_F(MonthsShownTest, KeysMoveTheFocusAcrossTheMonthsShownWithoutSteppingThem)
{
    State.SetFocus(Day(1996, 7, 31));
    StateChanges changes = State.MoveFocus(DayMove::NextDay, false);
    EXPECT_EQ(State.Focus(), Day(1996, 8, 1));
    EXPECT_FALSE(changes.Page);
    State.SetFocus(Day(1996, 9, 30));
    changes = State.MoveFocus(DayMove::NextDay, false);
    EXPECT_TRUE(changes.Page) << "leaving the months shown";
    EXPECT_EQ(State.Page(), year{1996} / 8);
    EXPECT_EQ(State.Focus(), Day(1996, 10, 1));
    // From October 1 the focus goes to September 1 and then August 1, both within August to
    // October, so the page rests until the next move reaches July 31.
    State.MoveFocus(DayMove::PreviousMonth, false);
    State.MoveFocus(DayMove::PreviousMonth, false);
    EXPECT_EQ(State.Page(), year{1996} / 8) << "August still shown";
    State.MoveFocus(DayMove::PreviousDay, false);
    EXPECT_EQ(State.Focus(), Day(1996, 7, 31));
    EXPECT_EQ(State.Page(), year{1996} / 7);
}

TEST_F(MonthsShownTest, TheFocusStaysWhereItIsStillShownAndElseKeepsItsPlace)
{
    State.SetFocus(Day(1996, 8, 20));
    State.StepPage(1);
    EXPECT_EQ(State.Focus(), Day(1996, 8, 20)) << "August is still shown";
    State.StepPage(1);
    EXPECT_EQ(State.Page(), year{1996} / 9);
    EXPECT_EQ(State.Focus(), Day(1996, 9, 20)) << "the first month, as it was";
    State.SetFocus(Day(1996, 11, 5));
    // September to November were on show. Showing fewer months keeps the page, not the focus's
    // month, so the focus comes back from November 5.
    State.SetMonthsShown(1);
    EXPECT_EQ(State.Page(), year{1996} / 9);
    EXPECT_EQ(State.Focus(), Day(1996, 9, 5)) << "the day kept in the month shown";
}

TEST_F(MonthsShownTest, SettingTheFocusMovesTheMonthsAsLittleAsItMust)
{
    // On the way forward November becomes the last month shown; on the way back February becomes
    // the first.
    State.SetFocus(Day(1996, 11, 3));
    EXPECT_EQ(State.Page(), year{1996} / 9);
    EXPECT_EQ(State.LastShown(), year{1996} / 11);
    State.SetFocus(Day(1996, 2, 3));
    EXPECT_EQ(State.Page(), year{1996} / 2);
    State.SetFocus(Day(1996, 12, 31));
    EXPECT_EQ(State.Page(), year{1996} / 10);
    EXPECT_EQ(State.Focus(), Day(1996, 12, 31));
}

TEST_F(MonthsShownTest, ADragAcrossTheMonthsShownAndHeldPastTheEnd)
{
    State.StartDrag(Day(1996, 7, 28));
    State.FollowDrag(Day(1996, 8, 3));
    DayMask august;
    august.Add(1, 3);
    EXPECT_EQ(State.PendingIn(year{1996} / 8), august);
    const StateChanges step = State.StepDrag(Arrow::Next);
    EXPECT_TRUE(step.Page);
    EXPECT_EQ(State.Page(), year{1996} / 8);
    EXPECT_EQ(State.Pending(), (DayRange{Day(1996, 7, 28), Day(1996, 10, 31)})) << "to the last month's end";
    // Going back, the drag's end goes to the first day of the first month shown: the page passes
    // July to June, and June 1 to July 28 is 30 + 28 = 58 days.
    State.StepDrag(Arrow::Previous);
    State.StepDrag(Arrow::Previous);
    EXPECT_EQ(State.Pending(), (DayRange{Day(1996, 6, 1), Day(1996, 7, 28)}));
    State.FinishDrag(false);
    EXPECT_EQ(State.SelectedDayCount(), 58);
}

}  // namespace
