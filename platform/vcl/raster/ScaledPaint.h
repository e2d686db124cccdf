// SPDX-License-Identifier: MIT
#pragma once
// Painting at a device scale what is laid out in logical pixels: boxes whose hatch keeps to
// logical pixels, and the dots of dotted lines and frames as whole logical pixels, so that at
// ratio 2 each hatch or dot pixel becomes a 2 x 2 block.

#include "platform/vcl/Surface.h"
#include "platform/vcl/raster/Line.h"
#include "platform/vcl/raster/Paint.h"
#include "platform/vcl/raster/Scale.h"

// Paints the device box; a hatched paint covers the device pixels of the logical pixels
// whose x + y is a multiple of 8. At ratio 1 it is PaintBox.
void PaintScaledBox(TSurface& surface, const DeviceScale& scale, const ClipBox& box, const PixelPaint& paint);

// A dotted 1-pixel line in logical coordinates, each dot painted as its device pixels.
void PaintScaledDottedLine(TSurface& surface, const DeviceScale& scale, const LineShape& line, const PixelPaint& paint);

// The dotted frame of PaintDottedFrame in logical coordinates, each dot painted as its
// device pixels.
void PaintScaledDottedFrame(TSurface& surface, const DeviceScale& scale, const ClipBox& frame, const PixelPaint& paint);
