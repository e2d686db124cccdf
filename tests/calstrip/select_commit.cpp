// SPDX-License-Identifier: MIT
// Selecting a range by dragging: where a drag starts, how the release snaps it to whole
// slots, what Ctrl at the release changes, and what OnMouseUp sees.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/calstrip/SelectionFixture.h"

namespace {

// Drives the strip with presses, moves and releases and checks the drag rectangle, the selection
// rectangle, the two date lists and the painted band. A press fixes the anchor, moves shift the
// other edge, and the release widens both to whole slots, fills the lists and then lets OnMouseUp
// run. A slot is (x - 2) / 20 + 1 in whole numbers, so x = 65 is slot 4 and x = 130 is slot 7.
struct DragCase {
    const char* name;
    int pressX;
    int moveX;
    TRect dragRect;  // after the commit
};

// Width 624, 31 slots of 20 pixels from x = 2; the selection band runs from y 48 to 68.
const DragCase workedExample[] = {
    {"Rightwards", 65, 130, {62, 48, 142, 68}},
    {"Leftwards", 130, 65, {142, 48, 62, 68}},
};

class WorkedExample : public SelectionFixture, public ::testing::WithParamInterface<DragCase> { };

// Only DragRect keeps the direction. Dragged leftwards, the anchor's slot 7 gives its outer edge
// 142 as Left and slot 4 gives 62 as Right, so Left exceeds Right; SelRect is put in order and is
// one pixel shorter at top and bottom.
TEST_P(WorkedExample, SelectsTheFourthToTheSeventh)
{
    const DragCase& c = GetParam();
    Host.Press(mbLeft, ssLeft, c.pressX, 40);
    EXPECT_TRUE(Strip.Dragging());
    EXPECT_EQ(Strip.DragRect(), (TRect{c.pressX, 48, c.pressX, 68}));
    Host.Move(ssLeft, c.moveX, 40);
    EXPECT_EQ(Strip.DragRect(), (TRect{c.pressX, 48, c.moveX, 68}));
    Host.Release(mbLeft, 0, c.moveX, 40);

    EXPECT_FALSE(Strip.Dragging());
    EXPECT_EQ(Strip.DragRect(), c.dragRect);
    EXPECT_EQ(Strip.SelRect(), (TRect{62, 49, 142, 67}));
    EXPECT_EQ(Starts(), Strings{"7/4/1996"});
    EXPECT_EQ(Ends(), Strings{"7/7/1996"});

    const std::uint32_t selected = ColorToPixel(Strip.SelectedColor());
    const std::uint32_t background = ColorToPixel(Strip.Color());
    // The samples keep at least three columns away from the boundaries at 62 and 142, where a tick
    // mark and its cleared margins would hide the fill.
    EXPECT_EQ(Pixel(65, BandY), selected);
    EXPECT_EQ(Pixel(138, BandY), selected);
    EXPECT_EQ(Pixel(58, BandY), background);
    EXPECT_EQ(Pixel(146, BandY), background);
}

INSTANTIATE_TEST_SUITE_P(BothWays, WorkedExample, ::testing::ValuesIn(workedExample),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

struct ClickCase {
    int x;
    const char* day;
    TRect selRect;
};

// A slot owns its left edge but not its right one: (21 - 2) / 20 is 0, day 1, while (22 - 2) / 20
// is 1, day 2.
const ClickCase clickCases[] = {
    {2, "7/1/1996", {2, 49, 22, 67}},   {21, "7/1/1996", {2, 49, 22, 67}},      {22, "7/2/1996", {22, 49, 42, 67}},
    {65, "7/4/1996", {62, 49, 82, 67}}, {621, "7/31/1996", {602, 49, 622, 67}},
};

class Click : public SelectionFixture, public ::testing::WithParamInterface<ClickCase> { };

TEST_P(Click, SelectsTheSlotUnderThePress)
{
    const ClickCase& c = GetParam();
    Host.Press(mbLeft, ssLeft, c.x, 40);
    Host.Release(mbLeft, 0, c.x, 40);
    EXPECT_EQ(Starts(), Strings{c.day});
    EXPECT_EQ(Ends(), Strings{c.day});
    EXPECT_EQ(Strip.SelRect(), c.selRect);
}

INSTANTIATE_TEST_SUITE_P(Slots, Click, ::testing::ValuesIn(clickCases));

using Selection = SelectionFixture;

TEST_F(Selection, OnMouseUpSeesTheNewEntries)
{
    // The earlier range is there so that a handler called before the commit would see 7/20/1996
    // instead.
    Select("7/20/1996", "7/22/1996");
    Drag(65, 130);
    EXPECT_EQ(MouseUps, 1);
    EXPECT_EQ(StartsSeenByMouseUp, Strings{"7/4/1996"});
}

TEST_F(Selection, WithoutCtrlANewRangeReplacesTheEarlierOnes)
{
    Drag(65, 130);
    Drag(200, 260);
    EXPECT_EQ(Starts(), Strings{"7/10/1996"});
    EXPECT_EQ(Ends(), Strings{"7/13/1996"});
    EXPECT_EQ(Pixel(100, BandY), ColorToPixel(Strip.Color()));
    EXPECT_EQ(Pixel(230, BandY), ColorToPixel(Strip.SelectedColor()));
}

TEST_F(Selection, CtrlAtTheReleaseAddsTheRange)
{
    Drag(65, 130);
    Drag(200, 260, ssCtrl);
    EXPECT_EQ(Starts(), (Strings{"7/4/1996", "7/10/1996"}));
    EXPECT_EQ(Ends(), (Strings{"7/7/1996", "7/13/1996"}));
    EXPECT_EQ(Pixel(100, BandY), ColorToPixel(Strip.SelectedColor()));
    EXPECT_EQ(Pixel(230, BandY), ColorToPixel(Strip.SelectedColor()));
}

// The two halves hold Ctrl at opposite ends. Down for the press and the move but up at the
// release, it does not save 7/4/1996; down only at the release, it adds slots 20 and 21.
TEST_F(Selection, CtrlCountsAtTheReleaseNotAtThePress)
{
    Drag(65, 130);
    Host.Press(mbLeft, ssLeft | ssCtrl, 200, 40);
    Host.Move(ssLeft | ssCtrl, 260, 40);
    Host.Release(mbLeft, 0, 260, 40);
    EXPECT_EQ(Starts(), Strings{"7/10/1996"});

    Host.Press(mbLeft, ssLeft, 400, 40);
    Host.Move(ssLeft, 420, 40);
    Host.Release(mbLeft, ssCtrl, 420, 40);
    EXPECT_EQ(Starts(), (Strings{"7/10/1996", "7/20/1996"}));
    EXPECT_EQ(Ends(), (Strings{"7/13/1996", "7/21/1996"}));
}

struct PressCase {
    const char* name;
    int x;
    int y;
    bool drags;
};

// H div 3 is 23: a drag starts below y = 23, from x = 2 to x = 622.
const PressCase pressCases[] = {
    {"LeftFrame", 0, 40, false},      {"LeftFrameLine", 1, 40, false},
    {"RightFrame", 623, 40, false},   {"TopOfTheDayBand", 100, 23, false},
    {"CaptionBand", 100, 10, false},  {"FirstColumn", 2, 40, true},
    {"LastColumn", 622, 40, true},    {"JustBelowTheCaptionBand", 100, 24, true},
    {"SelectionBand", 100, 69, true},
};

class PressStart : public SelectionFixture, public ::testing::WithParamInterface<PressCase> { };

TEST_P(PressStart, StartsADragOnlyBetweenTheFrameLinesBelowTheCaptionBand)
{
    const PressCase& c = GetParam();
    Select("7/20/1996", "7/22/1996");
    Host.Press(mbLeft, ssLeft, c.x, c.y);
    EXPECT_EQ(Strip.Dragging(), c.drags);
    // DragRect takes the pressed x even where no drag starts, so Dragging, not the rectangle,
    // tells whether a drag is under way.
    EXPECT_EQ(Strip.DragRect(), (TRect{c.x, 48, c.x, 68}));
    Host.Move(ssLeft, 300, c.y);
    Host.Release(mbLeft, 0, 300, c.y);
    EXPECT_EQ(MouseUps, 1);
    EXPECT_FALSE(Strip.Dragging());
    EXPECT_EQ(Starts() == Strings{"7/20/1996"}, !c.drags);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressStart, ::testing::ValuesIn(pressCases),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(Selection, TheMovingEdgeStaysBetweenTheFrameLines)
{
    Host.Press(mbLeft, ssLeft, 300, 40);
    Host.Move(ssLeft, -50, 40);
    EXPECT_EQ(Strip.DragRect().Right, 2);
    Host.Move(ssLeft, 5000, 40);
    EXPECT_EQ(Strip.DragRect().Right, 622);
    Host.Move(ssLeft, 1, 40);
    EXPECT_EQ(Strip.DragRect().Right, 2);
    // A left-button release outside the strip still arrives, and its y does not matter: x = -50 is
    // held at 2, slot 1, and the anchor 300 is in slot 15.
    Host.Release(mbLeft, 0, -50, 90);
    EXPECT_EQ(Starts(), Strings{"7/1/1996"});
    EXPECT_EQ(Ends(), Strings{"7/15/1996"});
    EXPECT_EQ(MouseUps, 1);
}

// A press during a drag moves the anchor wherever it lands and draws nothing, so the old band
// stays on screen for the moment. The right button's release commits slots 15 to 20; the left
// button's later release still reaches OnMouseUp but finds no drag to commit.
TEST_F(Selection, ASecondPressRestartsTheBandFromItsX)
{
    Host.Press(mbLeft, ssLeft, 65, 40);
    Host.Move(ssLeft, 130, 40);
    const std::vector<std::uint32_t> withBand(Host.Surface().Data(), Host.Surface().Data() + 624 * 70);

    // In the caption band, which would start no drag of its own.
    Host.Press(mbRight, ssLeft | ssRight, 300, 10);
    EXPECT_TRUE(Strip.Dragging());
    EXPECT_EQ(Strip.DragRect(), (TRect{300, 48, 300, 68}));
    EXPECT_TRUE(std::equal(withBand.begin(), withBand.end(), Host.Surface().Data()));

    Host.Move(ssLeft | ssRight, 400, 40);
    Host.Release(mbRight, ssLeft, 400, 40);
    EXPECT_EQ(Starts(), Strings{"7/15/1996"});
    EXPECT_EQ(Ends(), Strings{"7/20/1996"});
    EXPECT_EQ(Pixel(100, BandY), ColorToPixel(Strip.Color()));

    Host.Release(mbLeft, 0, 400, 40);
    EXPECT_EQ(MouseUps, 2);
    EXPECT_EQ(Starts(), Strings{"7/15/1996"});
}

// With only the right button down, a release outside the strip does not arrive, unlike the left
// button's, so the drag stays open. A move with no button held extends it, and the middle button's
// release commits it from the old anchor: slot 4 to slot 10.
TEST_F(Selection, ADragWhoseReleaseWasMissedGoesOn)
{
    Host.Press(mbRight, ssRight, 65, 40);
    Host.Move(ssRight, 130, 40);
    Host.Release(mbRight, 0, -10, 40);
    EXPECT_TRUE(Strip.Dragging());
    EXPECT_EQ(MouseUps, 0);

    Host.Move(0, 200, 40);
    EXPECT_EQ(Strip.DragRect().Right, 200);
    Host.Release(mbMiddle, 0, 200, 40);
    EXPECT_FALSE(Strip.Dragging());
    EXPECT_EQ(Starts(), Strings{"7/4/1996"});
    EXPECT_EQ(Ends(), Strings{"7/10/1996"});
    EXPECT_EQ(MouseUps, 1);
}

// 20 pixels over 31 slots leave a slot width of 0 in whole numbers, so no x can be turned into a
// day. The drag still starts and ends and OnMouseUp runs, but lists and picture stay as they were.
TEST_F(Selection, AStripNarrowerThanItsSlotsCommitsNothing)
{
    Select("7/20/1996", "7/22/1996");
    Strip.SetWidth(20);
    const TSurface before = Host.Surface();

    Host.Press(mbLeft, ssLeft, 5, 40);
    ASSERT_TRUE(Strip.Dragging());
    Host.Move(ssLeft, 15, 40);
    Host.Release(mbLeft, 0, 15, 40);

    EXPECT_FALSE(Strip.Dragging());
    EXPECT_EQ(MouseUps, 1);
    EXPECT_EQ(Starts(), Strings{"7/20/1996"});
    EXPECT_EQ(Ends(), Strings{"7/22/1996"});
    EXPECT_TRUE(std::equal(before.Data(), before.Data() + 20 * 70, Host.Surface().Data()));
}

}  // namespace
