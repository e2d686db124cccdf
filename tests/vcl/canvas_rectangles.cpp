// SPDX-License-Identifier: MIT
// FillRect and Rectangle: the pixels they cover, wide and dotted pens, hatched brushes, and
// inversion that a second drawing undoes.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "tests/vcl/canvas_support.h"

namespace {

// Draws filled boxes and frames and checks them by character pictures, by inversion and by what
// shows through. Tests on the fixture share one canvas, and Use slips a new white surface beneath
// it while pen and brush keep their settings. The inversion tests draw over noise and expect the
// noise back after the second drawing. The coverage test draws one rectangle over two different
// noises and compares the canvas's own answer with whether the results agree.
const std::map<std::uint32_t, char> Legend{{0xFFFFFF, '.'}, {0x000000, '#'}, {0xFF0000, 'o'}};

class CanvasRectangles : public CanvasOnWhite {
protected:
    // The base class has already set the surface and the black pen; the red brush makes the inside
    // an 'o' where the outline is a '#'.
    CanvasRectangles()
        : CanvasOnWhite(8, 6)
    {
        Canvas.Brush.Color = clRed;
    }
};

TEST_F(CanvasRectangles, FillRectExcludesTheRightColumnAndTheBottomRow)
{
    // Covers columns 1 to 4 and rows 1 to 3, so 12 pixels.
    Canvas.FillRect({1, 1, 5, 4});
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "........",
                  ".oooo...",
                  ".oooo...",
                  ".oooo...",
                  "........",
                  "........",
              }));
}

TEST_F(CanvasRectangles, FillRectOfNoAreaOrWithAClearBrushCoversNothing)
{
    // Left lies beyond Right here. FillRect takes that as empty, while Rectangle accepts its
    // corners in either order.
    Canvas.FillRect({5, 1, 1, 4});
    Canvas.FillRect({1, 4, 5, 4});
    Canvas.Brush.Style = bsClear;
    Canvas.FillRect({0, 0, 8, 6});
    EXPECT_TRUE(SamePixels(Surface, TSurface(8, 6, 0xFFFFFF)));
}

TEST_F(CanvasRectangles, FillRectIgnoresThePenMode)
{
    // Were the mode obeyed, the white pixels would turn black instead of red.
    Canvas.Pen.Mode = pmNot;
    Canvas.FillRect({0, 0, 2, 1});
    EXPECT_EQ(Surface.Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(Surface.Pixel(1, 0), 0xFF0000u);
}

TEST_F(CanvasRectangles, DiagonalHatchPaintsEveryEighthDiagonalAndLeavesTheRest)
{
    Use(12, 10);
    // The painted pixels are those whose x + y is a multiple of 8, counted from the surface's
    // corner: (7, 1) and (3, 5) give 8, (11, 5) gives 16. The pixel (0, 8) would be on the first
    // diagonal too but lies left of the box.
    Canvas.Brush.Style = bsBDiagonal;
    Canvas.FillRect({1, 1, 12, 10});
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "............",
                  ".......o....",
                  "......o.....",
                  ".....o......",
                  "....o.......",
                  "...o.......o",
                  "..o.......o.",
                  ".o.......o..",
                  "........o...",
                  ".......o....",
              }));
}

TEST_F(CanvasRectangles, RectangleOutlinesWithThePenAndFillsTheInsideWithTheBrush)
{
    std::vector<std::string> expected{
        "........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........",
    };
    // Right and Bottom are excluded, so the frame lies on columns 1 and 5 and rows 1 and 4, and
    // the inside is 3 x 2 pixels.
    Canvas.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Picture(Surface, Legend), expected);

    // A new white surface, so that the second picture cannot be right merely because the first one
    // is still there.
    Use(8, 6);
    Canvas.Rectangle(6, 5, 1, 1);
    EXPECT_EQ(Picture(Surface, Legend), expected) << "corners in either order";
}

TEST_F(CanvasRectangles, RectangleUnderAClearBrushKeepsItsInside)
{
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "........",
                  ".#####..",
                  ".#...#..",
                  ".#...#..",
                  ".#####..",
                  "........",
              }));
}

TEST_F(CanvasRectangles, WidePensAreCentredOnTheFrame)
{
    Use(10, 9);
    // One pixel is added on either side of the thin frame's columns 2 and 7 and rows 2 and 6. The
    // pen then covers columns 1 to 3 and 6 to 8, which leaves columns 4 and 5 of row 4 to the
    // brush.
    Canvas.Pen.Width = 3;
    Canvas.Rectangle(2, 2, 8, 7);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "..........",
                  ".########.",
                  ".########.",
                  ".########.",
                  ".###oo###.",
                  ".########.",
                  ".########.",
                  ".########.",
                  "..........",
              }));

    // An even width reaches one pixel further before the frame than after it.
    Use(10, 9);
    // The frame's columns become 1 to 2 and 6 to 7, its rows 1 to 2 and 5 to 6, so the inside is
    // columns 3 to 5 of rows 3 and 4.
    Canvas.Pen.Width = 2;
    Canvas.Rectangle(2, 2, 8, 7);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "..........",
                  ".#######..",
                  ".#######..",
                  ".##ooo##..",
                  ".##ooo##..",
                  ".#######..",
                  ".#######..",
                  "..........",
                  "..........",
              }));
}

TEST_F(CanvasRectangles, DottedFrameAlternatesClockwiseFromTheTopLeftCorner)
{
    // The dots are counted along the whole frame and do not restart at corners. From (1, 1) as
    // step 0, the corner (6, 1) is step 5 and stays blank, (6, 2) is step 6 and painted, and (1,
    // 2) is step 15 and blank. The 16 steps are even, so the pattern closes without two dots side
    // by side.
    Canvas.Pen.Style = psDot;
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(1, 1, 7, 5);
    EXPECT_EQ(Picture(Surface, Legend),
              (std::vector<std::string>{
                  "........",
                  ".#.#.#..",
                  "......#.",
                  ".#......",
                  "..#.#.#.",
                  "........",
              }));
}

TEST_F(CanvasRectangles, EmptyRectangleDrawsNothing)
{
    // With two equal sides not even a line is drawn, whatever the other two sides are.
    Canvas.Rectangle(3, 1, 3, 5);
    Canvas.Rectangle(1, 2, 6, 2);
    EXPECT_TRUE(SamePixels(Surface, TSurface(8, 6, 0xFFFFFF)));
}

// What the table-driven tests vary. Colours and pen mode are set by the tests, and the tables list
// the values in member order.
struct PenAndBrush {
    TPenStyle PenStyle;
    int PenWidth;
    TBrushStyle BrushStyle;
};

// Styles appear as their enumerator numbers and the corners in the order they were passed, so a
// message leads back to one table row.
std::string Describe(const PenAndBrush& tools, const TRect& rect)
{
    return "pen style " + std::to_string(tools.PenStyle) + " width " + std::to_string(tools.PenWidth) + ", brush style "
        + std::to_string(tools.BrushStyle) + ", rectangle (" + std::to_string(rect.Left) + ", "
        + std::to_string(rect.Top) + ", " + std::to_string(rect.Right) + ", " + std::to_string(rect.Bottom) + ")";
}

// Under pmNot a figure inverts exactly the pixels it paints under pmCopy (so no pixel is
// inverted twice by one drawing), and a second drawing restores every pixel.
void ExpectInversionUndoesItself(const std::function<void(TCanvas&)>& draw, const TCanvas& tools,
                                 const std::string& what)
{
    // The tools passed in must not paint in this colour, or pixels they cover would count as
    // untouched.
    constexpr std::uint32_t Green = 0x00FF00;
    TSurface painted(24, 16, Green);
    // Working on copies leaves the caller's canvas as it was; it needs neither a surface nor a pen
    // mode, since both are set here.
    TCanvas copy = tools;
    copy.SetSurface(&painted);
    copy.Pen.Mode = pmCopy;
    draw(copy);
    PixelSet covered = ChangedPixels(TSurface(24, 16, Green), painted);

    TSurface original = NoiseSurface(24, 16, 7);
    TSurface inverted = original;
    TCanvas invert = tools;
    invert.SetSurface(&inverted);
    invert.Pen.Mode = pmNot;
    draw(invert);
    EXPECT_EQ(ChangedPixels(original, inverted), covered) << what;
    // Checks the value and not just that it changed: 0x123456 must become 0xEDCBA9. A failed
    // ASSERT leaves only this function, so the caller goes on with its next combination.
    for (const auto& [x, y] : covered)
        ASSERT_EQ(inverted.Pixel(x, y), original.Pixel(x, y) ^ 0xFFFFFF) << what;
    draw(invert);
    EXPECT_TRUE(SamePixels(original, inverted)) << what;
}

TEST(CanvasInversion, RectangleDrawnTwiceUnderPmNotRestoresEveryPixel)
{
    const PenAndBrush tools[] = {
        {psSolid, 1, bsSolid}, {psSolid, 1, bsClear},   {psSolid, 1, bsBDiagonal}, {psDot, 1, bsSolid},
        {psDot, 1, bsClear},   {psDot, 1, bsBDiagonal}, {psSolid, 2, bsSolid},     {psSolid, 3, bsBDiagonal},
        {psDot, 3, bsSolid},   {psSolid, 7, bsSolid},   {psSolid, 0, bsSolid},
    };
    // Among these are swapped corners, boxes one pixel wide or high, a 2 x 2 box that is all
    // frame, an empty box, boxes partly or wholly off the surface, and sides whose distance
    // exceeds an int. With the pen 7 wide, opposite sides of the 2 x 2 frame overlap, and the
    // shared pixels must still be inverted once.
    const TRect rects[] = {
        {3, 2, 17, 12},
        {17, 12, 3, 2},
        {5, 5, 6, 11},
        {4, 7, 15, 8},
        {5, 5, 7, 7},
        {8, 3, 8, 13},
        {-5, -4, 10, 9},
        {20, 10, 40, 30},
        {-100, -100, -50, -50},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, 3, INT_MAX, 9},
    };
    for (const PenAndBrush& tool : tools) {
        for (const TRect& rect : rects) {
            TCanvas canvas;
            canvas.Pen.Color = clBlack;
            canvas.Pen.Style = tool.PenStyle;
            canvas.Pen.Width = tool.PenWidth;
            canvas.Brush.Color = clRed;
            canvas.Brush.Style = tool.BrushStyle;
            ExpectInversionUndoesItself([&](TCanvas& c) { c.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); },
                                        canvas, Describe(tool, rect));
        }
    }
}

// The rubber band of a drag: a dotted inverting frame over a hatched inverting inside,
// erased by drawing it again before each move draws the next one.
TEST(CanvasInversion, RubberBandLeavesNoTraceOnceErased)
{
    TSurface original = NoiseSurface(100, 30, 3);
    TSurface surface = original;
    TCanvas canvas;
    canvas.SetSurface(&surface);
    canvas.Pen.Mode = pmNot;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psDot;
    canvas.Brush.Style = bsBDiagonal;
    TRect band{40, 18, 40, 28};  // a press draws nothing: the band starts empty
    // The moving side passes the fixed one at 40 in both directions, so the corners also come
    // swapped, and at 40 itself the band is empty.
    for (int right : {41, 60, 75, 39, 20, 2, 98, 40, 55}) {
        canvas.Rectangle(band.Left, band.Top, band.Right, band.Bottom);
        band.Right = right;
        canvas.Rectangle(band.Left, band.Top, band.Right, band.Bottom);
        // The first Rectangle has removed the previous band, so the surface equals the original
        // exactly when the new band is empty.
        EXPECT_EQ(SamePixels(original, surface), right == band.Left) << "the band to " << right;
    }
    // Removes the band to 55 that the last move left.
    canvas.Rectangle(band.Left, band.Top, band.Right, band.Bottom);
    EXPECT_TRUE(SamePixels(original, surface));
}

TEST(CanvasClipping, HugeRectanglesAndPensStayInsideTheSurface)
{
    TSurface surface(16, 8, 0xFFFFFF);
    TCanvas canvas;
    canvas.SetSurface(&surface);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clRed;

    canvas.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_TRUE(SamePixels(surface, TSurface(16, 8, 0xFF0000)));

    // Even around a single pixel this pen reaches past all sides of the surface, so adding its
    // half width to a coordinate must not overflow.
    canvas.Pen.Width = INT_MAX;
    canvas.Rectangle(5, 5, 6, 6);
    EXPECT_TRUE(SamePixels(surface, TSurface(16, 8, 0x000000))) << "a pen as wide as the int range";

    canvas.Pen.Width = 1;
    // The frame lies on INT_MIN and INT_MAX - 1, far outside. The surface is black from the step
    // before, so red everywhere shows that the inside was painted anew.
    canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(SamePixels(surface, TSurface(16, 8, 0xFF0000))) << "only the inside reaches the surface";
}

TEST(CanvasClipping, DrawingWithoutASurfaceDoesNothing)
{
    TCanvas canvas;
    canvas.FillRect({0, 0, 10, 10});
    canvas.Rectangle(0, 0, 10, 10);
    // The pen position belongs to the canvas, so it moves although there is nothing to draw on.
    canvas.LineTo(5, 5);
    EXPECT_EQ(canvas.PenPos(), (TPoint{5, 5}));
}

}  // namespace

// The canvas's answer matches what a drawing does: the box's pixels after a Rectangle are
// the same over two different backgrounds exactly when it says the rectangle covers its box.
TEST(CanvasCoverage, RectangleCoversBoxExactlyWhenNothingBeneathShows)
{
    const TPenMode modes[] = {pmCopy, pmNot};
    const PenAndBrush tools[] = {
        {psSolid, 1, bsSolid}, {psSolid, 1, bsClear}, {psSolid, 1, bsBDiagonal}, {psDot, 1, bsSolid},
        {psDot, 0, bsSolid},   {psDot, 3, bsSolid},   {psSolid, 4, bsSolid},     {psSolid, 0, bsClear},
    };
    const TRect box{3, 2, 17, 12};
    for (TPenMode mode : modes) {
        for (const PenAndBrush& tool : tools) {
            TCanvas canvas;
            canvas.Pen.Mode = mode;
            canvas.Pen.Style = tool.PenStyle;
            canvas.Pen.Width = tool.PenWidth;
            canvas.Brush.Style = tool.BrushStyle;
            canvas.Brush.Color = clRed;
            // Two seeds give two backgrounds, so a pixel left alone, or merely inverted, shows as
            // a difference between the surfaces.
            TSurface first = NoiseSurface(24, 16, 1);
            TSurface second = NoiseSurface(24, 16, 2);
            for (TSurface* surface : {&first, &second}) {
                canvas.SetSurface(surface);
                canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
            }
            // Only the box is compared: a pen 4 wide also paints outside it, which has no bearing
            // on the answer.
            bool same = true;
            for (int y = box.Top; y < box.Bottom && same; ++y) {
                for (int x = box.Left; x < box.Right && same; ++x)
                    same = first.Pixel(x, y) == second.Pixel(x, y);
            }
            EXPECT_EQ(canvas.RectangleCoversBox(), same) << "pen mode " << mode << ", " << Describe(tool, box);
        }
    }
}
