#pragma once
// A drawing canvas on a TSurface, with a pen, a brush and a font that keep their attributes
// from one drawing operation to the next. Everything is clipped to the surface.
//
// Drawing rules: a filled rectangle covers Left..Right-1 by Top..Bottom-1; a line from the pen
// position to (x, y) excludes the end point; a pen wider than 1 is centred on its path.
// Under pmNot a pixel is inverted, for the pen and for the brush alike, so drawing the same
// figure twice leaves every pixel as it was.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/vcl/Colors.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Surface.h"
#include "platform/vcl/Types.h"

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

    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    // Outlined with the pen (x from left to right - 1, y from top to bottom - 1), the inside
    // filled with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    void Polygon(std::span<const TPoint> points);
    // Draws text with its cell's top left corner at (x, y), on the brush colour while the
    // brush is solid; the pen position moves to (x + TextWidth(text), y).
    void TextOut(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

private:
    TSurface* FSurface = nullptr;
    TFont FFont;
    TPoint FPenPos;
};
