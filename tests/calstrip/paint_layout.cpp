// SPDX-License-Identifier: MIT
// The strip's layout: width snapping, the rows of the bands, the frame, the caption and the
// arrow buttons, and the canvas state a paint leaves behind.

#include <gtest/gtest.h>

#include "tests/calstrip/paint_fixture.h"

using PaintLayout = PaintFixture;

struct SnapCase {
    int width;
    int slots;
    int snapped;
    int steps;  // widths set on the way, one invalidate each
};

class WidthSnapping : public PaintFixture, public ::testing::WithParamInterface<SnapCase> { };

// The first paint leaves W - 4 a multiple of DateSlots with slots at least 12 pixels wide,
// invalidating the strip once for every width it sets on the way (a pixel narrower each,
// then up to 12 x DateSlots + 4); the paint that schedules finds nothing left to change.
TEST_P(WidthSnapping, SnapsOnTheFirstPaintOnly)
{
    const SnapCase c = GetParam();
    Strip.SetDateSlots(static_cast<std::int16_t>(c.slots));
    Strip.SetWidth(c.width);
    Strip.Invalidate();
    const int invalidates = Host.Invalidates();
    ProcessPending();
    EXPECT_EQ(Host.Invalidates() - invalidates, c.steps);
    EXPECT_EQ(Strip.Width(), c.snapped);
    EXPECT_EQ(Screen().Width(), c.snapped);
    EXPECT_EQ(Host.PaintPending(), c.snapped != c.width);
    ProcessPending();
    EXPECT_EQ(Strip.Width(), c.snapped);
    EXPECT_FALSE(Host.PaintPending());
}

INSTANTIATE_TEST_SUITE_P(Widths, WidthSnapping,
                         ::testing::Values(SnapCase{434, 31, 407, 27},  // a new strip
                                           SnapCase{624, 31, 624, 0},  // the demonstration's
                                           SnapCase{434, 7, 431, 3}, SnapCase{100, 31, 376, 2},  // slots of 12 at least
                                           SnapCase{376, 31, 376, 0}, SnapCase{375, 31, 376, 5},
                                           SnapCase{377, 31, 376, 1},  // 376 reached by narrowing
                                           SnapCase{97, 31, 97, 0},  // 93 = 3 x 31 already
                                           SnapCase{33, 31, 33, 0},  // below D + 4: kept
                                           SnapCase{20, 31, 20, 0},  // narrower than D: kept
                                           SnapCase{60, 1, 60, 0}));

// A new strip snaps 434 to 407: 31 slots of 13 pixels, closed at 405, the caption centred
// on the new width.
using NewStripPaint = StripFixture;

TEST_F(NewStripPaint, PaintsOnItsSnappedWidth)
{
    Strip.SetLineColor(clLime);
    Strip.Invalidate();
    ProcessPending();
    ProcessPending();
    ASSERT_EQ(Strip.Width(), 407);
    const TSurface& screen = Host.Surface();
    for (int k = 1; k <= 31; ++k)
        EXPECT_EQ(screen.Pixel(2 + 13 * k, 30), ColorToPixel(clLime)) << k;
    EXPECT_NE(screen.Pixel(2, 30), ColorToPixel(clLime));

    const int left = 407 / 2 - TextWidthIn(*Strip.DateTextFont(), "July 1996") / 2;
    EXPECT_EQ(TextMismatch(screen, {22, 2, 386, 22}, *Strip.DateTextFont(), clActiveCaption, "July 1996", left, 4), "");
}

// One column through a stored range, top to bottom: frame, caption band to y 22, the band
// lines, the day band, the fill from 49 to 66 and the frame again.
TEST_F(PaintLayout, RowsOfTheDefaultLook)
{
    Strip.SelectedStartDate()->Add("7/4/1996");
    Strip.SelectedEndDate()->Add("7/7/1996");
    Paint();
    const int x = 99;  // inside day 5, clear of its labels and of the tick marks
    auto at = [&](int y) { return Pixel(x, y); };
    EXPECT_EQ(at(0), ColorToPixel(Shadow));
    EXPECT_EQ(at(1), ColorToPixel(clBlack));
    for (int y = 2; y <= 21; ++y)
        EXPECT_EQ(at(y), ColorToPixel(DateBox)) << y;
    EXPECT_EQ(at(22), ColorToPixel(Lines));
    EXPECT_EQ(at(23), ColorToPixel(clBlack));
    for (int y = 24; y <= 46; ++y)
        EXPECT_EQ(at(y), ColorToPixel(Background)) << y;
    EXPECT_EQ(at(47), ColorToPixel(Lines));
    EXPECT_EQ(at(48), ColorToPixel(Background));
    for (int y = 49; y <= 66; ++y)
        EXPECT_EQ(at(y), ColorToPixel(Selected)) << y;
    EXPECT_EQ(at(67), ColorToPixel(Background));
    EXPECT_EQ(at(68), ColorToPixel(clBlack));
    EXPECT_EQ(at(69), ColorToPixel(Highlight));
}

// The sunken frame: shadow along the top and the left, highlight along the right and the
// bottom, the black outline one pixel inside. In the selection band the outline's columns
// carry the first and last tick marks, and the last tick's 3-pixel clearing takes the
// highlight off x = W - 1 from y 47 to 66.
TEST_F(PaintLayout, SunkenFrame)
{
    Paint();
    const int W = 624;
    EXPECT_EQ(Pixel(0, 0), ColorToPixel(Shadow));
    EXPECT_EQ(Pixel(W - 2, 0), ColorToPixel(Shadow));
    EXPECT_EQ(Pixel(W - 1, 0), ColorToPixel(Background));
    EXPECT_EQ(Pixel(0, 30), ColorToPixel(Background));
    for (int y : {1, 10, 30, 60, 68, 69})
        EXPECT_EQ(Pixel(1, y), ColorToPixel(Shadow)) << y;
    EXPECT_EQ(Pixel(1, 47), ColorToPixel(Lines));
    for (int y : {1, 10, 30, 46, 67, 68, 69})
        EXPECT_EQ(Pixel(W - 1, y), ColorToPixel(Highlight)) << y;
    for (int y : {47, 57, 66})
        EXPECT_EQ(Pixel(W - 1, y), ColorToPixel(Background)) << y;
    for (int x : {2, 300, W - 2})
        EXPECT_EQ(Pixel(x, 69), ColorToPixel(Highlight)) << x;
    EXPECT_EQ(Pixel(0, 69), ColorToPixel(Background));
    EXPECT_EQ(Pixel(2, 30), ColorToPixel(clBlack));
    EXPECT_EQ(Pixel(2, 60), ColorToPixel(Ticks));
    EXPECT_EQ(Pixel(W - 2, 30), ColorToPixel(Lines));
    EXPECT_EQ(Pixel(W - 2, 60), ColorToPixel(Ticks));
    for (int x : {3, 300, W - 3}) {
        EXPECT_EQ(Pixel(x, 1), ColorToPixel(clBlack)) << x;
        EXPECT_EQ(Pixel(x, 68), ColorToPixel(clBlack)) << x;
    }
}

// The caption in DateTextFont, centred, on DateBoxColor; nothing else between the buttons.
TEST_F(PaintLayout, MonthCaptionCentred)
{
    Paint();
    const int left = 624 / 2 - TextWidthIn(*Strip.DateTextFont(), "July 1996") / 2;
    EXPECT_EQ(TextMismatch(Screen(), {22, 2, 604, 22}, *Strip.DateTextFont(), DateBox, "July 1996", left, 4), "");
}

// Two raised buttons, (6, 4, 22, 20) and (W - 20, 4, W - 4, 20), each a black outline
// filled with Color, white at the top and left, gray at the bottom and right, and a black
// triangle outlined in gray.
TEST_F(PaintLayout, ArrowButtons)
{
    Paint();
    EXPECT_EQ(Strip.PrevButtonRect(), (TRect{6, 4, 22, 20}));
    EXPECT_EQ(Strip.NextButtonRect(), (TRect{604, 4, 620, 20}));
    const std::uint32_t black = ColorToPixel(clBlack), white = ColorToPixel(clWhite), gray = ColorToPixel(clGray),
                        face = ColorToPixel(Background), box = ColorToPixel(DateBox);
    for (int l : {6, 604}) {
        const int r = l + 16;
        for (auto [x, y] :
             {std::pair{l, 4}, {r - 1, 4}, {l, 19}, {r - 1, 19}, {l, 12}, {r - 1, 12}, {l + 8, 4}, {l + 8, 19}})
            EXPECT_EQ(Pixel(x, y), black) << x << "," << y;
        EXPECT_EQ(Pixel(l - 1, 12), box);
        EXPECT_EQ(Pixel(r, 12), box);
        for (int y = 5; y <= 18; ++y)
            EXPECT_EQ(Pixel(l + 1, y), white) << y;
        for (int x = l + 1; x <= r - 3; ++x)
            EXPECT_EQ(Pixel(x, 5), white) << x;
        for (int y = 5; y <= 18; ++y)
            EXPECT_EQ(Pixel(r - 2, y), gray) << y;
        for (int x = l + 2; x <= r - 2; ++x)
            EXPECT_EQ(Pixel(x, 18), gray) << x;
    }
    // Left triangle (17, 7), (17, 16), (9, 11); right one (608, 7), (608, 16), (616, 11).
    EXPECT_EQ(Pixel(14, 11), black);
    EXPECT_EQ(Pixel(17, 11), gray);
    EXPECT_EQ(Pixel(10, 7), face);
    EXPECT_EQ(Pixel(19, 11), face);
    EXPECT_EQ(Pixel(611, 11), black);
    EXPECT_EQ(Pixel(608, 11), gray);
    EXPECT_EQ(Pixel(615, 7), face);
    EXPECT_EQ(Pixel(606, 11), face);
}

// Each step sets only what it names: after a paint without ranges the brush is the silver
// the buttons leave, the pen the tick marks' 1-pixel LineColor, and the font DateTextFont's
// with the colour of the last label drawn.
TEST_F(PaintLayout, CanvasStateCarriedOut)
{
    Paint();
    const TCanvas& canvas = *Strip.Canvas();
    EXPECT_EQ(canvas.Brush.Color, clSilver);
    EXPECT_EQ(canvas.Brush.Style, bsSolid);
    EXPECT_EQ(canvas.Pen.Color, Lines);
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Pen.Style, psSolid);
    EXPECT_EQ(canvas.Pen.Mode, pmCopy);
    EXPECT_EQ(canvas.Font().Name(), Strip.DateTextFont()->Name());
    EXPECT_EQ(canvas.Font().Height(), Strip.DateTextFont()->Height());
    EXPECT_EQ(canvas.Font().Style(), Strip.DateTextFont()->Style());
    EXPECT_EQ(canvas.Font().Color(), Numbers);

    Strip.SelectedStartDate()->Add("7/4/1996");
    Strip.SelectedEndDate()->Add("7/7/1996");
    Paint();
    EXPECT_EQ(canvas.Brush.Color, Selected);
    EXPECT_EQ(Strip.SelRect(), (TRect{62, 49, 142, 67}));
    EXPECT_EQ(Strip.DragRect().Top, 48);
    EXPECT_EQ(Strip.DragRect().Bottom, 68);
}
