// SPDX-License-Identifier: MIT
// The canvas keeps the coverage of the polygons it drew last and draws them again from it. A
// polygon drawn again right after one that differs only in its pen, its brush or the surface
// it is clipped to looks as it does when drawn afresh.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/vcl/canvas_support.h"

namespace {

struct Drawing {
    int penWidth;
    TPenStyle penStyle;
    TBrushStyle brush;
    int surfaceWidth;
};

TSurface Draw(const Drawing& drawing, std::span<const TPoint> points)
{
    TSurface surface = NoiseSurface(drawing.surfaceWidth, 24, 3);
    TCanvas canvas;
    canvas.SetSurface(&surface);
    canvas.Pen.Color = clGray;
    canvas.Pen.Width = drawing.penWidth;
    canvas.Pen.Style = drawing.penStyle;
    canvas.Brush.Color = clBlack;
    canvas.Brush.Style = drawing.brush;
    canvas.Polygon(points);
    return surface;
}

TEST(PolygonCoverageCache, APolygonDrawnAgainLooksAsWhenDrawnAfresh)
{
    const std::array<TPoint, 3> triangle{{{17, 2}, {17, 21}, {3, 11}}};
    const std::vector<Drawing> drawings{{1, psSolid, bsSolid, 40}, {3, psSolid, bsSolid, 40},
                                        {1, psDot, bsSolid, 40},   {1, psSolid, bsClear, 40},
                                        {1, psSolid, bsSolid, 12}, {1, psSolid, bsSolid, 40}};

    // Afresh: the cache holds other polygons only, each moved off by a few pixels.
    std::vector<TSurface> afresh;
    for (const Drawing& drawing : drawings) {
        for (int shift = 1; shift <= 8; ++shift) {
            const std::array<TPoint, 3> other{{{17 + shift, 2}, {17, 21}, {3, 11}}};
            Draw(drawing, other);
        }
        afresh.push_back(Draw(drawing, triangle));
    }

    // Again, each right after the one before, twice over.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < drawings.size(); ++i)
            EXPECT_TRUE(SamePixels(Draw(drawings[i], triangle), afresh[i])) << "drawing " << i << ", round " << round;
    }
}

}  // namespace
