// SPDX-License-Identifier: MIT
// What the Qt faces' state lets be taken: days set as not selectable or rejected by a
// predicate, and the lengths a gesture's range is held to.

#include <gtest/gtest.h>

#include "calstrip/model/StripState.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

constexpr sys_days July(unsigned d) { return sys_days{year{1996} / 7 / d}; }
constexpr year_month JulyMonth = year{1996} / 7;
using Runs = std::vector<DayRange>;

bool Weekday(sys_days day) { return weekday{day}.iso_encoding() <= 5; }

class LimitsTest : public ::testing::Test {
protected:
    LimitsTest() { State.SetBounds(July(1), July(31)); }

    Runs Selected() const { return State.Selection().Runs(); }
    StateChanges Drag(sys_days day, sys_days toDay, bool ctrlAtPress = false)
    {
        State.StartDrag(day, ctrlAtPress);
        State.FollowDrag(toDay);
        return State.FinishDrag(false);
    }

    StripState State{July(3)};  // a Wednesday
};

TEST_F(LimitsTest, ADragAcrossDaysThatCannotBeTakenSelectsTheRunsOnEitherSide)
{
    State.SetSelectablePredicate(Weekday);
    State.SetSelectable(July(10), false);
    Drag(July(4), July(16));
    EXPECT_EQ(Selected(), (Runs{{July(4), July(5)}, {July(8), July(9)}, {July(11), July(12)}, {July(15), July(16)}}));
    // The band shows only what the release would take.
    State.StartDrag(July(5));
    State.FollowDrag(July(8));
    const DayMask pending = State.PendingIn(JulyMonth);
    EXPECT_TRUE(pending.Has(5));
    EXPECT_FALSE(pending.Has(6));
    EXPECT_TRUE(pending.Has(8));
    State.CancelPending();
    // A drag on such days alone takes nothing and keeps the selection.
    EXPECT_FALSE(Drag(July(6), July(7)).Selection);
    EXPECT_EQ(State.SelectedDayCount(), 8);

    State.SetMode(SelectionMode::Single);  // the latest run
    EXPECT_EQ(Selected(), (Runs{{July(15), July(16)}}));
    Drag(July(17), July(23));
    EXPECT_EQ(Selected(), (Runs{{July(22), July(23)}}));
}

TEST_F(LimitsTest, CodeAndKeysNeverSelectThem)
{
    State.SetSelectable(July(10), false);
    State.AssignRanges({{July(8), July(12)}});
    EXPECT_EQ(Selected(), (Runs{{July(8), July(9)}, {July(11), July(12)}}));
    EXPECT_TRUE(State.AddRange({July(10), July(10)}).Refused);
    State.SetFocus(July(10));
    EXPECT_EQ(State.Focus(), July(10));  // the focus rests there
    EXPECT_FALSE(State.CommitOrSelectFocus(false).Selection);
    EXPECT_TRUE(State.ToggleDay(July(10)).Refused);
    EXPECT_FALSE(State.Takes(July(10)));
    EXPECT_TRUE(State.Takes(July(11)));
    State.SetSelectable(July(10), true);
    EXPECT_TRUE(State.ToggleFocus().Selection);
    EXPECT_EQ(Selected(), (Runs{{July(8), July(12)}}));
}

TEST_F(LimitsTest, ASelectedDayThatCannotBeTakenAnyMoreLeavesTheSelection)
{
    State.AssignRanges({{July(1), July(14)}});
    EXPECT_TRUE(State.SetSelectable(July(3), false).Selection);
    EXPECT_FALSE(State.SetSelectable(July(20), false).Selection);
    EXPECT_TRUE(State.SetSelectablePredicate(Weekday).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(1), July(2)}, {July(4), July(5)}, {July(8), July(12)}}));
    EXPECT_FALSE(State.SetSelectablePredicate(Weekday).Selection);
    EXPECT_FALSE(State.SetSelectablePredicate({}).Selection);  // nothing comes back
    EXPECT_EQ(State.SelectedDayCount(), 9);
}

TEST_F(LimitsTest, TheUntakableDaysOfAMonthAreThoseOutsideTheBoundsOrNotSelectable)
{
    State.SetBounds(July(3), July(29));
    State.SetSelectable(July(10), false);
    int asked = 0;
    State.SetSelectablePredicate([&](sys_days day) {
        ++asked;
        return day != July(20);
    });
    const DayMask untakable = State.UntakableIn(JulyMonth);
    for (unsigned day = 1; day <= 31; ++day)
        EXPECT_EQ(untakable.Has(day), day < 3 || day > 29 || day == 10 || day == 20) << day;
    // The month's answers are kept until the rules change.
    const int once = asked;
    State.UntakableIn(JulyMonth);
    EXPECT_EQ(asked, once);
    State.SetSelectable(July(11), false);
    EXPECT_TRUE(State.UntakableIn(JulyMonth).Has(11));
    EXPECT_GT(asked, once);
    // A month wholly outside the bounds has no day to take.
    const DayMask june = State.UntakableIn(year{1996} / 6);
    EXPECT_TRUE(june.Has(1));
    EXPECT_TRUE(june.Has(30));
    EXPECT_TRUE(State.UntakableIn(year{1996} / 8).Has(31));
}

TEST_F(LimitsTest, ADragOrAnExtensionStopsAtTheMaximumLength)
{
    State.SetMaximumLength(5);
    State.StartDrag(July(10));
    State.FollowDrag(July(20));
    EXPECT_EQ(State.Pending(), (DayRange{July(10), July(14)}));
    State.FollowDrag(July(1));
    EXPECT_EQ(State.Pending(), (DayRange{July(6), July(10)}));
    State.FinishDrag(false);
    EXPECT_EQ(Selected(), (Runs{{July(6), July(10)}}));

    // The keys stop the focus at the limit, and a move past it is refused.
    State.SetFocus(July(20));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(State.MoveFocus(DayMove::NextDay, true).Refused);
    EXPECT_TRUE(State.MoveFocus(DayMove::NextDay, true).Refused);
    State.CancelPending();
    State.SetFocus(July(20));
    State.MoveFocus(DayMove::NextMonth, true);
    EXPECT_EQ(State.Focus(), July(24));
    State.CommitPending(true);
    EXPECT_EQ(Selected(), (Runs{{July(6), July(10)}, {July(20), July(24)}}));

    // Merging with a run next to it makes a longer run.
    Drag(July(11), July(12), true);
    EXPECT_EQ(Selected(), (Runs{{July(6), July(12)}, {July(20), July(24)}}));
    // A removing drag is not held to the lengths.
    Drag(July(6), July(30), true);
    EXPECT_TRUE(State.Selection().Empty());
}

TEST_F(LimitsTest, AGestureShorterThanTheMinimumTakesNothing)
{
    State.SetMinimumLength(3);
    State.AssignRanges({{July(20), July(20)}});  // code is not held to the lengths
    EXPECT_FALSE(Drag(July(5), July(6)).Selection);
    State.SetFocus(July(8));
    EXPECT_FALSE(State.CommitOrSelectFocus(false).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(20), July(20)}}));
    EXPECT_TRUE(Drag(July(5), July(7)).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(5), July(7)}}));
    // Held to the bounds first: three days of which one lies within them are too few.
    State.SetMinimum(July(3));
    EXPECT_FALSE(Drag(July(1), July(3)).Selection);
    // A click removes a day whatever the minimum.
    EXPECT_TRUE(Drag(July(6), July(6), true).Selection);
}

TEST_F(LimitsTest, TheLengthsAreNeverNegativeAndPushEachOther)
{
    StateChanges changes = State.SetMinimumLength(-4);
    EXPECT_FALSE(changes.Any());
    EXPECT_EQ(State.MinimumLength(), 0);
    State.SetMaximumLength(7);
    changes = State.SetMinimumLength(10);
    EXPECT_TRUE(changes.MinimumLength);
    EXPECT_TRUE(changes.MaximumLength);
    EXPECT_EQ(State.MaximumLength(), 10);
    changes = State.SetMaximumLength(2);
    EXPECT_TRUE(changes.MinimumLength);
    EXPECT_EQ(State.MinimumLength(), 2);
    State.SetMaximumLength(-1);
    EXPECT_EQ(State.MaximumLength(), 0);
    EXPECT_EQ(State.MinimumLength(), 2);
    EXPECT_TRUE(State.SetMinimumLength(5).MinimumLength);  // no maximum to push
    EXPECT_EQ(State.MaximumLength(), 0);
}

}  // namespace
