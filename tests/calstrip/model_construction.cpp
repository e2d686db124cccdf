// SPDX-License-Identifier: MIT
// The state of a newly constructed strip.

#include <gtest/gtest.h>

#include "tests/calstrip/StripFixture.h"

using Construction = StripFixture;

// ApplyDemoValues is not called for this fixture, so all values here come from the constructor.
TEST_F(Construction, HoldsTheCreationValues)
{
    EXPECT_EQ(Strip.Width(), 434);
    EXPECT_EQ(Strip.Height(), 70);

    EXPECT_EQ(Strip.Color(), clBtnFace);
    EXPECT_EQ(Strip.ShadowColor(), clBtnShadow);
    EXPECT_EQ(Strip.SelectedColor(), clHighlight);
    EXPECT_EQ(Strip.HighlightColor(), clBtnHighlight);
    EXPECT_EQ(Strip.LineColor(), clBtnText);
    EXPECT_EQ(Strip.DateBoxColor(), clActiveCaption);
    EXPECT_EQ(Strip.LineSelectColor(), clGray);
    EXPECT_EQ(Strip.DateColor(), clBlack);
    EXPECT_EQ(Strip.WeekendColor(), clBlue);
    EXPECT_EQ(Strip.WeekdayColor(), clBlack);

    EXPECT_EQ(Strip.DateSlots(), 31);
    EXPECT_EQ(Strip.StartDay(), 1);
    EXPECT_FALSE(Strip.CenterDay());
    EXPECT_FALSE(Strip.Dragging());
    EXPECT_EQ(Strip.DragRect(), TRect{});
    EXPECT_EQ(Strip.SelRect(), TRect{});

    EXPECT_EQ(Strip.Font()->Name(), "Small Fonts");
    EXPECT_EQ(Strip.Font()->Size(), 6);
    // Size and height are two views of one value: at 96 pixels per inch, -6 * 96 / 72 = -8.
    EXPECT_EQ(Strip.Font()->Height(), -8);

    // A fresh font supplies the expected name and height, so the test does not depend on what the
    // platform default is; style and colour are the strip's own.
    TFont platformDefault;
    EXPECT_EQ(Strip.DateTextFont()->Name(), platformDefault.Name());
    EXPECT_EQ(Strip.DateTextFont()->Height(), platformDefault.Height());
    EXPECT_EQ(Strip.DateTextFont()->Style(), fsBold);
    EXPECT_EQ(Strip.DateTextFont()->Color(), clCaptionText);

    EXPECT_EQ(Strip.SelectedStartDate()->Count(), 0);
    EXPECT_EQ(Strip.SelectedEndDate()->Count(), 0);
    EXPECT_EQ(Strip.SelectedDay()->Count(), 0);
    EXPECT_STREQ(Strip.SelectedStartDate()->ClassName(), "TDateList");
    EXPECT_STREQ(Strip.SelectedDay()->ClassName(), "TDayList");
    EXPECT_STREQ(Strip.About()->ClassName(), "TAbout");
    EXPECT_EQ(Strip.About()->Count(), 4);
}

// The fixed clock gives 3 July 1996, and the default format writes it with a two-digit year and no
// leading zeros.
TEST_F(Construction, TodaysDateTextInAllThreeAndItsMonthInTheCaption)
{
    EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
    EXPECT_EQ(Strip.StartDate(), "7/3/96");
    EXPECT_EQ(Strip.EndDate(), "7/3/96");
    EXPECT_EQ(Strip.MonthCaption(), "July 1996");
}

TEST_F(Construction, DateTextsFollowTheShortDateFormat)
{
    SetRegional({"yyyy-mm-dd", '-'});
    FixClock(ClockReading{std::chrono::year(2000) / 9 / 9, std::chrono::hours(23)});
    // The fixture's Strip took its texts before the format and the clock changed, so a second
    // strip has to be built to see them.
    TCalstrip strip(nullptr);
    EXPECT_EQ(strip.CurrentDate(), "2000-09-09");
    EXPECT_EQ(strip.EndDate(), "2000-09-09");
    EXPECT_EQ(strip.MonthCaption(), "September 2000");
}

TEST_F(Construction, UnreadableTodaysTextFailsWithTheConversionError)
{
    // A format with the year alone writes a text that reads back as no date.
    SetRegional({"yyyy", '/'});
    // The constructor reads its own text back to find the month, so the failure comes while the
    // strip is being built and no object is left.
    EXPECT_THROW(TCalstrip strip(nullptr), EConvertError);
}

TEST_F(Construction, TheStripsColorHidesTheInheritedOne)
{
    // The cast picks the Color declared in TControl. The two are separate values: writing the
    // strip's leaves the inherited one as it was.
    TColor inherited = static_cast<TControl&>(Strip).Color();
    Strip.SetColor(clRed);
    EXPECT_EQ(Strip.Color(), clRed);
    EXPECT_EQ(static_cast<TControl&>(Strip).Color(), inherited);
}

TEST_F(Construction, AnOwnerFreesTheStrip)
{
    // Both objects must come from new, as the owner deletes its components. Deleting the strip
    // here as well would free it twice.
    auto* owner = new TComponent(nullptr);
    auto* strip = new TCalstrip(owner);
    EXPECT_EQ(strip->Owner(), owner);
    EXPECT_EQ(owner->Components().size(), 1u);
    delete owner;
}
