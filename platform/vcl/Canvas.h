// SPDX-License-Identifier: MIT
#pragma once
// A drawing canvas on a TSurface, with a pen, a brush and a font that keep their attributes
// from one drawing operation to the next. Everything is clipped to the surface, whatever the
// coordinates.
//
// Drawing rules:
// - A line from the pen position to (x, y) excludes the end point; a slanted one is stepped
//   by Bresenham (platform/vcl/raster/Line.h). A pen wider than 1 (width 0 or less counts as
//   1) puts a Width x Width square, centred, on each pixel of the path. A dotted pen paints
//   every other pixel, starting with the first; a dotted pen wider than 1 draws solid.
// - The brush: bsSolid fills, bsClear leaves everything as it was, bsBDiagonal paints only
//   the hatch "/", the pixels whose x + y is a multiple of 8 in surface coordinates, and
//   leaves the others as they were.
// - Under pmNot a pixel is inverted (TPixelColor::Inverted) instead of painted, for the pen and
//   for the inside of a rectangle or polygon alike. Every pixel of one figure is covered
//   once, by the pen or by the brush, so drawing the same figure twice leaves every pixel as
//   it was. FillRect and TextOut ignore the pen mode.
//
// Scale: coordinates are logical pixels, drawn at the canvas's scale (the device pixel ratio
// of the surface, 1 unless set). Each logical edge e lands on device edge round(e * scale),
// so boxes and fills meet as they do at 1; a pen of width n is round(n * scale) device pixels
// wide (at least 1) wherever it stands, so that equal lines stay equal; polygons are drawn
// anew from their scaled points; text is drawn from the font at its scaled height at the
// scaled position, over its scaled logical cell. Dots and the hatch keep to logical pixels:
// at scale 2 each is a 2 x 2 block. At scale 1 every pixel is as the rules above say.

#include <span>
#include <string_view>
#include <vector>

#include "platform/vcl/Colors.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Surface.h"
#include "platform/vcl/Types.h"
#include "platform/vcl/raster/Polygon.h"
#include "platform/vcl/raster/Scale.h"
#include "platform/vcl/text/TextCache.h"

enum TPenStyle { psSolid, psDot };
enum TPenMode { pmCopy, pmNot };
enum TBrushStyle { bsSolid, bsClear, bsBDiagonal };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TCanvas {
public:
    TPen Pen;
    TBrush Brush;

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }

    // The surface drawn on; without one every drawing does nothing.
    void SetSurface(TSurface* surface) { FSurface = surface; }
    TSurface* Surface() const { return FSurface; }
    // The device pixels a logical pixel spans: the surface is this many times the size of
    // what is drawn on it. A ratio outside DeviceScale's range counts as 1.
    void SetScale(double ratio) { FScale = DeviceScale(ratio); }
    double Scale() const { return FScale.Ratio(); }

    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    // Fills Left to Right - 1 by Top to Bottom - 1 with the brush; a rectangle whose right or
    // bottom is not beyond its left or top covers nothing.
    void FillRect(const TRect& rect);
    // Outlined with the pen (x from left to right - 1, y from top to bottom - 1, a wide pen
    // centred on that frame), the inside filled with the brush. Left and right (and top and
    // bottom) may come in either order; an empty rectangle draws nothing.
    void Rectangle(int left, int top, int right, int bottom);
    // Whether a Rectangle drawn now paints every pixel of its box with a colour of its own,
    // so that nothing of what lay there shows: a copying pen that is not dotted and a solid
    // brush. An inverting pen, a dotted one or a hatched or clear brush let some pixels show
    // through or change them by what they were.
    bool RectangleCoversBox() const;
    // A closed polygon, each edge from one point towards the next, outlined with the pen;
    // the inside (pixel centres inside by the even-odd rule) filled with the brush. Fewer than
    // two points draw nothing; the pen position stays.
    void Polygon(std::span<const TPoint> points);
    // Draws text (bytes in Windows-1252) with its cell's top left corner at (x, y), on the
    // brush colour while the brush is solid; the pen position moves to
    // (x + TextWidth(text), y).
    void TextOut(int x, int y, std::string_view text);
    // The sum of the characters' advances in whole logical pixels, without kerning.
    int TextWidth(std::string_view text) const;

    // The fonts, glyphs and text cells this canvas keeps between drawings.
    TextCache& Texts() const { return FTexts; }

private:
    // The device pixels of a figure that stands at logical point p drawn with a pen of the
    // canvas's width: the point that a pen as wide as the scaled width covers from there.
    std::int64_t DevicePoint(std::int64_t p) const;
    std::int64_t DevicePenWidth() const { return FScale.Length(Pen.Width); }
    void TextOutScaled(SizedFont& font, int x, int y, std::string_view text, std::int64_t width);

    TSurface* FSurface = nullptr;
    DeviceScale FScale;
    TFont FFont;
    TPoint FPenPos;
    // Kept from one drawing to the next, so that steady drawing allocates nothing and draws
    // the same text quickly; neither is part of what the canvas draws.
    mutable TextCache FTexts;
    PolygonCoverage FCoverage;
    std::vector<TPoint> FDevicePoints;
};
