// SPDX-License-Identifier: MIT
// A surface never holds more than MaximumPixels, however large the size asked for.

#include <gtest/gtest.h>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Surface.h"

// Asks for surfaces as large as 32767 x 32767 and checks that the width is kept and the rows are
// cut to the pixel limit, in the reported size as well as in drawing.
TEST(Surface, ALargeSizeKeepsItsWidthAndTheRowsThatFit)
{
    struct Case {
        int width, height, heldHeight;
    };
    for (Case c : {Case{32767, 32767, 512}, Case{624, 70, 70}, Case{0, 32767, 32767}, Case{1, 40000, 40000},
                   Case{4096, 4096, 4096}, Case{4096, 4097, 4096}}) {
        TSurface surface(c.width, c.height);
        EXPECT_EQ(surface.Width(), c.width);
        EXPECT_EQ(surface.Height(), c.heldHeight) << c.width << " x " << c.height;
        surface.Resize(c.height, c.width);
        EXPECT_LE(std::int64_t{surface.Width()} * surface.Height(), TSurface::MaximumPixels);
    }
}

TEST(Surface, DrawingBelowTheHeldRowsIsClipped)
{
    TSurface surface(32767, 32767);
    TCanvas canvas;
    canvas.SetSurface(&surface);
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 500, 32767, 32767});
    // With 512 rows held, the fill from row 500 down reaches only rows 500 to 511 and leaves row
    // 499 untouched.
    EXPECT_EQ(surface.Pixel(0, 499), 0u);
    EXPECT_EQ(surface.Pixel(32766, 511), 0xFFFFFFu);
}
