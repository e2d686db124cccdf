// SPDX-License-Identifier: MIT
#pragma once
// Boxes, dotted frames and copies painted onto a surface, clipped to it, whatever the
// coordinates.

#include <algorithm>
#include <cstdint>

#include "platform/vcl/Surface.h"
#include "platform/vcl/raster/Paint.h"

inline ClipBox SurfaceBox(const TSurface& surface) { return {0, 0, surface.Width(), surface.Height()}; }

// Paints the pixels of the box that lie on the surface.
void PaintBox(TSurface& surface, const ClipBox& box, const PixelPaint& paint);

namespace dotted_frame {

// Calls dot(v) for v from first to last whose position base + v along the frame is even.
template <typename Dot> void ForEvenPositions(std::int64_t first, std::int64_t last, std::int64_t base, Dot&& dot)
{
    for (std::int64_t v = first + ((first + base) & 1); v <= last; v += 2)
        dot(v);
}

}  // namespace dotted_frame

// The 1-pixel frame just inside a non-empty box, walked clockwise from the top left corner:
// calls dot(x, y) for each pixel at an even position of the walk that lies in the clip box.
// The walk's length, 2 (across + down), is even, so the dots alternate all the way round.
template <typename Dot> void ForEachDottedFramePixel(const ClipBox& frame, const ClipBox& clip, Dot&& dot)
{
    using dotted_frame::ForEvenPositions;
    const std::int64_t left = frame.Left;
    const std::int64_t top = frame.Top;
    const std::int64_t lastX = frame.Right - 1;
    const std::int64_t lastY = frame.Bottom - 1;
    const std::int64_t across = lastX - left;
    const std::int64_t down = lastY - top;
    const std::int64_t firstX = std::max(left, clip.Left);
    const std::int64_t firstY = std::max(top + 1, clip.Top);
    const std::int64_t clipLastX = clip.Right - 1;
    const std::int64_t clipLastY = clip.Bottom - 1;
    // Top edge, left to right: position x - left.
    if (top >= clip.Top && top <= clipLastY)
        ForEvenPositions(firstX, std::min(lastX, clipLastX), -left, [&](std::int64_t x) { dot(x, top); });
    // Right edge, downwards: position across + (y - top).
    if (lastX >= clip.Left && lastX <= clipLastX)
        ForEvenPositions(firstY, std::min(lastY, clipLastY), across - top, [&](std::int64_t y) { dot(lastX, y); });
    // Bottom edge, right to left: position across + down + (lastX - x).
    if (down > 0 && lastY >= clip.Top && lastY <= clipLastY)
        ForEvenPositions(firstX, std::min(lastX - 1, clipLastX), across + down + lastX,
                         [&](std::int64_t x) { dot(x, lastY); });
    // Left edge, upwards: position 2 across + down + (lastY - y).
    if (across > 0 && left >= clip.Left && left <= clipLastX)
        ForEvenPositions(firstY, std::min(lastY - 1, clipLastY), 2 * across + down + lastY,
                         [&](std::int64_t y) { dot(left, y); });
}

// The dots of ForEachDottedFramePixel painted onto the surface.
void PaintDottedFrame(TSurface& surface, const ClipBox& frame, const PixelPaint& paint);

// Copies all of source onto the surface with source's top left corner at (x, y).
void CopyPixels(TSurface& surface, const TSurface& source, std::int64_t x, std::int64_t y);
