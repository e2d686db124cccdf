// SPDX-License-Identifier: MIT
// The marks of one day's box: today's two-pixel frame and the focus day's dotted frame
// inside it, each within the box and leaving the canvas's pen and brush as they were.

#include <gtest/gtest.h>

#include "calstrip/paint/StripPainting.h"
#include "tests/calstrip/paint_fixture.h"

namespace {

class DayMarks : public ::testing::Test {
protected:
    DayMarks()
    {
        Canvas.SetSurface(&Surface);
        Canvas.Pen = TPen{clGreen, 3, psDot, pmNot};
        Canvas.Brush = TBrush{clYellow, bsBDiagonal};
    }

    void ExpectCanvasAsItWas() const
    {
        EXPECT_EQ(Canvas.Pen.Color, clGreen);
        EXPECT_EQ(Canvas.Pen.Width, 3);
        EXPECT_EQ(Canvas.Pen.Style, psDot);
        EXPECT_EQ(Canvas.Pen.Mode, pmNot);
        EXPECT_EQ(Canvas.Brush.Color, clYellow);
        EXPECT_EQ(Canvas.Brush.Style, bsBDiagonal);
    }

    // A 20 x 24 day box at (40, 10) on white.
    const TRect Box{40, 10, 60, 34};
    TSurface Surface{100, 50, ColorToPixel(clWhite)};
    TCanvas Canvas;
};

TEST_F(DayMarks, TodaysFrameIsTwoPixelsWideJustInsideTheBox)
{
    calstrip::paint::TodayFrame(Canvas, Box, clRed);
    // Rows 1 and 2 inside the box's top edge, columns 1 and 2 inside its left one.
    EXPECT_TRUE(AllPixels(Surface, {Box.Left + 1, Box.Top + 1, Box.Right - 1, Box.Top + 3}, clRed));
    EXPECT_TRUE(AllPixels(Surface, {Box.Left + 1, Box.Top + 1, Box.Left + 3, Box.Bottom - 1}, clRed));
    EXPECT_TRUE(AllPixels(Surface, {Box.Right - 3, Box.Top + 1, Box.Right - 1, Box.Bottom - 1}, clRed));
    EXPECT_TRUE(AllPixels(Surface, {Box.Left + 1, Box.Bottom - 3, Box.Right - 1, Box.Bottom - 1}, clRed));
    // The inside, the box's own edge and everything around it stay.
    EXPECT_TRUE(AllPixels(Surface, {Box.Left + 3, Box.Top + 3, Box.Right - 3, Box.Bottom - 3}, clWhite));
    EXPECT_EQ(CountPixels(Surface, {0, 0, 100, 50}, clRed), CountPixels(Surface, Box, clRed));
    EXPECT_EQ(CountPixels(Surface, {Box.Left, Box.Top, Box.Right, Box.Top + 1}, clRed), 0);
    ExpectCanvasAsItWas();
}

TEST_F(DayMarks, TheFocusFrameIsDottedInsideTodaysFrame)
{
    calstrip::paint::FocusFrame(Canvas, Box, clBlue);
    const TRect topRow{Box.Left + 3, Box.Top + 3, Box.Right - 3, Box.Top + 4};
    const int dots = CountPixels(Surface, topRow, clBlue);
    EXPECT_GT(dots, 0);
    EXPECT_LT(dots, topRow.Right - topRow.Left);
    EXPECT_EQ(CountPixels(Surface, {0, 0, 100, 50}, clBlue),
              CountPixels(Surface, {Box.Left + 3, Box.Top + 3, Box.Right - 3, Box.Bottom - 3}, clBlue));
    EXPECT_TRUE(AllPixels(Surface, {Box.Left + 4, Box.Top + 4, Box.Right - 4, Box.Bottom - 4}, clWhite));
    ExpectCanvasAsItWas();
}

}  // namespace
