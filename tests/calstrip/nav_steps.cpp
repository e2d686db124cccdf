// SPDX-License-Identifier: MIT
// Month steps by the arrow buttons: the bounds, the turn of the year, empty texts and the
// errors that block a step.

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/SysUtils.h"
#include "tests/calstrip/StripFixture.h"

namespace {

enum Arrow { Back, Forward };

class NavigationFixture : public DemoStripFixture {
protected:
    void PressArrow(Arrow arrow)
    {
        // The rectangle is asked for on every press, so the helper stays right if a test changes
        // the strip's size.
        TRect box = arrow == Back ? Strip.PrevButtonRect() : Strip.NextButtonRect();
        Host.Press(mbLeft, ssLeft, box.Left + 8, box.Top + 8);
        Host.Release(mbLeft, 0, box.Left + 8, box.Top + 8);
    }
};

struct StepCase {
    const char* name;
    const char* current;
    const char* start;
    const char* end;
    Arrow arrow;
    // May be more than the steps possible; the surplus presses are refused and must leave the date
    // alone.
    int presses;
    const char* expected;
    const char* caption;
};

// Back steps while the current date is after the start, forward while it is before the end. From
// 7/3/96 with a start of 7/1/96 one step back reaches 6/1/96, already before the start, and the
// next is refused. SeveralForward makes five steps to 12/1/96 and has its last two presses
// refused.
const StepCase stepCases[] = {
    // The bound is compared with the current date itself, not with the target month.
    {"BackPastTheStartOnce", "7/3/96", "7/1/96", "12/1/96", Back, 1, "6/1/96", "June 1996"},
    {"BackRefusedOnceBeforeTheStart", "7/3/96", "7/1/96", "12/1/96", Back, 2, "6/1/96", "June 1996"},
    {"BackRefusedAtTheStart", "7/1/96", "7/1/96", "12/1/96", Back, 1, "7/1/96", "July 1996"},
    {"ForwardPastTheEndOnce", "12/10/96", "7/1/96", "12/15/96", Forward, 1, "1/1/97", "January 1997"},
    {"ForwardOntoTheEnd", "11/1/96", "7/1/96", "12/1/96", Forward, 1, "12/1/96", "December 1996"},
    {"ForwardRefusedAtTheEnd", "11/1/96", "7/1/96", "12/1/96", Forward, 2, "12/1/96", "December 1996"},
    {"ForwardRefusedBeyondTheEnd", "12/5/96", "7/1/96", "12/1/96", Forward, 1, "12/5/96", "December 1996"},
    {"BackStillStepsBeyondTheEnd", "12/5/96", "7/1/96", "12/1/96", Back, 1, "11/1/96", "November 1996"},
    {"BackFromJanuary", "1/31/97", "7/1/96", "12/1/97", Back, 1, "12/1/96", "December 1996"},
    {"ForwardFromDecember", "12/31/96", "7/1/96", "12/1/97", Forward, 1, "1/1/97", "January 1997"},
    {"SeveralForward", "7/3/96", "7/1/96", "12/1/96", Forward, 7, "12/1/96", "December 1996"},
    // A refused step writes the date-to-text form of the date itself.
    {"RefusedStepRewritesTheText", "07/01/1996", "7/1/96", "12/1/96", Back, 1, "7/1/96", "July 1996"},
    // The text of 1 January 2000 has the two-digit year 00, which reads back as 2000.
    {"IntoTheYear2000", "12/5/99", "7/1/96", "1/1/2005", Forward, 2, "2/1/00", "February 2000"},
};

class MonthStep : public NavigationFixture, public ::testing::WithParamInterface<StepCase> { };

TEST_P(MonthStep, LandsOnTheExpectedDate)
{
    const StepCase& c = GetParam();
    Strip.SetCurrentDate(c.current);
    Strip.SetStartDate(c.start);
    Strip.SetEndDate(c.end);
    // Every press starts from the text the previous one wrote, so that text has to read back as
    // the same date.
    for (int i = 0; i < c.presses; ++i)
        PressArrow(c.arrow);
    EXPECT_EQ(Strip.CurrentDate(), c.expected);
    EXPECT_EQ(Strip.MonthCaption(), c.caption);
}

INSTANTIATE_TEST_SUITE_P(Bounds, MonthStep, ::testing::ValuesIn(stepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

using EmptyTexts = NavigationFixture;

TEST_F(EmptyTexts, AnEmptyCurrentDateStepsFromTheClocksDate)
{
    Strip.SetCurrentDate("");
    ASSERT_EQ(Strip.MonthCaption(), "Select Date");
    // The fixture's clock stands at 3 July 1996, so stepping back from an empty date gives June.
    PressArrow(Back);
    EXPECT_EQ(Strip.CurrentDate(), "6/1/96");

    // Emptied again, so that the forward step also starts from the clock's date and not from
    // 6/1/96.
    Strip.SetCurrentDate("");
    PressArrow(Forward);
    EXPECT_EQ(Strip.CurrentDate(), "8/1/96");
}

TEST_F(EmptyTexts, ARefusedStepFillsAnEmptyCurrentDateWithTheClocksDate)
{
    // The start equals the clock's date, so the date used for the empty text is not after it and
    // the step is refused.
    Strip.SetStartDate("7/3/96");
    Strip.SetCurrentDate("");
    PressArrow(Back);
    EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
    EXPECT_EQ(Strip.MonthCaption(), "July 1996");
}

TEST_F(EmptyTexts, AnEmptyBoundStandsForTheClocksDate)
{
    // CurrentDate has to be emptied first, because an empty text written to a bound takes a copy
    // of CurrentDate.
    Strip.SetCurrentDate("");
    Strip.SetStartDate("");
    Strip.SetEndDate("");
    ASSERT_TRUE(Strip.StartDate().empty());
    ASSERT_TRUE(Strip.EndDate().empty());
    Strip.SetCurrentDate("8/10/96");

    // Both bounds now count as 7/3/96. 8/10/96 is after that and steps to 7/1/96, where back is
    // refused. From there forward reaches 8/1/96, where forward is refused.
    PressArrow(Back);
    EXPECT_EQ(Strip.CurrentDate(), "7/1/96");
    PressArrow(Back);
    EXPECT_EQ(Strip.CurrentDate(), "7/1/96");
    PressArrow(Forward);
    EXPECT_EQ(Strip.CurrentDate(), "8/1/96");
    PressArrow(Forward);
    EXPECT_EQ(Strip.CurrentDate(), "8/1/96");
}

struct BlockedCase {
    const char* name;
    const char* current;
    const char* start;
    const char* end;
    Arrow arrow;
};

// Both bounds are read whichever arrow is pressed, so a bad end also blocks a step back. In the
// last case the date is still before its end, but the target month would lie in the year 10000.
const BlockedCase blockedCases[] = {
    {"UnreadableEndBlocksBack", "7/3/96", "7/1/96", "12/1/96x", Back},
    {"UnreadableEndBlocksForward", "7/3/96", "7/1/96", "12/1/96x", Forward},
    {"UnreadableStartBlocksBack", "7/3/96", "garbage", "12/1/96", Back},
    {"UnreadableStartBlocksForward", "7/3/96", "garbage", "12/1/96", Forward},
    {"ImpossibleBoundBlocksForward", "7/3/96", "6/31/96", "12/1/96", Forward},
    {"NoYearAfter9999", "12/5/9999", "7/1/96", "12/31/9999", Forward},
};

class BlockedStep : public StripFixture, public ::testing::WithParamInterface<BlockedCase> {
protected:
    // A strip low enough for a press on an arrow to start a drag as well.
    BlockedStep()
    {
        Strip.SetHeight(30);
        Strip.SetOnMouseDown(TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) { ++MouseDowns; }));
        ProcessPending();
    }
    int MouseDowns = 0;
};

TEST_P(BlockedStep, RaisesAndChangesNothing)
{
    const BlockedCase& c = GetParam();
    Strip.SetCurrentDate(c.current);
    Strip.SetStartDate(c.start);
    Strip.SetEndDate(c.end);
    // Lets the repaints requested by the writes happen now, so that an unchanged count afterwards
    // means the press painted nothing.
    ProcessPending();
    int paints = Paints();

    TRect box = c.arrow == Back ? Strip.PrevButtonRect() : Strip.NextButtonRect();
    // The error leaves the press before the step, the repaint, the OnMouseDown event and the drag,
    // so the four checks below all find the state from before.
    EXPECT_THROW(Host.Press(mbLeft, ssLeft, box.Left + 4, 15), EConvertError);

    EXPECT_EQ(Strip.CurrentDate(), c.current);
    EXPECT_EQ(Paints(), paints);
    EXPECT_EQ(MouseDowns, 0);
    EXPECT_FALSE(Strip.Dragging());
}

INSTANTIATE_TEST_SUITE_P(Errors, BlockedStep, ::testing::ValuesIn(blockedCases),
                         [](const ::testing::TestParamInfo<BlockedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
