// SPDX-License-Identifier: MIT
// MoveTo and LineTo: end point excluded, pen position kept, Bresenham steps, wide and dotted
// pens, and clipping of lines that start or end anywhere in the int range.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "tests/vcl/canvas_support.h"

namespace {

// Checks the canvas's lines in two ways: small drawings compared with pictures in which a dot is
// white and # is black, and random lines compared with a plain pixel walk. The fixture's helper
// sets the pen position and draws to the end point, which stays unpainted and becomes the next
// start. The reference walk visits each step even outside the surface, so it suits only short
// lines; those spanning the int range are compared with pictures or a filled surface instead.
const std::map<std::uint32_t, char> Legend{{0xFFFFFF, '.'}, {0x000000, '#'}};

class CanvasLines : public CanvasOnWhite {
protected:
    CanvasLines()
        : CanvasOnWhite(8, 5)
    {
    }
    void Line(int x0, int y0, int x1, int y1)
    {
        Canvas.MoveTo(x0, y0);
        Canvas.LineTo(x1, y1);
    }
};

TEST_F(CanvasLines, StraightLinesExcludeTheEndPointAndLeaveThePenThere)
{
    // The last column shows the excluded end: the line from (7, 0) to (7, 4) paints rows 0 to 3
    // and leaves row 4 white. It also supplies the final # of row 3, since the line from (6, 3) to
    // (1, 3) covers only x = 6 down to 2.
    Line(1, 1, 6, 1);
    EXPECT_EQ(Canvas.PenPos(), (TPoint{6, 1}));
    Line(6, 3, 1, 3);
    EXPECT_EQ(Canvas.PenPos(), (TPoint{1, 3}));
    Line(7, 0, 7, 4);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  ".......#",
                  ".#####.#",
                  ".......#",
                  "..######",
                  "........",
              }));
}

TEST_F(CanvasLines, ConsecutiveLinesJoinWithoutGapsOrOverlap)
{
    // Each corner is painted by the line that starts there, as the one before stops a pixel short.
    // The last line ends on (1, 1), which the first has already painted.
    Canvas.MoveTo(1, 1);
    Canvas.LineTo(6, 1);
    Canvas.LineTo(6, 4);
    Canvas.LineTo(1, 4);
    Canvas.LineTo(1, 1);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "........",
                  ".######.",
                  ".#....#.",
                  ".#....#.",
                  ".######.",
              }));
}

TEST_F(CanvasLines, SlantedLinesRoundHalfStepsAwayFromTheStart)
{
    Line(0, 0, 5, 2);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "##......",
                  "..##....",
                  "....#...",
                  "........",
                  "........",
              }));
    // The same line drawn backwards covers other pixels, not just another end: row 0 loses (0, 0)
    // and row 2 gains (5, 2).
    Use(8, 5);
    Line(5, 2, 0, 0);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  ".#......",
                  "..##....",
                  "....##..",
                  "........",
                  "........",
              }));
}

TEST_F(CanvasLines, WideLinePutsASquareOnEachPixelOfItsPath)
{
    // The path is (3, 2) to (3, 5), and each square reaches one pixel every way, so rows 1 to 6
    // are filled although the end point is excluded.
    Use(7, 8);
    Canvas.Pen.Width = 3;
    Line(3, 2, 3, 6);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  ".......",
                  "..###..",
                  "..###..",
                  "..###..",
                  "..###..",
                  "..###..",
                  "..###..",
                  ".......",
              }));
}

TEST_F(CanvasLines, DottedLinePaintsEveryOtherPixelFromItsStart)
{
    Canvas.Pen.Style = psDot;
    Line(0, 0, 7, 0);
    Line(7, 4, 0, 4);
    // Dots are counted in steps, not in distance: of the path (0, 1), (1, 2), (2, 3) the first and
    // third are painted.
    Line(0, 1, 3, 4);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "#.#.#.#.",
                  "#.......",
                  "........",
                  "..#.....",
                  ".#.#.#.#",
              }));
}

// The pixels a line covers, walked step by step from its start without any clipping.
PixelSet ReferenceLine(int x0, int y0, int x1, int y1, int width, bool dotted, int surfaceWidth, int surfaceHeight)
{
    // A set, so pixels shared by neighbouring squares count once. It stays empty when start and
    // end are equal, as there are no steps.
    PixelSet pixels;
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
    int steps = std::max(dx, dy);
    bool xMajor = dx >= dy;
    int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    int error = major;  // scaled by 2 * major; a half step starts the count
    int x = x0, y = y0;
    width = std::max(width, 1);
    for (int i = 0; i < steps; ++i) {
        // Only a pen of width 1 is dotted; wider ones are walked as solid.
        if (!(dotted && width == 1 && i % 2 == 1)) {
            // An even width reaches one pixel further left and up: width 4 covers x - 2 to x + 1.
            for (int u = x - width / 2; u <= x + (width - 1) / 2; ++u) {
                for (int v = y - width / 2; v <= y + (width - 1) / 2; ++v) {
                    // Clipping pixel by pixel leaves the dot count and the error untouched by the
                    // surface's edges.
                    if (u >= 0 && v >= 0 && u < surfaceWidth && v < surfaceHeight)
                        pixels.insert({u, v});
                }
            }
        }
        (xMajor ? x : y) += xMajor ? sx : sy;
        error += 2 * minor;
        // An exact half step moves on at once: from (0, 0) to (4, 2) the error goes from 4 to 8,
        // so the second pixel is (1, 1), not (1, 0).
        if (error >= 2 * major) {
            error -= 2 * major;
            (xMajor ? y : x) += xMajor ? sy : sx;
        }
    }
    return pixels;
}

TEST(CanvasLineCoverage, ClippedLinesCoverWhatAnUnclippedWalkCovers)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-30, 70);
    const int widths[] = {1, 1, 2, 3, 4, 6};
    for (int n = 0; n < 400; ++n) {
        int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
        int width = widths[n % 6];
        // Together with the width table this gives dotted pens of width 1, 4 and 2 in turn, so
        // wide dotted pens are compared too.
        bool dotted = n % 4 == 0;
        std::string what = "line (" + std::to_string(x0) + ", " + std::to_string(y0) + ") to (" + std::to_string(x1)
            + ", " + std::to_string(y1) + ") width " + std::to_string(width) + (dotted ? " dotted" : "");

        TSurface original = NoiseSurface(40, 30, n);
        TSurface surface = original;
        TCanvas canvas;
        canvas.SetSurface(&surface);
        // Inverting shows a pixel painted twice, which would return to its old colour and be
        // missing from the changed pixels.
        canvas.Pen.Mode = pmNot;
        canvas.Pen.Width = width;
        canvas.Pen.Style = dotted ? psDot : psSolid;
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        ASSERT_EQ(ChangedPixels(original, surface), ReferenceLine(x0, y0, x1, y1, width, dotted, 40, 30)) << what;
    }
}

TEST_F(CanvasLines, LinesFromAnywhereInTheIntRangeAreClippedExactly)
{
    Use(10, 10);
    Line(INT_MIN, 3, INT_MAX, 3);
    Line(5, INT_MAX, 5, INT_MIN);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  ".....#....",
                  ".....#....",
                  ".....#....",
                  "##########",
                  ".....#....",
                  ".....#....",
                  ".....#....",
                  ".....#....",
                  ".....#....",
                  ".....#....",
              }));

    Use(6, 4);
    // The differences here are 2^32 - 1, more than an int holds, yet the line must still pass
    // exactly through (0, 0).
    Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "#.....",
                  ".#....",
                  "..#...",
                  "...#..",
              }));

    // Across 2^32 steps the line rises one row, halfway: at x = 0.
    Use(6, 3);
    Line(INT_MIN, 0, INT_MAX, 1);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "......",
                  "######",
                  "......",
              }));

    Use(6, 3);
    // The line runs along x + y = -1, just off the corner, and the huge square reaches about 2^30
    // pixels each way, so the whole surface turns black.
    Canvas.Pen.Width = INT_MAX;
    Line(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
    EXPECT_TRUE(SamePixels(Surface, TSurface(6, 3, 0x000000)));
}

}  // namespace
