// SPDX-License-Identifier: MIT
// Polygon: the outline with the pen, the inside with the brush, each pixel painted once.

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "tests/vcl/canvas_support.h"

namespace {

// Draws polygons on small surfaces and compares the pixels with character pictures or with a
// second drawing. The fixture joins one canvas to one white surface, and its grey pen and black
// brush give the outline and the inside different characters. Picture writes '?' for a colour the
// legend lacks, so a stray colour fails the comparison as well. The inversion test uses no
// fixture: it builds a new canvas for each drawing and compares sets of changed pixels.
const std::map<std::uint32_t, char> Legend{{0xFFFFFF, '.'}, {0x000000, '#'}, {0x808080, 'g'}};

class CanvasPolygons : public testing::Test {
protected:
    CanvasPolygons()
    {
        Canvas.SetSurface(&Surface);
        Canvas.Pen.Color = clGray;
        Canvas.Brush.Color = clBlack;
    }

    // Declared before the canvas, which draws through its address, so it is built first and
    // destroyed last.
    TSurface Surface{40, 24, 0xFFFFFF};
    TCanvas Canvas;
};

// The arrows of the strip's month buttons, for a strip 40 pixels wide.
TEST_F(CanvasPolygons, ArrowTrianglesCoverTheirOutlineAndInside)
{
    const std::array<TPoint, 3> left{{{17, 7}, {17, 16}, {9, 11}}};
    // Mirrors the left arrow: the upright edge is at x = 24 and the tip at 32. In a picture that
    // starts at x = 6, y = 5 these are columns 18 and 26, and the tip's y of 11 is row 6.
    const std::array<TPoint, 3> right{{{40 - 16, 7}, {40 - 16, 16}, {40 - 8, 11}}};
    Canvas.Polygon(left);
    Canvas.Polygon(right);
    EXPECT_EQ(Picture(Surface, {6, 5, 36, 19}, Legend),
              (std::vector<std::string>{
                  "..............................",
                  "..............................",
                  "..........gg......gg..........",
                  "........gg#g......g#gg........",
                  "......gg###g......g###gg......",
                  "....gg#####g......g#####gg....",
                  "...g#######g......g#######g...",
                  "....gg#####g......g#####gg....",
                  "......gg###g......g###gg......",
                  "........g##g......g##g........",
                  ".........ggg......ggg.........",
                  "...........g......g...........",
                  "..............................",
                  "..............................",
              }));
}

TEST_F(CanvasPolygons, ClearBrushLeavesTheInsideAndThePenPositionStays)
{
    // Both far sides belong to the outline: x runs from 2 to 8, so the top edge is 7 pixels wide,
    // and y from 2 to 6. A Rectangle with the same corners would stop one pixel short on the right
    // and at the bottom.
    const std::array<TPoint, 4> square{{{2, 2}, {8, 2}, {8, 6}, {2, 6}}};
    // The pen is parked away from the corners, so a Polygon that moved it along its edges would be
    // noticed below.
    Canvas.MoveTo(30, 20);
    Canvas.Brush.Style = bsClear;
    Canvas.Polygon(square);
    EXPECT_EQ(Picture(Surface, {1, 1, 10, 8}, Legend),
              (std::vector<std::string>{
                  ".........",
                  ".ggggggg.",
                  ".g.....g.",
                  ".g.....g.",
                  ".g.....g.",
                  ".ggggggg.",
                  ".........",
              }));
    EXPECT_EQ(Canvas.PenPos(), (TPoint{30, 20}));
}

TEST_F(CanvasPolygons, FewerThanTwoPointsDrawNothing)
{
    const std::array<TPoint, 1> one{{{5, 5}}};
    Canvas.Polygon(one);
    // An empty list has not even a first point for the outline to close on, so it is a case apart
    // from the single point.
    Canvas.Polygon({});
    EXPECT_TRUE(SamePixels(Surface, TSurface(40, 24, 0xFFFFFF)));
}

TEST_F(CanvasPolygons, PointsFarOutsideAreClipped)
{
    // Its long edge runs along the diagonal x = y; the inside lies to its upper right.
    const std::array<TPoint, 3> huge{{{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}}};
    // The corners are up to 4294967295 pixels apart, more than an int holds, so a difference of
    // two coordinates needs a wider type.
    Canvas.Polygon(huge);
    std::vector<std::string> expected;
    for (int y = 0; y < 24; ++y) {
        std::string row;
        // In row 1, for example, x = 0 lies outside, x = 1 is on the diagonal and drawn by the
        // pen, and x = 2 to 39 is inside.
        for (int x = 0; x < 40; ++x)
            row += x == y ? 'g' : (x > y ? '#' : '.');
        expected.push_back(row);
    }
    EXPECT_EQ(Picture(Surface, Legend), expected);
}

// Under pmNot a polygon inverts exactly what it paints under pmCopy, each pixel once, and a
// second drawing restores every pixel, however its edges cross or touch.
TEST(CanvasPolygonInversion, PolygonDrawnTwiceUnderPmNotRestoresEveryPixel)
{
    // The two-point polygon encloses nothing, and its outline runs out and back over the same
    // pixels, which would cancel out if each edge inverted on its own.
    const std::vector<std::vector<TPoint>> polygons{
        {{17, 7}, {17, 16}, {9, 11}},
        {{2, 2}, {20, 3}},
        {{1, 1}, {30, 20}, {30, 1}, {1, 20}},  // a bow tie: edges crossing
        {{5, 5}, {25, 5}, {6, 6}, {25, 7}, {5, 8}},  // thin spikes: edges nearly touching
        {{-50, 10}, {10, -60}, {70, 30}, {10, 200}},
        {{INT_MIN, 0}, {INT_MAX, 5}, {0, INT_MAX}},
    };
    const TPenStyle penStyles[] = {psSolid, psDot};
    const int widths[] = {1, 3};
    const TBrushStyle brushStyles[] = {bsSolid, bsClear, bsBDiagonal};
    for (const auto& points : polygons) {
        for (TPenStyle penStyle : penStyles) {
            for (int width : widths) {
                for (TBrushStyle brushStyle : brushStyles) {
                    std::string what = "polygon from (" + std::to_string(points[0].X) + ", "
                        + std::to_string(points[0].Y) + "), pen style " + std::to_string(penStyle) + " width "
                        + std::to_string(width) + ", brush style " + std::to_string(brushStyle);
                    auto draw = [&](TSurface& surface, TPenMode mode) {
                        TCanvas canvas;
                        canvas.SetSurface(&surface);
                        canvas.Pen = {clBlack, width, penStyle, mode};
                        canvas.Brush = {clRed, brushStyle};
                        canvas.Polygon(points);
                    };
                    // Green is neither the pen's black nor the brush's red, so each painted pixel
                    // differs from the background and lands in the set.
                    TSurface painted(32, 24, 0x00FF00);
                    draw(painted, pmCopy);
                    PixelSet covered = ChangedPixels(TSurface(32, 24, 0x00FF00), painted);

                    TSurface original = NoiseSurface(32, 24, 5);
                    TSurface inverted = original;
                    draw(inverted, pmNot);
                    // A pixel inverted twice within one drawing would be back at its old value and
                    // missing from the changed set.
                    EXPECT_EQ(ChangedPixels(original, inverted), covered) << what;
                    draw(inverted, pmNot);
                    EXPECT_TRUE(SamePixels(original, inverted)) << what;
                }
            }
        }
    }
}

}  // namespace
