// SPDX-License-Identifier: MIT
// Drawing at a device scale: at ratio 2 boxes, lines, dots and the hatch are the ratio-1
// picture doubled; at ratios between whole numbers, lines keep one width and boxes meet.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/vcl/raster/Scale.h"
#include "tests/vcl/canvas_support.h"

namespace {

using Drawing = std::function<void(TCanvas&)>;

// The surface of a width x height logical picture at a ratio, starting as `start` scaled.
TSurface DrawnAt(double ratio, const TSurface& start, const Drawing& draw)
{
    // The same scale object sizes the surface and maps its pixels back, so the background follows
    // the grid the canvas is expected to use. At ratio 2 a 24 x 12 start gives 48 x 24 device
    // pixels, and device columns 6 and 7 both take logical column 3.
    const DeviceScale scale(ratio);
    TSurface surface(static_cast<int>(scale.Edge(start.Width())), static_cast<int>(scale.Edge(start.Height())));
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            surface.SetPixel(x, y, start.Pixel(static_cast<int>(scale.PixelOf(x)), static_cast<int>(scale.PixelOf(y))));
    TCanvas canvas;
    canvas.SetSurface(&surface);
    // Set before the drawing runs, so that one drawing in logical coordinates serves all ratios.
    canvas.SetScale(ratio);
    draw(canvas);
    return surface;
}

// The name goes into the failure message. The drawing receives a new canvas with a black pen and a
// red brush, so a case sets only what differs and cannot affect the next one.
struct ScaledCase {
    const char* name;
    Drawing draw;
};

const ScaledCase DoubledCases[] = {
    {"solid fill",
     [](TCanvas& c) {
         c.FillRect({3, 2, 17, 9});
     }},
    {"hatched fill",
     [](TCanvas& c) {
         // At ratio 2 each hatched pixel must become a 2 x 2 block; a hatch laid out in device
         // pixels would be too thin and too dense.
         c.Brush.Style = bsBDiagonal;
         c.FillRect({1, 1, 23, 11});
     }},
    {"fill beyond the surface",
     [](TCanvas& c) {
         // Sticks out on the left, at the top and on the right, leaving rows 0 to 3, which are
         // device rows 0 to 7 at ratio 2.
         c.FillRect({-5, -5, 40, 4});
     }},
    {"frame 1 wide", [](TCanvas& c) { c.Rectangle(2, 1, 22, 11); }},
    {"frame 3 wide",
     [](TCanvas& c) {
         c.Pen.Width = 3;
         c.Rectangle(3, 3, 20, 10);
     }},
    {"frame 2 wide with a hatched inside",
     [](TCanvas& c) {
         // An even pen sits off centre, and the offset has to scale too: the left side covers
         // columns 1 and 2, hence device columns 2 to 5.
         c.Pen.Width = 2;
         c.Brush.Style = bsBDiagonal;
         c.Rectangle(2, 2, 21, 11);
     }},
    {"dotted band inverted over its hatch",
     [](TCanvas& c) {
         c.Pen.Style = psDot;
         c.Pen.Mode = pmNot;
         c.Brush.Style = bsBDiagonal;
         c.Rectangle(1, 2, 19, 10);
     }},
    {"lines 1, 2 and 3 wide",
     [](TCanvas& c) {
         // The horizontal lines are at y = 5, 8 and 11, the last being the bottom row, and the
         // vertical ones at x = 7, 12 and 17, so the widths also cross each other.
         for (int width = 1; width <= 3; ++width) {
             c.Pen.Width = width;
             c.MoveTo(2, 2 + 3 * width);
             c.LineTo(20, 2 + 3 * width);
             c.MoveTo(2 + 5 * width, 1);
             c.LineTo(2 + 5 * width, 11);
         }
     }},
    {"dotted lines, straight and slanted",
     [](TCanvas& c) {
         c.Pen.Style = psDot;
         c.MoveTo(1, 1);
         c.LineTo(22, 1);
         c.MoveTo(3, 2);
         c.LineTo(3, 11);
         c.MoveTo(5, 3);
         c.LineTo(21, 10);
     }},
};

TEST(CanvasScale, AtRatioTwoBoxesLinesDotsAndTheHatchAreTheRatioOnePictureDoubled)
{
    // Noise beneath makes the gaps between dots and hatch lines count too: a gap painted by
    // mistake no longer matches.
    const TSurface noise = NoiseSurface(24, 12, 7);
    for (const ScaledCase& test : DoubledCases) {
        auto draw = [&](TCanvas& canvas) {
            canvas.Pen.Color = clBlack;
            canvas.Brush.Color = clRed;
            test.draw(canvas);
        };
        EXPECT_TRUE(SamePixels(DrawnAt(2, noise, draw), Doubled(DrawnAt(1, noise, draw)))) << test.name;
    }
}

TEST(CanvasScale, AtRatioOneAndAHalfEveryLineOfAWidthHasTheSameDeviceWidth)
{
    for (int width : {1, 2, 3}) {
        const TSurface picture = DrawnAt(1.5, TSurface(60, 10, 0xFFFFFF), [&](TCanvas& canvas) {
            canvas.Pen.Width = width;
            // Twelve lines, from x = 2 to 57. A step of 5 is 7.5 device pixels, so they start in
            // turn on a whole and on a half device pixel. Rounding both edges separately would
            // make a line of width 1 run from 3 to 5 but the next from 11 to 12, two widths for
            // one pen.
            for (int x = 2; x < 58; x += 5) {
                canvas.MoveTo(x, 1);
                canvas.LineTo(x, 9);
            }
        });
        // The black runs along one device row.
        std::vector<int> runs;
        const int row = picture.Height() / 2;
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, row) != 0)
                continue;
            // A run starts where the left neighbour is not black. The test for x == 0 comes first,
            // as that column has no left neighbour, and a black pixel thus always finds a run to
            // add to.
            if (x == 0 || picture.Pixel(x - 1, row) != 0)
                runs.push_back(0);
            ++runs.back();
        }
        // Lines that merged or vanished would change the number of runs, and the widths below
        // would mean little.
        ASSERT_EQ(runs.size(), 12u) << "width " << width;
        // Widths 1, 2 and 3 give 1.51, 3.01 and 4.51, so 2, 3 and 5 device pixels.
        const int expected = static_cast<int>(std::lround(width * 1.5 + 0.01));
        for (int run : runs)
            EXPECT_EQ(run, expected) << "width " << width;
    }
}

TEST(CanvasScale, FillsSideBySideMeetWithNoGapOrOverlapAtAnyRatio)
{
    for (double ratio : {1.25, 1.5, 1.75, 2.0, 3.0}) {
        const DeviceScale scale(ratio);
        const int edges[] = {0, 1, 3, 4, 7, 8, 9, 12, 17, 18, 24};
        const TSurface picture = DrawnAt(ratio, TSurface(24, 4, 0xFFFFFF), [&](TCanvas& canvas) {
            for (std::size_t i = 0; i + 1 < std::size(edges); ++i) {
                // Each box gets a colour of its own, none of them white, so it can be counted
                // afterwards.
                canvas.Brush.Color = static_cast<TColor>(i + 1);
                canvas.FillRect({edges[i], 0, edges[i + 1], 4});
            }
        });
        for (std::size_t i = 0; i + 1 < std::size(edges); ++i) {
            const auto count = CountOf(picture, ColorToPixel(static_cast<TColor>(i + 1)));
            // A box that reached into its left neighbour would take pixels from it, and the
            // neighbour's count would fall short.
            EXPECT_EQ(count, (scale.Edge(edges[i + 1]) - scale.Edge(edges[i])) * picture.Height())
                << "ratio " << ratio << ", box " << i;
        }
        // White left over would be a gap between boxes.
        EXPECT_EQ(CountOf(picture, 0xFFFFFF), 0) << "ratio " << ratio;
    }
}

TEST(CanvasScale, AnInvertedBandDrawnTwiceLeavesEveryPixelAsItWasAtAnyRatio)
{
    const TSurface noise = NoiseSurface(30, 14, 3);
    for (double ratio : {1.25, 1.5, 2.0, 3.0}) {
        // An empty drawing yields the scaled background alone, so the two bands are the only
        // possible difference.
        const TSurface start = DrawnAt(ratio, noise, [](TCanvas&) {});
        const TSurface twice = DrawnAt(ratio, noise, [](TCanvas& canvas) {
            canvas.Pen.Style = psDot;
            canvas.Pen.Mode = pmNot;
            canvas.Brush.Style = bsBDiagonal;
            for (int round = 0; round < 2; ++round)
                canvas.Rectangle(2, 3, 27, 12);
        });
        EXPECT_TRUE(SamePixels(twice, start)) << "ratio " << ratio;
    }
}

TEST(CanvasScale, RatiosOutsideTheRangeOrNoNumberCountAsOne)
{
    TCanvas canvas;
    // NaN compares false with everything, so a check for too small or too large alone would let it
    // pass.
    for (double ratio :
         {0.0, -2.0, 0.1, 17.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        canvas.SetScale(ratio);
        EXPECT_EQ(canvas.Scale(), 1) << ratio;
    }
    // A ratio in range is still taken after the refused ones. 1.5 is exact in binary, so comparing
    // for equality is sound.
    canvas.SetScale(1.5);
    EXPECT_EQ(canvas.Scale(), 1.5);
}

// The rows that hold ink (any pixel but white) of a surface.
std::pair<int, int> InkRows(const TSurface& surface)
{
    // Stays -1 when no row holds ink, which the caller tests for before it computes a height.
    int first = -1;
    int last = -1;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.Pixel(x, y) != 0xFFFFFF) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    }
    return {first, last};
}

TEST(CanvasScale, TextIsDrawnAnewAtTheScaledSizeAndMeasuresInLogicalPixels)
{
    auto write = [](TCanvas& canvas) {
        canvas.Font().SetName("DejaVu Sans");
        canvas.Font().SetHeight(-13);
        canvas.Font().SetColor(clBlack);
        // Anything painted behind the text is white too and so does not count as ink.
        canvas.Brush.Color = clWhite;
        canvas.TextOut(2, 2, "1996");
    };
    const TSurface logical = DrawnAt(1, TSurface(80, 20, 0xFFFFFF), write);
    const TSurface device = DrawnAt(2, TSurface(80, 20, 0xFFFFFF), write);
    const auto [top1, bottom1] = InkRows(logical);
    const auto [top2, bottom2] = InkRows(device);
    ASSERT_GE(top1, 0);
    ASSERT_GE(top2, 0);
    // Glyph edges fall on whole pixels at each size, so twice the height may be one row off: 10
    // rows allow 19 to 21.
    EXPECT_NEAR(bottom2 - top2 + 1, 2 * (bottom1 - top1 + 1), 1);
    // Enlarging the small text would pass the height check as well; only this one tells it from
    // text drawn at the larger size.
    EXPECT_FALSE(SamePixels(device, Doubled(logical)));

    TCanvas one;
    TCanvas two;
    two.SetScale(2);
    one.Font().SetName("DejaVu Sans");
    two.Font().SetName("DejaVu Sans");
    EXPECT_EQ(two.TextWidth("July 1996"), one.TextWidth("July 1996"));
    // Neither canvas has a surface, yet the pen moves on by the text's logical width and keeps its
    // y.
    two.TextOut(5, 7, "July 1996");
    EXPECT_EQ(two.PenPos(), (TPoint{5 + one.TextWidth("July 1996"), 7}));
}

}  // namespace
