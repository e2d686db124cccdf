// SPDX-License-Identifier: MIT
#pragma once
// Drawing and measuring a line of text in a sized font: one glyph per byte, placed at whole
// pixels by the glyphs' advances (no kerning), its coverage blended over the surface.

#include <cstdint>
#include <string_view>

#include "platform/vcl/Font.h"
#include "platform/vcl/Surface.h"
#include "platform/vcl/raster/Paint.h"
#include "platform/vcl/text/GlyphCache.h"

// The sum of the glyphs' advances in pixels, at most INT_MAX.
int MeasureText(SizedFont& font, std::string_view text);

// Draws the text with the top left corner of its cell at (x, y) in the colour pixel
// (0x00RRGGBB), with the underline and strikeout of style; clipped to the surface.
void DrawText(TSurface& surface, SizedFont& font, std::int64_t x, std::int64_t y, std::string_view text,
              std::uint32_t pixel, TFontStyles style);

// Draws, as DrawText does, only the glyphs' ink that falls outside the text's cell (x to
// x + its width - 1, y to y + the cell height - 1).
void DrawTextOutsideCell(TSurface& surface, SizedFont& font, std::int64_t x, std::int64_t y, std::string_view text,
                         std::uint32_t pixel);

// Whether some glyph of the text reaches beyond its cell.
bool GlyphsLeaveCell(SizedFont& font, std::string_view text);
// Whether the underline and strikeout of style lie inside the cell.
bool LinesStayInCell(const SizedFont& font, TFontStyles style);
