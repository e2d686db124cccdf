// SPDX-License-Identifier: MIT
// What the model keeps right that the texts alone could not: the year of a month shown under
// a format without one, a drag's band across a repaint, texts read under replaced settings.

#include <gtest/gtest.h>

#include "tests/calstrip/paint_fixture.h"

namespace {

bool SamePixels(const TSurface& a, const TSurface& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

}  // namespace

using ModelMends = PaintFixture;

TEST_F(ModelMends, ReplacedRegionalSettingsReadTheTextsAgain)
{
    Strip.SelectedStartDate()->Add("4/7/1996");  // 7 April under m/d/yy, 4 July under d/m/yy
    Strip.SelectedEndDate()->Add("5/7/1996");
    Paint();
    for (int day = 1; day <= 31; ++day)
        ASSERT_EQ(DayFill(day), ColorToPixel(Background)) << day;

    RegionalSettings dayFirst;
    dayFirst.ShortDateFormat = "d/m/yy";
    SetRegional(dayFirst);
    Strip.SetCurrentDate("3/7/96");
    Paint();
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(DayFill(day), ColorToPixel(day == 4 || day == 5 ? Selected : Background)) << day;
}

// Under a short date format without a year, CurrentDate's text has none: the month on show
// keeps its year across the steps, and a year-less text written from outside is read in the
// clock's year.
TEST_F(ModelMends, StepsKeepTheYearUnderAFormatWithoutOne)
{
    Strip.SetEndDate("1/1/1998");
    Strip.SetCurrentDate("12/1/1996");
    RegionalSettings noYear;
    noYear.ShortDateFormat = "m/d";
    SetRegional(noYear);
    const TRect next = Strip.NextButtonRect();
    Host.Press(mbLeft, ssLeft, next.Left + 5, next.Top + 5);
    Host.Release(mbLeft, 0, next.Left + 5, next.Top + 5);
    EXPECT_EQ(Strip.CurrentDate(), "1/1");
    EXPECT_EQ(Strip.MonthCaption(), "January 1997");
    const TRect previous = Strip.PrevButtonRect();
    Host.Press(mbLeft, ssLeft, previous.Left + 5, previous.Top + 5);
    Host.Release(mbLeft, 0, previous.Left + 5, previous.Top + 5);
    EXPECT_EQ(Strip.MonthCaption(), "December 1996");

    Strip.SetCurrentDate("3/5");
    EXPECT_EQ(Strip.MonthCaption(), "March 1996");
}

// A repaint in the middle of a drag (a property written from code) shows the band once over
// the new picture: the moves and the release that follow leave the picture a drag without
// the repaint leaves.
TEST_F(ModelMends, ARepaintDuringADragLeavesNoTraceOfTheBand)
{
    const auto drag = [&](bool repaintHalfWay) {
        Strip.SelectedStartDate()->Clear();
        Strip.SelectedEndDate()->Clear();
        Paint();
        Host.Press(mbLeft, ssLeft, 65, 58);
        Host.Move(ssLeft, 200, 58);
        if (repaintHalfWay) {
            Strip.Invalidate();
            ProcessPending();
        }
        Host.Move(ssLeft, 130, 58);
        Host.Move(ssLeft, 180, 58);
        const TSurface moved = Screen();
        Host.Release(mbLeft, 0, 180, 58);
        return std::pair(moved, Screen());
    };
    const auto [movedPlain, releasedPlain] = drag(false);
    const auto [movedRepainted, releasedRepainted] = drag(true);
    EXPECT_TRUE(SamePixels(movedRepainted, movedPlain));
    EXPECT_TRUE(SamePixels(releasedRepainted, releasedPlain));
}

// An entry too long for a date text is kept whole and reads as no date: cut, 250 blanks and
// 7/4/1996 would have read as 7/4/19.
TEST_F(ModelMends, AnEntryOver255CharactersIsKeptWholeAndNamesNoDay)
{
    const std::string longEntry = std::string(250, ' ') + "7/4/1996";
    Strip.SetCurrentDate("7/3/19");
    Strip.SelectedStartDate()->Add(longEntry);
    Strip.SelectedEndDate()->Add("7/9/2019");
    Paint();
    EXPECT_EQ(Strip.SelectedStartDate()->Get(0), longEntry);
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(DayFill(day), ColorToPixel(Background)) << day;
}
