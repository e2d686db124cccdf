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
        // 1 pixel wide.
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

namespace {

// Calls paint(v) for v from first to last whose position base + v along the frame is even.
template <typename Paint> void ForEvenPositions(std::int64_t first, std::int64_t last, std::int64_t base, Paint&& paint)
{
    for (std::int64_t v = first + ((first + base) & 1); v <= last; v += 2)
        paint(v);
}

}  // namespace

// The walk's length, 2 (across + down), is even, so the dots alternate all the way round.
void PaintDottedFrame(TSurface& surface, const ClipBox& frame, const PixelPaint& paint)
{
    const std::int64_t left = frame.Left;
    const std::int64_t top = frame.Top;
    std::int64_t lastX = frame.Right - 1;
    std::int64_t lastY = frame.Bottom - 1;
    std::int64_t across = lastX - left;
    std::int64_t down = lastY - top;
    std::int64_t width = surface.Width();
    std::int64_t height = surface.Height();
    // A copy of the paint, which the pixel stores cannot be taken to change as they could a
    // reference.
    const PixelPaint local = paint;
    auto dot = [&](std::int64_t x, std::int64_t y) {
        PaintPixel(surface.Row(static_cast<int>(y)), static_cast<int>(y), static_cast<int>(x), local);
    };
    std::int64_t firstX = std::max<std::int64_t>(left, 0);
    std::int64_t firstY = std::max<std::int64_t>(top + 1, 0);
    // Top edge, left to right: position x - left.
    if (top >= 0 && top < height)
        ForEvenPositions(firstX, std::min(lastX, width - 1), -left, [&](std::int64_t x) { dot(x, top); });
    // Right edge, downwards: position across + (y - top).
    if (lastX >= 0 && lastX < width)
        ForEvenPositions(firstY, std::min(lastY, height - 1), across - top, [&](std::int64_t y) { dot(lastX, y); });
    // Bottom edge, right to left: position across + down + (lastX - x).
    if (down > 0 && lastY >= 0 && lastY < height)
        ForEvenPositions(firstX, std::min(lastX - 1, width - 1), across + down + lastX,
                         [&](std::int64_t x) { dot(x, lastY); });
    // Left edge, upwards: position 2 across + down + (lastY - y).
    if (across > 0 && left >= 0 && left < width)
        ForEvenPositions(firstY, std::min(lastY - 1, height - 1), 2 * across + down + lastY,
                         [&](std::int64_t y) { dot(left, y); });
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
