// SPDX-License-Identifier: MIT
#include "platform/vcl/raster/ScaledPaint.h"

#include <algorithm>

#include "platform/vcl/raster/SurfacePaint.h"

namespace {

// The device pixels of the logical pixel (x, y), which lies on the surface.
ClipBox DevicePixels(const DeviceScale& scale, std::int64_t x, std::int64_t y)
{
    return scale.Box({x, y, x + 1, y + 1});
}

}  // namespace

void PaintScaledBox(TSurface& surface, const DeviceScale& scale, const ClipBox& box, const PixelPaint& paint)
{
    if (!paint.Hatched || scale.IsOne()) {
        PaintBox(surface, box, paint);
        return;
    }
    const ClipBox clipped = box.Intersected(SurfaceBox(surface));
    if (clipped.IsEmpty())
        return;
    // The loops below already choose the hatch pixels in logical coordinates, so the paint handed
    // on must be solid or PaintBox would hatch again by device pixel.
    PixelPaint solid = paint;
    solid.Hatched = false;
    const ClipBox logical = scale.LogicalBox(clipped);
    for (std::int64_t y = logical.Top; y < logical.Bottom; ++y) {
        // A logical pixel at the border can reach past the box, so its rows here, and its columns
        // below, are trimmed to the clipped box.
        const std::int64_t top = std::max(scale.Edge(y), clipped.Top);
        const std::int64_t bottom = std::min(scale.Edge(y + 1), clipped.Bottom);
        // The first x from Left on for which x + y is a multiple of the period. With a period of
        // 8, Left 3 and y 2 give 3 + (8 - 5) % 8 = 6; the outer remainder turns a step of 8 into 0
        // when Left itself fits.
        const std::int64_t first = logical.Left + (HatchPeriod - (logical.Left + y) % HatchPeriod) % HatchPeriod;
        for (std::int64_t x = first; x < logical.Right; x += HatchPeriod) {
            const std::int64_t left = std::max(scale.Edge(x), clipped.Left);
            const std::int64_t right = std::min(scale.Edge(x + 1), clipped.Right);
            PaintBox(surface, {left, top, right, bottom}, solid);
        }
    }
}

void PaintScaledDottedLine(TSurface& surface, const DeviceScale& scale, const LineShape& line, const PixelPaint& paint)
{
    // The line is walked in logical pixels, so the surface is converted to them for clipping;
    // PaintBox then clips each enlarged dot in device pixels.
    const ClipBox logicalSurface = scale.LogicalBox(SurfaceBox(surface));
    ForEachLineSpan(line, logicalSurface, [&](int y, int left, int right) {
        PaintBox(surface, scale.Box({left, y, right, std::int64_t{y} + 1}), paint);
    });
}

void PaintScaledDottedFrame(TSurface& surface, const DeviceScale& scale, const ClipBox& frame, const PixelPaint& paint)
{
    ForEachDottedFramePixel(frame, scale.LogicalBox(SurfaceBox(surface)), [&](std::int64_t x, std::int64_t y) {
        PaintBox(surface, DevicePixels(scale, x, y), paint);
    });
}
