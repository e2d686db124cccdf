// SPDX-License-Identifier: MIT
// The Qt faces' selection: ranges from code held to the bounds as they are when given,
// gestures (a drag, the keys, a toggle) held to the bounds as they are at the commit, the
// modes' rules, and a pending range that can be committed or dropped.

#include <gtest/gtest.h>

#include "calstrip/model/StripState.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

// Checks how days enter and leave the selection. Ranges from code come in through AssignRanges,
// AddRange and RemoveRange. A gesture builds a pending range first, with StartDrag and FollowDrag
// or with shifted key moves, and changes the selection when FinishDrag or a commit call takes that
// range; CancelPending drops it. Both ways end in the same sorted, merged runs, which the tests
// read back through Selected. The mode decides whether a new range joins the old ones, replaces
// them or is refused.
constexpr sys_days July(unsigned d) { return sys_days{year{1996} / 7 / d}; }
constexpr sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / m / d}; }
using Runs = std::vector<DayRange>;

class SelectionTest : public ::testing::Test {
protected:
    // July 1 is the day just before the minimum and December 21 the day just past the maximum;
    // several tests use them as days that cannot be taken.
    SelectionTest() { State.SetBounds(July(2), Day(1996, 12, 20)); }

    Runs Selected() const { return State.Selection().Runs(); }
    // A drag from day to toDay; ctrlAtPress and ctrlAtRelease are Ctrl held then.
    StateChanges Drag(sys_days day, sys_days toDay, bool ctrlAtRelease = false, bool ctrlAtPress = false)
    {
        // Ctrl at the press goes to StartDrag, which settles there whether the drag removes; Ctrl
        // at the release goes to FinishDrag and asks for adding. A click is a drag whose two days
        // are equal.
        State.StartDrag(day, ctrlAtPress);
        State.FollowDrag(toDay);
        return State.FinishDrag(ctrlAtRelease);
    }

    StripState State{July(3)};
};

TEST_F(SelectionTest, RangesFromCodeAreTurnedRoundMergedAndHeldToTheBounds)
{
    // July 9 to 7 is turned round to 7 to 9 and joins 8 to 12; July 13 is next to that run and
    // joins too. The fourth range is cut at December 20, and the fifth ends before the minimum and
    // leaves nothing.
    const StateChanges changes = State.AssignRanges({{July(9), July(7)},
                                                     {July(8), July(12)},
                                                     {July(13), July(13)},
                                                     {Day(1996, 12, 19), Day(20000, 1, 1)},
                                                     {Day(-3, 1, 1), July(1)}});
    EXPECT_TRUE(changes.Selection);
    EXPECT_EQ(Selected(), (Runs{{July(7), July(13)}, {Day(1996, 12, 19), Day(1996, 12, 20)}}));
    EXPECT_FALSE(State.AssignRanges({{July(7), July(13)}, {Day(1996, 12, 19), Day(1996, 12, 20)}}).Selection);
    EXPECT_TRUE(State.AddRange({Day(1996, 12, 1), Day(2030, 1, 2)}).Selection);
    EXPECT_EQ(State.Selection().LastRun(), (DayRange{Day(1996, 12, 1), Day(1996, 12, 20)}));
    EXPECT_FALSE(State.AddRange({July(8), July(9)}).Selection);
    // A range with no day within the bounds is refused, whereas one already selected just reports
    // no change.
    EXPECT_TRUE(State.AddRange({Day(2030, 1, 1), Day(2030, 1, 2)}).Refused);
    EXPECT_TRUE(State.AddRange({Day(20000, 1, 1), Day(20000, 1, 1)}).Refused);
}

TEST_F(SelectionTest, NarrowedBoundsTakeTheDaysTheyLeaveOutInOneChange)
{
    State.AssignRanges({{July(2), July(6)}, {July(20), July(25)}, {Day(1996, 12, 1), Day(1996, 12, 20)}});
    StateChanges changes = State.SetBounds(July(4), Day(1996, 12, 10));
    EXPECT_TRUE(changes.Selection);
    EXPECT_EQ(Selected(), (Runs{{July(4), July(6)}, {July(20), July(25)}, {Day(1996, 12, 1), Day(1996, 12, 10)}}));
    EXPECT_FALSE(State.SetBounds(July(1), Day(1996, 12, 31)).Selection);  // widened: nothing comes back
    changes = State.SetMinimum(Day(1996, 11, 1));
    EXPECT_TRUE(changes.Selection);
    EXPECT_TRUE(changes.Minimum);
    EXPECT_EQ(Selected(), (Runs{{Day(1996, 12, 1), Day(1996, 12, 10)}}));
    EXPECT_TRUE(State.SetMaximum(Day(1996, 11, 5)).Selection);
    EXPECT_TRUE(State.Selection().Empty());
}

TEST_F(SelectionTest, RemovingTakesDaysAndDeleteTakesTheRunOfADay)
{
    State.AssignRanges({{July(2), July(10)}, {July(20), July(25)}});
    // Turned round to July 4 to 5, the range splits July 2 to 10 in two.
    EXPECT_TRUE(State.RemoveRange({July(5), July(4)}).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(2), July(3)}, {July(6), July(10)}, {July(20), July(25)}}));
    // The day names the whole run: July 6 to 10 goes, so the second call finds no run at July 7.
    EXPECT_TRUE(State.RemoveRunAt(July(7)).Selection);
    EXPECT_FALSE(State.RemoveRunAt(July(7)).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(2), July(3)}, {July(20), July(25)}}));
    EXPECT_TRUE(State.ClearSelection().Selection);
    EXPECT_FALSE(State.ClearSelection().Selection);
}

TEST_F(SelectionTest, TheModesRuleCodeAndGestures)
{
    State.SetMode(SelectionMode::Single);
    State.AssignRanges({{July(2), July(3)}, {July(9), July(8)}, {Day(2000, 1, 1), Day(2000, 1, 2)}});
    EXPECT_EQ(Selected(), (Runs{{July(8), July(9)}}));  // the last one the bounds hold
    State.AddRange({July(20), July(21)});
    EXPECT_EQ(Selected(), (Runs{{July(20), July(21)}}));
    Drag(July(12), July(14), true);  // Ctrl has no effect
    EXPECT_EQ(Selected(), (Runs{{July(12), July(14)}}));
    Drag(July(13), July(13), true, true);  // not even on a selected day
    EXPECT_EQ(Selected(), (Runs{{July(13), July(13)}}));
    // The drag left the focus on July 13, the selected day; in Single mode the toggle does not
    // take it out.
    State.ToggleFocus();
    EXPECT_EQ(Selected(), (Runs{{July(13), July(13)}}));

    State.SetMode(SelectionMode::None);
    EXPECT_TRUE(State.AddRange({July(1), July(1)}).Refused);
    EXPECT_TRUE(State.StartDrag(July(5)).Refused);
    EXPECT_FALSE(State.Dragging());
    EXPECT_TRUE(State.ToggleDay(July(5)).Refused);
    EXPECT_FALSE(State.CommitOrSelectFocus(false).Selection);
    EXPECT_TRUE(State.Selection().Empty());
}

TEST_F(SelectionTest, ADragReplacesOrAddsWithCtrlAndMovesTheFocus)
{
    EXPECT_TRUE(Drag(July(5), July(3)).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(3), July(5)}}));
    // The focus stays on the day pressed, July 5, not on the day where the drag ended.
    EXPECT_EQ(State.Focus(), July(5));
    Drag(July(10), July(11), true);
    Drag(July(6), July(6), true);  // touches the first run
    EXPECT_EQ(Selected(), (Runs{{July(3), July(6)}, {July(10), July(11)}}));
    Drag(July(20), July(20));
    EXPECT_EQ(Selected(), (Runs{{July(20), July(20)}}));
    EXPECT_FALSE(State.Dragging());
    EXPECT_EQ(State.Pending(), std::nullopt);
}

TEST_F(SelectionTest, AKeyMoveDuringADragLeavesTheDrag)
{
    State.StartDrag(July(4));
    State.FollowDrag(July(6));
    // While a drag runs, a plain move does not drop its range and a shifted one does not extend
    // it.
    State.MoveFocus(DayMove::NextDay, false);
    State.MoveFocus(DayMove::NextDay, true);
    EXPECT_EQ(State.Pending(), (DayRange{July(4), July(6)}));
    State.FinishDrag(false);
    EXPECT_EQ(Selected(), (Runs{{July(4), July(6)}}));
}

TEST_F(SelectionTest, ADragShowsAndCommitsOnlyTheDaysWithinTheBoundsWhereverItStarts)
{
    const StateChanges started = State.StartDrag(July(4));
    EXPECT_TRUE(started.Pending);
    EXPECT_TRUE(started.Focus);
    EXPECT_EQ(State.FollowDrag(July(1)).Pending, true);
    // Pending keeps the range as dragged, with July 1 in it; PendingIn gives the days that the
    // bounds let through, and the commit takes those.
    EXPECT_EQ(State.Pending(), (DayRange{July(1), July(4)}));
    EXPECT_FALSE(State.PendingIn(year{1996} / 7).Has(1));
    EXPECT_TRUE(State.PendingIn(year{1996} / 7).Has(2));
    EXPECT_EQ(State.FollowDrag(July(1)), StateChanges{});
    State.FinishDrag(false);
    EXPECT_EQ(Selected(), (Runs{{July(2), July(4)}}));
    EXPECT_EQ(State.FollowDrag(July(9)), StateChanges{});  // no drag
    EXPECT_EQ(State.FinishDrag(false), StateChanges{});

    // Started before the minimum: the focus goes to the bound.
    EXPECT_FALSE(State.WithinBounds(July(1)));
    EXPECT_TRUE(State.StartDrag(July(1)).Pending);
    EXPECT_EQ(State.Focus(), July(2));
    State.FollowDrag(July(5));
    EXPECT_FALSE(State.PendingIn(year{1996} / 7).Has(1));
    EXPECT_TRUE(State.FinishDrag(false).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(2), July(5)}}));
    // Wholly outside, it takes nothing and leaves the selection.
    EXPECT_FALSE(Drag(Day(1996, 12, 21), Day(1996, 12, 31)).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(2), July(5)}}));
}

TEST_F(SelectionTest, CtrlAtThePressOnASelectedDayRemovesElseAddsAndAtTheReleaseOnlyAdds)
{
    State.AssignRanges({{July(5), July(15)}});
    // July 8 is selected at the press, so the drag removes and splits the run around July 8 to 10.
    Drag(July(8), July(10), false, true);
    EXPECT_EQ(Selected(), (Runs{{July(5), July(7)}, {July(11), July(15)}}));
    Drag(July(12), July(12), true, true);  // a click, Ctrl still held at the release
    EXPECT_EQ(Selected(), (Runs{{July(5), July(7)}, {July(11), July(11)}, {July(13), July(15)}}));
    // Started on a selected day, a removing drag takes out every day it covers.
    Drag(July(13), July(3), false, true);
    // Of July 3 to 13, the days 5 to 7, 11 and 13 were selected and go; the others are not added.
    EXPECT_EQ(Selected(), (Runs{{July(14), July(15)}}));
    // On a day not selected Ctrl adds, whether it is held to the release or not.
    Drag(July(20), July(21), false, true);
    Drag(July(16), July(17), true, false);
    EXPECT_EQ(Selected(), (Runs{{July(14), July(17)}, {July(20), July(21)}}));
    // Ctrl that comes only at the release adds, even over selected days.
    Drag(July(21), July(23), true, false);
    EXPECT_EQ(Selected(), (Runs{{July(14), July(17)}, {July(20), July(23)}}));
    Drag(July(15), July(16));
    EXPECT_EQ(Selected(), (Runs{{July(15), July(16)}}));

    // July 15 is selected here, so the press alone marks the drag as removing, before FollowDrag
    // gives it a second day.
    State.StartDrag(July(15), true);
    EXPECT_TRUE(State.PendingRemoves());
    State.CancelPending();
    EXPECT_FALSE(State.PendingRemoves());
}

TEST_F(SelectionTest, CtrlSpaceTogglesTheFocusDay)
{
    State.SetFocus(July(9));
    EXPECT_TRUE(State.ToggleFocus().Selection);
    EXPECT_EQ(Selected(), (Runs{{July(9), July(9)}}));
    EXPECT_TRUE(State.ToggleFocus().Selection);
    EXPECT_TRUE(State.Selection().Empty());
    EXPECT_EQ(State.SelectedDayCount(), 0);
}

TEST_F(SelectionTest, ACommitTakesTheBoundsAsTheyAreThen)
{
    State.StartDrag(July(3));
    State.FollowDrag(July(12));
    // The bound moves in mid-drag and Pending stays as it was; the cut to July 10 to 12 is made at
    // the commit.
    State.SetMinimum(July(10));
    EXPECT_EQ(State.Pending(), (DayRange{July(3), July(12)}));
    EXPECT_TRUE(State.PendingIn(year{1996} / 7).Has(10));
    EXPECT_FALSE(State.PendingIn(year{1996} / 7).Has(9));
    State.FinishDrag(false);
    EXPECT_EQ(Selected(), (Runs{{July(10), July(12)}}));

    // Wholly outside the bounds at the commit: nothing is taken, though the drag went on
    // after the bounds moved.
    State.StartDrag(July(15));
    State.FollowDrag(July(16));
    // With the bounds now July 10 to 14, the drag lies wholly outside. Pending is still reported,
    // since the range ends, but the old selection is kept, not replaced by an empty one.
    State.SetMaximum(July(14));
    State.FollowDrag(July(17));
    const StateChanges changes = State.FinishDrag(false);
    EXPECT_TRUE(changes.Pending);
    EXPECT_FALSE(changes.Selection);
    EXPECT_EQ(Selected(), (Runs{{July(10), July(12)}}));
}

TEST_F(SelectionTest, APendingRangeIsCommittedByKeyOrDropped)
{
    EXPECT_EQ(State.CancelPending(), StateChanges{});  // nothing to drop
    State.MoveFocus(DayMove::NextDay, true);
    State.MoveFocus(DayMove::NextDay, true);
    EXPECT_EQ(State.CancelPending().Pending, true);
    // With nothing pending, CommitPending changes nothing, while CommitOrSelectFocus falls back to
    // the focus day.
    EXPECT_FALSE(State.CommitPending(false).Any());

    // CancelPending left the focus on July 5, where two moves from July 3 had taken it, so the new
    // range begins there.
    State.MoveFocus(DayMove::NextDay, true);
    const StateChanges committed = State.CommitOrSelectFocus(false);
    EXPECT_TRUE(committed.Selection);
    EXPECT_TRUE(committed.Pending);
    EXPECT_EQ(Selected(), (Runs{{July(5), July(6)}}));
    State.MoveFocus(DayMove::LastDay, false);
    // July 31 is the focus day and nothing is pending: true adds it to the selection, and false
    // below replaces the selection with it.
    State.CommitOrSelectFocus(true);
    EXPECT_EQ(Selected(), (Runs{{July(5), July(6)}, {July(31), July(31)}}));
    State.CommitOrSelectFocus(false);
    EXPECT_EQ(Selected(), (Runs{{July(31), July(31)}}));
}

TEST_F(SelectionTest, AToggleRemovesASelectedDayOrAddsOneWithinTheBounds)
{
    State.AssignRanges({{July(5), July(9)}});
    EXPECT_TRUE(State.ToggleDay(July(7)).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(5), July(6)}, {July(8), July(9)}}));
    EXPECT_TRUE(State.ToggleDay(July(7)).Selection);
    EXPECT_EQ(Selected(), (Runs{{July(5), July(9)}}));
    EXPECT_TRUE(State.ToggleDay(July(1)).Refused);
    EXPECT_EQ(State.Selection().DayCount(), 5);
}

TEST_F(SelectionTest, TheMonthsDaysComeFromTheRuns)
{
    // The fixture's minimum, July 2, would cut the first range, which begins in June.
    State.SetMinimum(Day(1996, 1, 1));
    State.AssignRanges({{Day(1996, 6, 28), July(2)}, {July(31), Day(1996, 8, 3)}});
    // Both runs cross a month's edge: July gets days 1, 2 and 31 of them, and August days 1 to 3.
    const DayMask july = State.SelectedIn(year{1996} / 7);
    EXPECT_TRUE(july.Has(1));
    EXPECT_TRUE(july.Has(2));
    EXPECT_FALSE(july.Has(3));
    EXPECT_TRUE(july.Has(31));
    EXPECT_TRUE(State.SelectedIn(year{1996} / 8).Has(3));
}

}  // namespace
