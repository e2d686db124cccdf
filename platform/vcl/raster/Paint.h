// SPDX-License-Identifier: MIT
#pragma once
// How a drawing operation changes the pixels it covers, and the box it is clipped to.

#include <cstdint>
#include <cwchar>

#include "platform/vcl/Surface.h"
#include "platform/vcl/Types.h"

// A box of pixels as TRect has it, wide enough for any int coordinate with a pen's margin
// added.
using ClipBox = TRectOf<std::int64_t>;

// A colour copied or the pixel inverted, over every pixel covered or, for a hatched brush,
// only over those of the diagonal hatch.
struct PixelPaint {
    enum Operation : std::uint8_t { Copy, Invert };
    Operation Op = Copy;
    TPixelColor Color;
    bool Hatched = false;
};

// The hatch "/" of the diagonal brush: the pixels whose x + y is a multiple of 8, counted in
// surface coordinates, so that neighbouring fills line up.
constexpr int HatchPeriod = 8;

// Sets count pixels to one value. glibc's wmemset is a vectorised fill of 32-bit values, at
// the speed of memset.
inline void FillPixels(std::uint32_t* pixels, int count, std::uint32_t pixel)
{
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(pixel), static_cast<std::size_t>(count));
}

// Paints the pixels left to right - 1 of a row inside the surface (y is the row's index, for
// the hatch).
inline void PaintSpan(std::uint32_t* row, int y, int left, int right, const PixelPaint& paint)
{
    if (left >= right)
        return;
    if (paint.Hatched) {
        int first = left + (HatchPeriod - (left + y) % HatchPeriod) % HatchPeriod;
        for (int x = first; x < right; x += HatchPeriod)
            row[x] = paint.Op == PixelPaint::Copy ? paint.Color.RGB : TPixelColor{row[x]}.Inverted().RGB;
        return;
    }
    if (paint.Op == PixelPaint::Copy) {
        FillPixels(row + left, right - left, paint.Color.RGB);
        return;
    }
    for (int x = left; x < right; ++x)
        row[x] = TPixelColor{row[x]}.Inverted().RGB;
}

// Paints one pixel of a row inside the surface, as PaintSpan paints a span of one.
inline void PaintPixel(std::uint32_t* row, int y, int x, const PixelPaint& paint)
{
    if (paint.Hatched && (x + y) % HatchPeriod != 0)
        return;
    row[x] = paint.Op == PixelPaint::Copy ? paint.Color.RGB : TPixelColor{row[x]}.Inverted().RGB;
}
