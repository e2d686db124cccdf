// SPDX-License-Identifier: MIT
#pragma once
// Boxes, dotted frames and copies painted onto a surface, clipped to it, whatever the
// coordinates.

#include <cstdint>

#include "platform/vcl/Surface.h"
#include "platform/vcl/raster/Paint.h"

inline ClipBox SurfaceBox(const TSurface& surface) { return {0, 0, surface.Width(), surface.Height()}; }

// Paints the pixels of the box that lie on the surface.
void PaintBox(TSurface& surface, const ClipBox& box, const PixelPaint& paint);

// The 1-pixel frame just inside a non-empty box, walked clockwise from the top left corner:
// the pixels at even positions of the walk are painted.
void PaintDottedFrame(TSurface& surface, const ClipBox& frame, const PixelPaint& paint);

// Copies all of source onto the surface with source's top left corner at (x, y).
void CopyPixels(TSurface& surface, const TSurface& source, std::int64_t x, std::int64_t y);
