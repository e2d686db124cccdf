// SPDX-License-Identifier: MIT
// Presses on the arrow buttons: what counts as a hit, which buttons step, the immediate
// repaints, and what a press goes on to after an arrow.

#include <gtest/gtest.h>

#include <string>

#include "tests/calstrip/StripFixture.h"

namespace {

// July 1996 on show, with a month of room on either side.
class ArrowPress : public DemoStripFixture {
protected:
    // Presses and releases at (x, y); the paints made before the press returned.
    int Click(int x, int y, TMouseButton button = mbLeft, TShiftState shift = ssLeft)
    {
        // The count is read again before the release, so only paints made inside the press itself
        // are included; one that waited for the message queue would be missed.
        int paints = Paints();
        Host.Press(button, shift, x, y);
        int made = Paints() - paints;
        Host.Release(button, 0, x, y);
        return made;
    }
};

struct HitCase {
    const char* name;
    int x;
    int y;
    // CurrentDate after the click. 7/3/96 is the date the fixture starts with, so it also marks a
    // miss.
    const char* expected;
};

// The demonstration strip is 624 wide: the buttons are (6, 4, 22, 20) and (604, 4, 620, 20).
const HitCase hitCases[] = {
    {"BackLeftBorder", 6, 12, "6/1/96"},      {"BackRightBorder", 22, 12, "6/1/96"},
    {"BackTopBorder", 14, 4, "6/1/96"},       {"BackBottomBorder", 14, 20, "6/1/96"},
    {"BackTopLeftCorner", 6, 4, "6/1/96"},    {"BackBottomRightCorner", 22, 20, "6/1/96"},
    {"BackMissLeft", 5, 12, "7/3/96"},        {"BackMissRight", 23, 12, "7/3/96"},
    {"BackMissAbove", 14, 3, "7/3/96"},       {"BackMissBelow", 14, 21, "7/3/96"},
    {"ForwardLeftBorder", 604, 12, "8/1/96"}, {"ForwardRightBorder", 620, 12, "8/1/96"},
    {"ForwardTopBorder", 612, 4, "8/1/96"},   {"ForwardBottomBorder", 612, 20, "8/1/96"},
    {"ForwardMissLeft", 603, 12, "7/3/96"},   {"ForwardMissRight", 621, 12, "7/3/96"},
    {"ForwardMissBelow", 612, 21, "7/3/96"},  {"CaptionMiss", 312, 12, "7/3/96"},
};

class ArrowHit : public ArrowPress, public ::testing::WithParamInterface<HitCase> { };

// All four borders belong to a button, the right and bottom ones included: x = 6 and x = 22 hit
// the back button, 5 and 23 miss it.
TEST_P(ArrowHit, StepsAndRepaintsOnlyOnAHit)
{
    const HitCase& c = GetParam();
    const bool hit = std::string(c.expected) != "7/3/96";
    int invalidates = Invalidates();

    EXPECT_EQ(Click(c.x, c.y), hit ? 1 : 0);

    EXPECT_EQ(Strip.CurrentDate(), c.expected);
    if (!hit) {
        // A miss must not even queue a repaint for later, which the paint count alone would not
        // show.
        EXPECT_EQ(Invalidates(), invalidates);
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Borders, ArrowHit, ::testing::ValuesIn(hitCases),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

struct ButtonCase {
    const char* name;
    TMouseButton button;
    TShiftState shift;
};

const ButtonCase buttonCases[] = {
    {"Left", mbLeft, ssLeft},
    {"Right", mbRight, ssRight},
    {"Middle", mbMiddle, ssMiddle},
    {"DoubleClick", mbLeft, ssLeft | ssDouble},
    {"WithShiftAndCtrl", mbLeft, ssLeft | ssShift | ssCtrl},
};

class AnyButton : public ArrowPress, public ::testing::WithParamInterface<ButtonCase> { };

// Any button steps, whatever the shift state. Back and then forward ends on 7/1/96, not 7/3/96,
// because a step lands on the first of the month.
TEST_P(AnyButton, StepsTheMonth)
{
    const ButtonCase& c = GetParam();
    EXPECT_EQ(Click(14, 12, c.button, c.shift), 1);
    EXPECT_EQ(Strip.CurrentDate(), "6/1/96");
    EXPECT_EQ(Click(612, 12, c.button, c.shift), 1);
    EXPECT_EQ(Strip.CurrentDate(), "7/1/96");
}

INSTANTIATE_TEST_SUITE_P(Buttons, AnyButton, ::testing::ValuesIn(buttonCases),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(ArrowPress, RaisesOnMouseDownAfterTheStepWithItsOwnArguments)
{
    std::string dateSeen;
    TObject* sender = nullptr;
    TMouseButton button = mbLeft;
    TShiftState shift = 0;
    int x = 0, y = 0;
    // The handler reads CurrentDate while the event runs, so finding 6/1/96 proves that the step
    // came first. The sender, button, shift state and position start with other values than those
    // expected, so a handler that was never called would fail the checks.
    Strip.SetOnMouseDown(TMouseEvent([&](TObject* s, TMouseButton b, TShiftState sh, int px, int py) {
        dateSeen = Strip.CurrentDate().str();
        sender = s;
        button = b;
        shift = sh;
        x = px;
        y = py;
    }));

    Host.Press(mbRight, ssRight | ssCtrl, 14, 12);

    EXPECT_EQ(dateSeen, "6/1/96");
    EXPECT_EQ(sender, &Strip);
    EXPECT_EQ(button, mbRight);
    EXPECT_EQ(shift, ssRight | ssCtrl);
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 12);
}

using NewStripArrow = StripFixture;

TEST_F(NewStripArrow, StaysInTodaysMonthButRepaints)
{
    // Drains the waiting paints first, so that the counts below belong to the presses.
    Strip.Invalidate();
    ASSERT_TRUE(Host.ProcessUntilIdle());
    const std::string today = Strip.CurrentDate().str();
    for (bool back : {true, false}) {
        TRect box = back ? Strip.PrevButtonRect() : Strip.NextButtonRect();
        int paints = Paints();
        Host.Press(mbLeft, ssLeft, box.Left + 2, box.Top + 2);
        // Both steps are refused and the text stays as it was, yet each press paints once: the
        // immediate repaint follows the hit, not a change of date.
        EXPECT_EQ(Paints(), paints + 1);
        Host.Release(mbLeft, 0, box.Left + 2, box.Top + 2);
        EXPECT_EQ(Strip.CurrentDate(), today);
        EXPECT_EQ(Strip.MonthCaption(), "July 1996");
    }
}

// In a strip 30 wide the buttons (6, 4, 22, 20) and (10, 4, 26, 20) overlap.
class NarrowStrip : public StripFixture {
protected:
    NarrowStrip()
    {
        Strip.SetDateSlots(2);
        Strip.SetWidth(30);
        Strip.SetCurrentDate("7/3/96");
        Strip.SetStartDate("7/1/96");
        // The end equals the current date, so a forward step from 7/3/96 is refused while a back
        // step past the start of 7/1/96 is allowed. This makes the order of the two steps visible.
        Strip.SetEndDate("7/3/96");
        ProcessPending();
    }
};

TEST_F(NarrowStrip, APressInTheOverlapStepsBackThenForward)
{
    // The forward button is placed from the right edge, so any other width would make the
    // positions below wrong.
    ASSERT_EQ(Strip.Width(), 30);
    int paints = Paints();
    // x = 15 lies in both buttons, 6 to 22 and 10 to 26. Back gives 6/1/96, which is before the
    // end, so forward then gives 7/1/96.
    Host.Press(mbLeft, ssLeft, 15, 12);
    // Forward first would be refused at the end and leave June.
    EXPECT_EQ(Strip.CurrentDate(), "7/1/96");
    // Two paints, one for each button that was hit.
    EXPECT_EQ(Paints(), paints + 2);
}

TEST_F(NarrowStrip, APressBesideTheOverlapStepsOnce)
{
    // x = 8 is left of the forward button's edge at 10, and x = 24 below is right of the back
    // button's edge at 22.
    Host.Press(mbLeft, ssLeft, 8, 12);
    Host.Release(mbLeft, 0, 8, 12);
    EXPECT_EQ(Strip.CurrentDate(), "6/1/96");
    Host.Press(mbLeft, ssLeft, 24, 12);
    Host.Release(mbLeft, 0, 24, 12);
    EXPECT_EQ(Strip.CurrentDate(), "7/1/96");
}

TEST_F(ArrowPress, APressOnAnArrowStartsNoDragInAStrip70High)
{
    // y = 20 is the button's bottom border, the lowest point that still hits.
    Host.Press(mbLeft, ssLeft, 14, 20);
    EXPECT_FALSE(Strip.Dragging());
}

TEST_F(ArrowPress, APressOnAnArrowBelowTheCaptionBandAlsoStartsADrag)
{
    // In a strip this low the area where drags start reaches up into the buttons, so one press
    // does both: it steps the month and then starts a drag.
    Strip.SetHeight(30);
    ProcessPending();
    Host.Press(mbLeft, ssLeft, 14, 15);
    EXPECT_EQ(Strip.CurrentDate(), "6/1/96");
    EXPECT_TRUE(Strip.Dragging());
    // The rectangle starts with no width at the pressed x. Its top and bottom, 21 and 28, do not
    // come from the pointer, which was at y = 15.
    EXPECT_EQ(Strip.DragRect(), (TRect{14, 21, 14, 28}));
}

}  // namespace
