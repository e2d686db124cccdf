// SPDX-License-Identifier: MIT
// Text on a solid brush comes from a copy of its finished cell. Where the surface's edge
// cuts the cell, whatever width of it is left is copied exactly: the same pixels as the cell
// filled with the brush and the text drawn over it.

#include <gtest/gtest.h>

#include "tests/vcl/canvas_support.h"

namespace {

TEST(TextCellClipping, EveryWidthOfACutCellIsCopiedExactly)
{
    const char* const text = "July 1996";
    TCanvas canvas;
    canvas.Font().SetName("Arial");
    canvas.Font().SetHeight(-13);
    canvas.Font().SetStyle(fsBold);
    canvas.Font().SetColor(clWhite);
    canvas.Brush.Color = clNavy;
    const int width = canvas.TextWidth(text);
    const int height = canvas.Texts().FontFor(canvas.Font())->CellHeight();
    ASSERT_GT(width, 40);

    const int surfaceWidth = 60;
    for (int shown = 1; shown <= width; ++shown) {
        // Cut by the right edge, then by the left one, a few rows cut off the top as well.
        for (int x : {surfaceWidth - shown, shown - width}) {
            const int y = shown % 2 == 0 ? 2 : -3;
            TSurface expected = NoiseSurface(surfaceWidth, 20, 5);
            canvas.SetSurface(&expected);
            canvas.FillRect({x, y, x + width, y + height});
            canvas.Brush.Style = bsClear;
            canvas.TextOut(x, y, text);
            canvas.Brush.Style = bsSolid;

            TSurface surface = NoiseSurface(surfaceWidth, 20, 5);
            canvas.SetSurface(&surface);
            canvas.TextOut(x, y, text);
            EXPECT_TRUE(SamePixels(surface, expected)) << shown << " pixels shown at x " << x;
        }
    }
}

}  // namespace
