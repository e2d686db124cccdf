// SPDX-License-Identifier: MIT
// A canvas keeps its polygon coverage buffer from one polygon to the next. Whatever came
// before (a larger polygon, another pen, brush or surface), a polygon looks as it does when a
// fresh canvas draws it.

#include <gtest/gtest.h>

#include <vector>

#include "tests/vcl/canvas_support.h"

namespace {

struct Drawing {
    std::vector<TPoint> points;
    int penWidth;
    TPenStyle penStyle;
    TBrushStyle brush;
    int surfaceWidth;
};

void Draw(TCanvas& canvas, TSurface& surface, const Drawing& drawing)
{
    canvas.SetSurface(&surface);
    canvas.Pen.Color = clGray;
    canvas.Pen.Width = drawing.penWidth;
    canvas.Pen.Style = drawing.penStyle;
    canvas.Brush.Color = clBlack;
    canvas.Brush.Style = drawing.brush;
    canvas.Polygon(drawing.points);
}

TEST(PolygonCoverageReuse, EachPolygonLooksAsWhenAFreshCanvasDrawsIt)
{
    const std::vector<TPoint> triangle{{17, 2}, {17, 21}, {3, 11}};
    const std::vector<TPoint> large{{1, 1}, {38, 3}, {30, 22}, {2, 20}};
    const std::vector<TPoint> small{{10, 10}, {13, 10}, {11, 14}};
    const std::vector<Drawing> drawings{
        {large, 1, psSolid, bsSolid, 40},  {triangle, 3, psSolid, bsSolid, 40},  {small, 1, psSolid, bsClear, 40},
        {triangle, 1, psDot, bsSolid, 40}, {large, 5, psSolid, bsBDiagonal, 40}, {triangle, 1, psSolid, bsSolid, 12},
        {small, 1, psSolid, bsSolid, 40},  {triangle, 1, psSolid, bsSolid, 40},
    };
    TCanvas reused;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        TSurface again = NoiseSurface(drawings[i].surfaceWidth, 24, 3);
        Draw(reused, again, drawings[i]);
        TSurface afresh = NoiseSurface(drawings[i].surfaceWidth, 24, 3);
        TCanvas fresh;
        Draw(fresh, afresh, drawings[i]);
        EXPECT_TRUE(SamePixels(again, afresh)) << "drawing " << i;
    }
}

}  // namespace
