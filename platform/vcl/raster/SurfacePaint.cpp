// SPDX-License-Identifier: MIT
#include "platform/vcl/raster/SurfacePaint.h"

#include <algorithm>
#include <cstring>

namespace {

// Sets Width pixels a row in rows rows, stride pixels apart.
template <int Width> void FillColumn(std::uint32_t* pixel, std::ptrdiff_t stride, int rows, std::uint32_t value)
{
    for (int y = 0; y < rows; ++y, pixel += stride) {
        for (int x = 0; x < Width; ++x)
            pixel[x] = value;
    }
}

}  // namespace

void PaintBox(TSurface& surface, std::int64_t left, std::int64_t right, std::int64_t top, std::int64_t bottom,
              const PixelPaint& paint)
{
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, surface.Width() - 1);
    bottom = std::min<std::int64_t>(bottom, surface.Height() - 1);
    if (left > right || top > bottom)
        return;
    // A copy of the paint, which the pixel stores cannot be taken to change as they could a
    // reference.
    const PixelPaint local = paint;
    std::uint32_t* row = surface.Row(static_cast<int>(top));
    const std::ptrdiff_t stride = surface.Width();
    if (local.Op == PixelPaint::Copy && !local.Hatched && right - left < 4) {
        // A narrow column, as lines and frame sides are: a few stores a row.
        std::uint32_t* pixel = row + left;
        const auto rows = static_cast<int>(bottom - top + 1);
        switch (right - left + 1) {
        case 1:
            FillColumn<1>(pixel, stride, rows, local.Pixel);
            break;
        case 2:
            FillColumn<2>(pixel, stride, rows, local.Pixel);
            break;
        case 3:
            FillColumn<3>(pixel, stride, rows, local.Pixel);
            break;
        default:
            FillColumn<4>(pixel, stride, rows, local.Pixel);
            break;
        }
        return;
    }
    for (auto y = static_cast<int>(top); y <= bottom; ++y, row += stride)
        PaintSpan(row, y, static_cast<int>(left), static_cast<int>(right) + 1, local);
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
void PaintDottedFrame(TSurface& surface, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                      const PixelPaint& paint)
{
    std::int64_t lastX = right - 1;
    std::int64_t lastY = bottom - 1;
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

namespace {

// Copies rows of count pixels, count from Move to any number, in moves of Move pixels, the
// last one overlapping the one before where count is no multiple of Move: a row as short as
// a word of text costs two moves and no call.
template <int Move>
void CopyRows(std::uint32_t* to, std::ptrdiff_t toStride, const std::uint32_t* from, std::ptrdiff_t fromStride,
              int count, int rows)
{
    auto move = [&](int first) { std::memcpy(to + first, from + first, Move * sizeof(std::uint32_t)); };
    for (int row = 0; row < rows; ++row, to += toStride, from += fromStride) {
        move(0);
        for (int i = Move; i < count - Move; i += Move)
            move(i);
        move(count - Move);
    }
}

}  // namespace

void CopyPixels(TSurface& surface, const TSurface& source, std::int64_t x, std::int64_t y)
{
    std::int64_t left = std::max<std::int64_t>(x, 0);
    std::int64_t right = std::min<std::int64_t>(x + source.Width(), surface.Width());
    std::int64_t top = std::max<std::int64_t>(y, 0);
    std::int64_t bottom = std::min<std::int64_t>(y + source.Height(), surface.Height());
    if (left >= right || top >= bottom)
        return;
    const auto count = static_cast<int>(right - left);
    const auto rows = static_cast<int>(bottom - top);
    std::uint32_t* to = surface.Row(static_cast<int>(top)) + left;
    const std::uint32_t* from = source.Row(static_cast<int>(top - y)) + (left - x);
    const std::ptrdiff_t toStride = surface.Width();
    const std::ptrdiff_t fromStride = source.Width();
    if (count >= 8)
        CopyRows<8>(to, toStride, from, fromStride, count, rows);
    else if (count >= 4)
        CopyRows<4>(to, toStride, from, fromStride, count, rows);
    else if (count >= 2)
        CopyRows<2>(to, toStride, from, fromStride, count, rows);
    else
        CopyRows<1>(to, toStride, from, fromStride, count, rows);
}
