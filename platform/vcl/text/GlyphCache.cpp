// SPDX-License-Identifier: MIT
#include "platform/vcl/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H

#include <algorithm>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/IntegerDivision.h"

namespace {

// Turns a face's font units into whole-pixel measures and draws single-byte characters as coverage
// bitmaps, 0 for empty to 255 for full. PixelSizeFor turns a requested height into a pixel size, a
// SizedFont scales the face's metrics to its size, and Rasterise fills the glyph of one byte.
// Sized fonts of one face share its FreeType handle, whose active size and glyph slot are
// overwritten by each use.
constexpr int DefaultPixelSize = 11;

// units * pixelSize / unitsPerEm, rounded up: the extent of a cell in whole pixels.
int ScaleUp(std::int64_t units, int pixelSize, int unitsPerEm)
{
    // With 2048 units per em at 11 pixels, an ascent of 1854 gives 20394 / 2048, so 10, and a
    // descent of 434 gives 3.
    return static_cast<int>(CeilDivide<std::int64_t>(units * pixelSize, unitsPerEm));
}

int CellHeightAt(const FontFace& face, int pixelSize)
{
    // The two parts are rounded up separately, as in the SizedFont constructor, so the sum can
    // exceed the rounded-up whole.
    return ScaleUp(face.Metrics().Ascent, pixelSize, face.UnitsPerEm())
        + ScaleUp(face.Metrics().Descent, pixelSize, face.UnitsPerEm());
}

}  // namespace

SizedFont::SizedFont(std::shared_ptr<FontFace> openFace, int pixelSize, bool syntheticBold, bool syntheticItalic,
                     std::uint64_t id)
    : FId(id)
    , FFace(std::move(openFace))
    , FPixelSize(std::clamp(pixelSize, 1, MaxPixelSize))
    , FSyntheticBold(syntheticBold)
    , FSyntheticItalic(syntheticItalic)
{
    // Read through FFace, since openFace has been moved from.
    const FontFace& face = *FFace;
    const FontMetrics& units = face.Metrics();
    FMetrics.Ascent = ScaleUp(units.Ascent, FPixelSize, face.UnitsPerEm());
    FMetrics.Descent = ScaleUp(units.Descent, FPixelSize, face.UnitsPerEm());
    // At least one pixel below the baseline, and one thick, so that small sizes keep a visible
    // line. The strikeout's offset is negative above the baseline and gets no such floor.
    FMetrics.UnderlineOffset = std::max(1, Scale(units.UnderlineOffset));
    FMetrics.UnderlineThickness = std::max(1, Scale(units.UnderlineThickness));
    FMetrics.StrikeoutOffset = Scale(units.StrikeoutOffset);
    FMetrics.StrikeoutThickness = std::max(1, Scale(units.StrikeoutThickness));

    // Each sized font has a FreeType size of its own, which it frees with itself.
    FT_Face handle = face.Handle();
    // FT_Set_Pixel_Sizes changes the face's active size, so the new one must be activated first. A
    // null FSize makes Rasterise leave its glyphs without a bitmap.
    if (FT_New_Size(handle, &FSize) != 0 || FT_Activate_Size(FSize) != 0
        || FT_Set_Pixel_Sizes(handle, 0, static_cast<FT_UInt>(FPixelSize)) != 0)
        FSize = nullptr;
}

int SizedFont::Scale(int units) const
{
    return static_cast<int>(RoundDivide<std::int64_t>(std::int64_t{units} * FPixelSize, FFace->UnitsPerEm()));
}

void SizedFont::Rasterise(unsigned char byte)
{
    // Set ahead of the early returns, so a byte whose glyph fails counts as done too.
    FRasterised[byte] = true;
    ++FRasterisations;
    if (!FSize)
        return;
    FT_Face face = FFace->Handle();
    // Another sized font may have left its own size active on the shared face.
    FT_Activate_Size(FSize);
    FT_UInt index = FT_Get_Char_Index(face, CharacterOfByte(byte));
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0)
        return;
    FT_GlyphSlot slot = face->glyph;
    if (FSyntheticItalic)
        FT_GlyphSlot_Oblique(slot);
    if (FSyntheticBold)
        FT_GlyphSlot_Embolden(slot);
    Glyph& glyph = FGlyphs[byte];
    // Taken after emboldening, which widens the advance, and before rendering, so a failed render
    // still leaves it set. It is in 64ths of a pixel: 480, or 7.5 pixels, becomes 512 >> 6 = 8.
    glyph.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;

    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Height = static_cast<int>(bitmap.rows);
    glyph.Coverage.assign(static_cast<std::size_t>(glyph.Width) * glyph.Height, 0);
    FCoverageBytes += glyph.Coverage.size();
    for (int y = 0; y < glyph.Height; ++y) {
        // Source rows lie pitch bytes apart, which may differ from the width; target rows are
        // packed.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint8_t* target = glyph.Coverage.data() + static_cast<std::size_t>(y) * glyph.Width;
        for (int x = 0; x < glyph.Width; ++x) {
            // Mono rows hold eight pixels a byte, highest bit first: x = 10 tests 0x20 in byte 1.
            // Grey levels are stretched to 255, and 256 levels pass unchanged.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                target[x] = (source[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            else
                target[x] = static_cast<std::uint8_t>(source[x] * 255 / std::max<unsigned>(bitmap.num_grays - 1, 1));
        }
    }
}

SizedFont::~SizedFont()
{
    // FFace is still held here, so the size goes before its face can close.
    if (FSize)
        FT_Done_Size(FSize);
}

int PixelSizeFor(const FontFace& face, int height)
{
    if (height == 0)
        return DefaultPixelSize;
    // Widened before negating, because the lowest int has no positive counterpart.
    if (height < 0)
        return static_cast<int>(std::min<std::int64_t>(-static_cast<std::int64_t>(height), SizedFont::MaxPixelSize));
    // A cell height: the largest size whose cell fits in it.
    std::int64_t cellUnits = std::max(face.Metrics().Ascent + face.Metrics().Descent, 1);
    // One above the exact quotient, as a start for the loop to come down from. With the face above
    // and height 13, 26624 / 2288 + 1 gives 12, whose cell is 14 pixels; 11 gives 13 and fits.
    int size = static_cast<int>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(height) * face.UnitsPerEm() / cellUnits + 1, 1, SizedFont::MaxPixelSize));
    while (size > 1 && CellHeightAt(face, size) > height)
        --size;
    return size;
}
