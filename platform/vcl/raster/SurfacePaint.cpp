// SPDX-License-Identifier: MIT
#include "platform/vcl/raster/SurfacePaint.h"

#include <algorithm>
#include <cstring>

void PaintBox(TSurface& surface, const ClipBox& box, const PixelPaint& paint)
{
    const ClipBox clipped = box.Intersected(SurfaceBox(surface));
    if (clipped.IsEmpty())
        return;
    // A copy of the paint, which the pixel stores cannot be taken to change as they could a
    // reference.
    const PixelPaint local = paint;
    const auto left = static_cast<int>(clipped.Left);
    const auto right = static_cast<int>(clipped.Right);
    const auto top = static_cast<int>(clipped.Top);
    const auto bottom = static_cast<int>(clipped.Bottom);
    std::uint32_t* row = surface.Row(top);
    const std::ptrdiff_t stride = surface.Width();
    if (local.Op == PixelPaint::Copy && !local.Hatched && right - left <= 4) {
        // A narrow column, as lines and frame sides are: a few stores a row, one for a line
        // 1 pixel wide, without a span call (a repaint of the strip is a fifth faster so).
        std::uint32_t* pixel = row + left;
        const std::uint32_t value = local.Color.RGB;
        if (right - left == 1) {
            for (int y = top; y < bottom; ++y, pixel += stride)
                *pixel = value;
            return;
        }
        for (int y = top; y < bottom; ++y, pixel += stride) {
            for (int x = 0; x < right - left; ++x)
                pixel[x] = value;
        }
        return;
    }
    for (int y = top; y < bottom; ++y, row += stride)
        PaintSpan(row, y, left, right, local);
}

void PaintDottedFrame(TSurface& surface, const ClipBox& frame, const PixelPaint& paint)
{
    // A copy of the paint, which the pixel stores cannot be taken to change as they could a
    // reference.
    const PixelPaint local = paint;
    // One pixel a dot, without a span each: a rubber-band move is a sixth faster so.
    ForEachDottedFramePixel(frame, SurfaceBox(surface), [&](std::int64_t x, std::int64_t y) {
        PaintPixel(surface.Row(static_cast<int>(y)), static_cast<int>(y), static_cast<int>(x), local);
    });
}

void CopyPixels(TSurface& surface, const TSurface& source, std::int64_t x, std::int64_t y)
{
    const ClipBox covered = ClipBox{x, y, x + source.Width(), y + source.Height()}.Intersected(SurfaceBox(surface));
    if (covered.IsEmpty())
        return;
    const auto count = static_cast<std::size_t>(covered.Right - covered.Left);
    for (auto row = covered.Top; row < covered.Bottom; ++row)
        std::memcpy(surface.Row(static_cast<int>(row)) + covered.Left,
                    source.Row(static_cast<int>(row - y)) + (covered.Left - x), count * sizeof(std::uint32_t));
}
