// SPDX-License-Identifier: MIT
#include "platform/vcl/text/TextRenderer.h"

#include <algorithm>
#include <limits>

#include "platform/vcl/raster/Paint.h"
#include "platform/vcl/raster/SurfacePaint.h"

namespace {

std::int64_t TextAdvance(SizedFont& font, std::string_view text)
{
    std::int64_t width = 0;
    for (char c : text)
        width += font.GlyphOf(static_cast<unsigned char>(c)).Advance;
    return width;
}

// The colour whose coverage of a pixel is coverage / 255, over the pixel: red and blue are
// blended in one multiplication, green in another, at a scale of 256.
std::uint32_t Blend(std::uint32_t background, std::uint32_t colour, unsigned coverage)
{
    unsigned weight = coverage + (coverage >> 7);  // 0 to 256
    unsigned rest = 256 - weight;
    std::uint32_t redBlue = ((colour & 0xFF00FF) * weight + (background & 0xFF00FF) * rest) >> 8;
    std::uint32_t green = ((colour & 0x00FF00) * weight + (background & 0x00FF00) * rest) >> 8;
    return (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

// The box of the glyph's bitmap with its top left corner at (left, top).
ClipBox GlyphBox(const Glyph& glyph, std::int64_t left, std::int64_t top)
{
    return {left, top, left + glyph.Width, top + glyph.Height};
}

// Whether the glyph's bitmap, its top left corner at (left, top), has pixels outside the box.
bool LeavesBox(const Glyph& glyph, std::int64_t left, std::int64_t top, const ClipBox& box)
{
    ClipBox bitmap = GlyphBox(glyph, left, top);
    return !bitmap.IsEmpty() && bitmap.Intersected(box) != bitmap;
}

// Blends the glyph's coverage with its bitmap's top left corner at (left, top), within clip
// (which lies on the surface).
void DrawGlyph(TSurface& surface, const Glyph& glyph, std::int64_t left, std::int64_t top, std::uint32_t pixel,
               const ClipBox& clip)
{
    const ClipBox drawn = GlyphBox(glyph, left, top).Intersected(clip);
    if (drawn.IsEmpty())
        return;
    for (std::int64_t y = drawn.Top; y < drawn.Bottom; ++y) {
        const std::uint8_t* coverage = glyph.Coverage.data() + (y - top) * glyph.Width;
        std::uint32_t* row = surface.Row(static_cast<int>(y));
        for (std::int64_t x = drawn.Left; x < drawn.Right; ++x) {
            unsigned amount = coverage[x - left];
            if (amount == 255)
                row[x] = pixel;
            else if (amount != 0)
                row[x] = Blend(row[x], pixel, amount);
        }
    }
}

// The first rows of the underline and of the strikeout, from the top of the cell.
int UnderlineTop(const SizedFont& font)
{
    return font.Ascent() + font.Metrics().UnderlineOffset - font.Metrics().UnderlineThickness / 2;
}

int StrikeoutTop(const SizedFont& font)
{
    return font.Ascent() + font.Metrics().StrikeoutOffset - font.Metrics().StrikeoutThickness / 2;
}

// Draws the glyphs of the text, each clipped to clip, in order.
void DrawGlyphs(TSurface& surface, SizedFont& font, std::int64_t x, std::int64_t y, std::string_view text,
                std::uint32_t pixel, const ClipBox& clip)
{
    if (clip.IsEmpty())
        return;
    std::int64_t baseline = y + font.Ascent();
    std::int64_t penX = x;
    for (char c : text) {
        const Glyph& glyph = font.GlyphOf(static_cast<unsigned char>(c));
        DrawGlyph(surface, glyph, penX + glyph.Left, baseline - glyph.Top, pixel, clip);
        penX += glyph.Advance;
    }
}

}  // namespace

int MeasureText(SizedFont& font, std::string_view text)
{
    return static_cast<int>(std::min<std::int64_t>(TextAdvance(font, text), std::numeric_limits<int>::max()));
}

void DrawText(TSurface& surface, SizedFont& font, std::int64_t x, std::int64_t y, std::string_view text,
              std::uint32_t pixel, TFontStyles style)
{
    DrawGlyphs(surface, font, x, y, text, pixel, SurfaceBox(surface));
    if (style & (fsUnderline | fsStrikeOut)) {
        std::int64_t right = x + TextAdvance(font, text);
        PixelPaint paint{PixelPaint::Copy, {pixel}, false};
        std::int64_t top = y + UnderlineTop(font);
        if (style & fsUnderline)
            PaintBox(surface, {x, top, right, top + font.Metrics().UnderlineThickness}, paint);
        top = y + StrikeoutTop(font);
        if (style & fsStrikeOut)
            PaintBox(surface, {x, top, right, top + font.Metrics().StrikeoutThickness}, paint);
    }
}

void DrawTextOutsideCell(TSurface& surface, SizedFont& font, std::int64_t x, std::int64_t y, std::string_view text,
                         std::uint32_t pixel)
{
    // The surface around the cell in four bands: above it, below it, left and right of it.
    ClipBox all = SurfaceBox(surface);
    ClipBox cell{x, y, x + TextAdvance(font, text), y + font.CellHeight()};
    std::int64_t top = std::max(cell.Top, all.Top);
    std::int64_t bottom = std::min(cell.Bottom, all.Bottom);
    const ClipBox bands[] = {
        {all.Left, all.Top, all.Right, std::min(cell.Top, all.Bottom)},
        {all.Left, std::max(cell.Bottom, all.Top), all.Right, all.Bottom},
        {all.Left, top, std::min(cell.Left, all.Right), bottom},
        {std::max(cell.Right, all.Left), top, all.Right, bottom},
    };
    // The bands do not overlap, so each glyph can be drawn into all four in turn.
    std::int64_t baseline = y + font.Ascent();
    std::int64_t penX = x;
    for (char c : text) {
        const Glyph& glyph = font.GlyphOf(static_cast<unsigned char>(c));
        std::int64_t left = penX + glyph.Left;
        std::int64_t glyphTop = baseline - glyph.Top;
        for (const ClipBox& band : bands)
            DrawGlyph(surface, glyph, left, glyphTop, pixel, band);
        penX += glyph.Advance;
    }
}

bool GlyphsLeaveCell(SizedFont& font, std::string_view text)
{
    ClipBox cell{0, 0, TextAdvance(font, text), font.CellHeight()};
    std::int64_t penX = 0;
    for (char c : text) {
        const Glyph& glyph = font.GlyphOf(static_cast<unsigned char>(c));
        if (LeavesBox(glyph, penX + glyph.Left, font.Ascent() - glyph.Top, cell))
            return true;
        penX += glyph.Advance;
    }
    return false;
}

bool LinesStayInCell(const SizedFont& font, TFontStyles style)
{
    auto inside = [&](int top, int thickness) { return top >= 0 && top + thickness <= font.CellHeight(); };
    return (!(style & fsUnderline) || inside(UnderlineTop(font), font.Metrics().UnderlineThickness))
        && (!(style & fsStrikeOut) || inside(StrikeoutTop(font), font.Metrics().StrikeoutThickness));
}
