// SPDX-License-Identifier: MIT
// The Qt faces' state: the month on show kept within the bounds, bounds that push each other,
// steps stopped at a bound in one change, the focus day held to its month and the bounds, and
// each operation reporting all it changed at once.

#include <gtest/gtest.h>

#include <climits>

#include "calstrip/model/StripState.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

// Checks a state that shows one month: how the page, the focus day and the two bounds pull on each
// other. The fixture's bounds, March 15, 1996 to February 10, 1997, begin and end inside a month,
// so the first and last pages can be shown while part of their days is out of the focus's reach.
// Many results are compared as a whole StateChanges, which ties a call to the flags it raises for
// its direct and its follow-on changes.
constexpr sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / m / d}; }

// Starts from a StateChanges with its default values and sets the flags named by member pointers,
// so a test can compare a whole result; a plain StateChanges{} stands for a call that changed
// nothing.
StateChanges Expect(std::initializer_list<bool StateChanges::*> members)
{
    StateChanges changes;
    for (bool StateChanges::*member : members)
        changes.*member = true;
    return changes;
}

class PageTest : public ::testing::Test {
protected:
    PageTest() { State.SetBounds(Day(1996, 3, 15), Day(1997, 2, 10)); }

    StripState State{Day(1996, 7, 3)};
};

TEST_F(PageTest, ANewStateShowsTodayWithinTheDefaultBounds)
{
    const StripState state(Day(1996, 7, 3));
    EXPECT_EQ(state.Page(), year{1996} / 7);
    EXPECT_EQ(state.Focus(), Day(1996, 7, 3));
    EXPECT_EQ(state.Minimum(), Day(100, 1, 1));
    EXPECT_EQ(state.Maximum(), Day(9999, 12, 31));
    EXPECT_EQ(StripState(Day(50, 5, 5)).Page(), year{100} / 1);
}

TEST_F(PageTest, ShownMonthsStayWithinTheBounds)
{
    EXPECT_EQ(State.ShowPage(year{1995} / 1), Expect({&StateChanges::Page, &StateChanges::Focus}));
    EXPECT_EQ(State.Page(), year{1996} / 3);
    EXPECT_EQ(State.ShowPage(year{1996} / 3), StateChanges{});
    // The overload with plain numbers takes years that std::chrono::year cannot hold, such as
    // 40000, and holds them to the bounds. A month outside 1 to 12 is refused instead, and the
    // page stays.
    State.ShowPage(40000, 6);
    EXPECT_EQ(State.Page(), year{1997} / 2);
    State.ShowPage(INT_MIN, 6);
    EXPECT_EQ(State.Page(), year{1996} / 3);
    EXPECT_TRUE(State.ShowPage(1996, 13).Refused);
    EXPECT_TRUE(State.ShowPage(year{1996} / 0).Refused);
    EXPECT_EQ(State.Page(), year{1996} / 3);
}

TEST_F(PageTest, StepsStopAtABoundInOneChange)
{
    EXPECT_EQ(State.StepPage(LLONG_MAX), Expect({&StateChanges::Page, &StateChanges::Focus}));
    EXPECT_EQ(State.Page(), year{1997} / 2);
    EXPECT_FALSE(State.CanShowNext());
    EXPECT_TRUE(State.CanShowPrevious());
    EXPECT_TRUE(State.StepPage(1).Refused);
    EXPECT_FALSE(State.StepPage(0).Refused);
    State.StepPage(-11);
    EXPECT_EQ(State.Page(), year{1996} / 3);
    EXPECT_FALSE(State.CanShowPrevious());
    // LLONG_MIN has no positive counterpart in long long, so negating the step count would
    // overflow here.
    EXPECT_TRUE(State.StepPage(LLONG_MIN).Refused);
}

TEST_F(PageTest, ABoundPastTheOtherMovesItAndTheMonthFollowsInOneChange)
{
    // The new minimum lies past the maximum of February 10, 1997, and pushes it to the same day.
    // Bounds of one day leave the page and the focus nowhere else to go, hence four flags.
    EXPECT_EQ(State.SetMinimum(Day(1997, 6, 1)),
              Expect({&StateChanges::Minimum, &StateChanges::Maximum, &StateChanges::Page, &StateChanges::Focus}));
    EXPECT_EQ(State.Maximum(), Day(1997, 6, 1));
    EXPECT_EQ(State.Page(), year{1997} / 6);
    EXPECT_EQ(State.Focus(), Day(1997, 6, 1));
    EXPECT_EQ(State.SetMinimum(Day(1997, 6, 1)), StateChanges{});

    State.SetMaximum(Day(1990, 1, 1));
    EXPECT_EQ(State.Minimum(), Day(1990, 1, 1));
    State.SetMinimum(Day(-5, 1, 1));
    EXPECT_EQ(State.Minimum(), Day(1, 1, 1));
    State.SetMaximum(Day(20000, 1, 1));
    EXPECT_EQ(State.Maximum(), Day(9999, 12, 31));

    // Given together, bounds in the wrong order are swapped; neither pushes the other.
    State.SetBounds(Day(2001, 5, 5), Day(2000, 1, 1));
    EXPECT_EQ(State.Minimum(), Day(2000, 1, 1));
    EXPECT_EQ(State.Maximum(), Day(2001, 5, 5));
}

TEST_F(PageTest, TheFocusDayKeepsItsDayOfTheMonthAndIsHeldToTheMonthAndTheBounds)
{
    State.SetFocus(Day(1996, 8, 31));
    State.StepPage(1);
    EXPECT_EQ(State.Focus(), Day(1996, 9, 30));
    // The day wanted, 31, outlives the 30 that September forced on the focus, so October shows 31
    // again.
    EXPECT_EQ(State.StepPage(1), Expect({&StateChanges::Page, &StateChanges::Focus}));
    EXPECT_EQ(State.Focus(), Day(1996, 10, 31));
    State.ShowPage(year{1996} / 3);
    EXPECT_EQ(State.Focus(), Day(1996, 3, 31));
    State.SetFocus(Day(1996, 3, 2));
    EXPECT_EQ(State.Focus(), Day(1996, 3, 15));  // the minimum
    State.SetFocus(Day(2030, 1, 1));
    EXPECT_EQ(State.Page(), year{1997} / 2);
    EXPECT_EQ(State.Focus(), Day(1997, 2, 10));
}

TEST_F(PageTest, KeyMovesStopAtTheBoundsAndAreRefusedOnThem)
{
    State.SetFocus(Day(1997, 2, 5));
    // March 5 is past the maximum, so the focus stops at February 10. That is still a move; the
    // next one, from the bound itself, is refused.
    EXPECT_EQ(State.MoveFocus(DayMove::NextMonth, false), Expect({&StateChanges::Focus}));
    EXPECT_EQ(State.Focus(), Day(1997, 2, 10));
    EXPECT_TRUE(State.MoveFocus(DayMove::NextDay, false).Refused);
    // January 10 comes from the day the focus stopped on, not from the February 5 it set out from.
    EXPECT_EQ(State.MoveFocus(DayMove::PreviousMonth, false), Expect({&StateChanges::Page, &StateChanges::Focus}));
    EXPECT_EQ(State.Focus(), Day(1997, 1, 10));
}

TEST_F(PageTest, ShiftedMovesExtendARangeAcrossMonthsAndAPlainMoveDropsIt)
{
    State.SetFocus(Day(1996, 7, 30));
    const StateChanges extended = State.MoveFocus(DayMove::NextDay, true);
    EXPECT_TRUE(extended.Pending);
    State.MoveFocus(DayMove::NextDay, true);
    EXPECT_EQ(State.Pending(), (DayRange{Day(1996, 7, 30), Day(1996, 8, 1)}));
    EXPECT_EQ(State.Page(), year{1996} / 8);
    EXPECT_EQ(State.MoveFocus(DayMove::NextDay, false), Expect({&StateChanges::Pending, &StateChanges::Focus}));
    EXPECT_EQ(State.Pending(), std::nullopt);

    State.SetMode(SelectionMode::None);
    State.MoveFocus(DayMove::NextDay, true);
    EXPECT_EQ(State.Pending(), std::nullopt);
}

TEST_F(PageTest, AModeDropsThePendingRangeAndCutsTheSelection)
{
    State.AssignRanges({{Day(1996, 7, 20), Day(1996, 7, 22)}, {Day(1996, 7, 1), Day(1996, 7, 3)}});
    State.MoveFocus(DayMove::NextDay, true);
    // The run kept is the later by date: July 20 to 22, though July 1 to 3 was given last. The
    // shifted move above is there to leave a pending range to drop.
    EXPECT_EQ(State.SetMode(SelectionMode::Single),
              Expect({&StateChanges::Mode, &StateChanges::Selection, &StateChanges::Pending}));
    EXPECT_EQ(State.Selection().Runs(), (std::vector<DayRange>{{Day(1996, 7, 20), Day(1996, 7, 22)}}));
    EXPECT_EQ(State.SetMode(SelectionMode::Single), StateChanges{});
    EXPECT_EQ(State.SetMode(SelectionMode::None), Expect({&StateChanges::Mode, &StateChanges::Selection}));
    EXPECT_TRUE(State.Selection().Empty());
    EXPECT_TRUE(State.SetMode(static_cast<SelectionMode>(7)).Refused);
    EXPECT_EQ(State.Mode(), SelectionMode::None);
}

}  // namespace
