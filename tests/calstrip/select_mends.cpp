// SPDX-License-Identifier: MIT
// A committed range holds only days the month on show has, and a commit that cannot build
// its date texts loses no earlier range.

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/SysUtils.h"
#include "tests/calstrip/SelectionFixture.h"

namespace {

struct ClipCase {
    const char* name;
    const char* current;
    int pressX;
    int moveX;
    TShiftState shift;  // at the release
    std::vector<std::string> starts;
    std::vector<std::string> ends;
    int selectedX;  // a column that shows the range, or -1
    int clearX;  // a column that shows none
};

// Slot k of 20 pixels spans x from 2 + 20 (k - 1) to 2 + 20 k; slot 31 ends at 622. The lists
// hold 7/20/1996 to 7/22/1996 (x 382 to 442) before each drag.
const ClipCase clipCases[] = {
    {"ReleaseBeyondTheRightEnd", "7/3/96", 587, 700, 0, {"7/30/1996"}, {"7/31/1996"}, 612, 400},
    {"ClickOnTheLastColumn", "7/3/96", 622, 622, 0, {}, {}, -1, 400},
    {"ClickOnTheLastColumnWithCtrl", "7/3/96", 622, 622, ssCtrl, {"7/20/1996"}, {"7/22/1996"}, 400, 612},
    {"ThirtyDayMonthBeyondTheRightEnd", "6/3/96", 587, 700, 0, {"6/30/1996"}, {"6/30/1996"}, 590, 612},
    {"ThirtyDayMonthOverItsEnd", "6/3/96", 565, 615, 0, {"6/29/1996"}, {"6/30/1996"}, 590, 612},
    {"SlotPastTheMonthsEnd", "6/3/96", 605, 605, 0, {}, {}, -1, 612},
    {"SlotPastTheMonthsEndWithCtrl", "6/3/96", 605, 605, ssCtrl, {"7/20/1996"}, {"7/22/1996"}, -1, 612},
    {"LeapFebruary", "2/10/96", 545, 615, 0, {"2/28/1996"}, {"2/29/1996"}, 575, 592},
    {"CommonFebruary", "2/10/97", 545, 615, 0, {"2/28/1997"}, {"2/28/1997"}, 555, 572},
};

class ClippedRange : public SelectionFixture, public ::testing::WithParamInterface<ClipCase> { };

TEST_P(ClippedRange, HoldsOnlyDaysTheMonthHas)
{
    const ClipCase& c = GetParam();
    Select("7/20/1996", "7/22/1996");
    Strip.SetCurrentDate(c.current);
    ProcessPending();

    Drag(c.pressX, c.moveX, c.shift);

    EXPECT_EQ(Starts(), c.starts);
    EXPECT_EQ(Ends(), c.ends);
    EXPECT_EQ(MouseUps, 1);
    if (c.selectedX >= 0) {
        EXPECT_EQ(Pixel(c.selectedX, BandY), ColorToPixel(Strip.SelectedColor()));
    }
    if (c.clearX >= 0) {
        EXPECT_EQ(Pixel(c.clearX, BandY), ColorToPixel(Strip.Color()));
    }

    // What the release painted is what a repaint of the lists shows.
    const TSurface committed = Host.Surface();
    Strip.Invalidate();
    ProcessPending();
    for (int x = 0; x < Strip.Width(); ++x)
        EXPECT_EQ(Pixel(x, BandY), committed.Pixel(x, BandY)) << "x = " << x;
}

INSTANTIATE_TEST_SUITE_P(Months, ClippedRange, ::testing::ValuesIn(clipCases),
                         [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

class FailedCommit : public SelectionFixture, public ::testing::WithParamInterface<TShiftState> { };

TEST_P(FailedCommit, KeepsTheListsAndShowsThemAgain)
{
    Strip.SelectedStartDate()->Add("7/20/1996");
    Strip.SelectedStartDate()->Add("8/2/1996");
    Strip.SelectedEndDate()->Add("7/22/1996");
    Strip.SelectedEndDate()->Add("8/5/1996");
    Strip.SetCurrentDate("");
    ProcessPending();

    Host.Press(mbLeft, ssLeft, 65, 40);
    Host.Move(ssLeft, 130, 40);
    EXPECT_THROW(Host.Release(mbLeft, GetParam(), 130, 40), EConvertError);

    EXPECT_FALSE(Strip.Dragging());
    EXPECT_EQ(Starts(), (Strings{"7/20/1996", "8/2/1996"}));
    EXPECT_EQ(Ends(), (Strings{"7/22/1996", "8/5/1996"}));
    EXPECT_TRUE(Host.PaintPending());
    EXPECT_EQ(MouseUps, 0);
}

INSTANTIATE_TEST_SUITE_P(CtrlOrNot, FailedCommit, ::testing::Values(TShiftState{0}, TShiftState{ssCtrl}));

}  // namespace
