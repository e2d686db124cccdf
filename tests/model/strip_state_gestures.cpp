// SPDX-License-Identifier: MIT
// The Qt faces' gestures past the month on show: a drag held past the strip's end steps the
// month within the bounds and takes its end along, and an extension with Shift starts from
// the pending range's start or else from the first day of the last committed gesture.

#include <gtest/gtest.h>

#include "calstrip/model/StripState.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

constexpr sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / m / d}; }

class GestureTest : public ::testing::Test {
protected:
    GestureTest() { State.SetBounds(Day(2026, 6, 10), Day(2026, 9, 20)); }

    StripState State{Day(2026, 7, 27)};
};

TEST_F(GestureTest, ADragStepsTheMonthAndItsEndGoesToTheMonthsEndUpToTheBound)
{
    EXPECT_TRUE(State.StepDrag(Arrow::Next).Refused) << "no drag";
    State.StartDrag(Day(2026, 7, 27));
    StateChanges changes = State.StepDrag(Arrow::Next);
    EXPECT_TRUE(changes.Page && changes.Pending);
    EXPECT_EQ(State.Pending(), (DayRange{Day(2026, 7, 27), Day(2026, 8, 31)}));
    State.StepDrag(Arrow::Next);
    EXPECT_EQ(State.Pending(), (DayRange{Day(2026, 7, 27), Day(2026, 9, 20)}));
    EXPECT_TRUE(State.StepDrag(Arrow::Next).Refused) << "past the maximum's month";

    for (int step = 0; step < 3; ++step)
        State.StepDrag(Arrow::Previous);
    EXPECT_EQ(State.Page(), year{2026} / June);
    EXPECT_EQ(State.Pending(), (DayRange{Day(2026, 6, 10), Day(2026, 7, 27)}));
    EXPECT_TRUE(State.StepDrag(Arrow::Previous).Refused);
    State.FinishDrag(false);
    EXPECT_EQ(State.Selection().Runs(), std::vector<DayRange>({{Day(2026, 6, 10), Day(2026, 7, 27)}}));
}

TEST_F(GestureTest, AnExtensionStartsFromThePendingRangeOrTheLastGesturesFirstDay)
{
    EXPECT_EQ(State.ExtensionAnchor(), std::nullopt);
    EXPECT_EQ(State.ExtensionTo(Day(2026, 7, 5)), DayRange::Of(Day(2026, 7, 5)));

    // A drag made backwards started on its later day.
    State.StartDrag(Day(2026, 7, 14));
    State.FollowDrag(Day(2026, 7, 10));
    State.FinishDrag(false);
    EXPECT_EQ(State.ExtensionAnchor(), Day(2026, 7, 14));
    State.StartExtendingDrag(Day(2026, 8, 3));
    EXPECT_EQ(State.Focus(), Day(2026, 8, 3));
    State.FinishDrag(false);
    EXPECT_EQ(State.Selection().Runs(), std::vector<DayRange>({{Day(2026, 7, 14), Day(2026, 8, 3)}}));
    EXPECT_EQ(State.ExtensionAnchor(), Day(2026, 7, 14)) << "an extension keeps its anchor";

    // A pending range from the keys gives its start; Space on a day makes that day the anchor.
    State.MoveFocus(DayMove::NextDay, true);
    EXPECT_EQ(State.ExtensionAnchor(), Day(2026, 8, 3));
    State.CancelPending();
    State.CommitOrSelectFocus(false);
    EXPECT_EQ(State.ExtensionAnchor(), Day(2026, 8, 4));
    EXPECT_EQ(State.ExtensionTo(Day(2026, 7, 30)), (DayRange{Day(2026, 7, 30), Day(2026, 8, 4)}));
    EXPECT_TRUE(State.StartExtendingDrag(Day(2026, 6, 1)).Refused) << "outside the bounds";
}

// An extension replaces the selection, or adds to it with Ctrl at the press (or the
// release); it never removes, even after a gesture that did.
TEST_F(GestureTest, AnExtensionReplacesOrAddsAndNeverRemoves)
{
    State.AddRange({Day(2026, 7, 1), Day(2026, 7, 20)});
    State.StartDrag(Day(2026, 7, 10), true);
    State.FinishDrag(true);
    EXPECT_EQ(State.Selection().Runs(),
              std::vector<DayRange>({{Day(2026, 7, 1), Day(2026, 7, 9)}, {Day(2026, 7, 11), Day(2026, 7, 20)}}));

    State.StartExtendingDrag(Day(2026, 7, 12), true);
    State.FinishDrag(false);
    EXPECT_EQ(State.Selection().Runs(), std::vector<DayRange>({{Day(2026, 7, 1), Day(2026, 7, 20)}}))
        << "Ctrl at the press adds the days from the anchor";

    State.StartExtendingDrag(Day(2026, 7, 14));
    State.FinishDrag(false);
    EXPECT_EQ(State.Selection().Runs(), std::vector<DayRange>({{Day(2026, 7, 10), Day(2026, 7, 14)}}))
        << "without Ctrl it replaces";
}

}  // namespace
