// SPDX-License-Identifier: MIT
#pragma once
// Rasterised glyphs: a face at one pixel size and style keeps the coverage of each of the 256
// byte values once it has been drawn, so drawing the same text again rasterises nothing.
// Like all drawing, used from the GUI thread only.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/vcl/Font.h"
#include "platform/vcl/text/FontFace.h"

struct FT_SizeRec_;

struct Glyph {
    // The bitmap's top left corner from the pen position on the baseline, y upwards.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Advance = 0;
    std::vector<std::uint8_t> Coverage;  // Width * Height, rows top to bottom, 0 to 255
};

class SizedFont {
public:
    // Heights beyond this many pixels are drawn at it.
    static constexpr int MaxPixelSize = 512;

    SizedFont(FontFace& face, int pixelSize, bool syntheticBold, bool syntheticItalic);
    SizedFont(const SizedFont&) = delete;
    SizedFont& operator=(const SizedFont&) = delete;

    // Unique among every sized font ever made, unlike the address of one dropped from the cache.
    std::uint64_t Id() const { return FId; }
    const FontFace& Face() const { return FFace; }
    int PixelSize() const { return FPixelSize; }
    bool SyntheticBold() const { return FSyntheticBold; }
    bool SyntheticItalic() const { return FSyntheticItalic; }

    int Ascent() const { return FAscent; }
    int Descent() const { return FDescent; }
    int CellHeight() const { return FAscent + FDescent; }
    int UnderlineOffset() const { return FUnderlineOffset; }
    int UnderlineThickness() const { return FUnderlineThickness; }
    int StrikeoutOffset() const { return FStrikeoutOffset; }
    int StrikeoutThickness() const { return FStrikeoutThickness; }

    const Glyph& GlyphOf(unsigned char byte)
    {
        if (!FRasterised[byte])
            Rasterise(byte);
        return FGlyphs[byte];
    }

    // Glyphs rasterised so far by every sized font.
    static std::int64_t Rasterisations();

    // For the cache: when the font was last asked for, and freeing its FreeType size when it
    // is dropped while its face lives on (at exit the face frees its sizes itself).
    std::uint64_t LastUse() const { return FLastUse; }
    std::size_t CoverageBytes() const { return FCoverageBytes; }
    void Touch(std::uint64_t now) { FLastUse = now; }
    void ReleaseSize();

private:
    void Rasterise(unsigned char byte);
    int Scale(int units) const;

    std::uint64_t FId;
    std::uint64_t FLastUse = 0;
    std::size_t FCoverageBytes = 0;
    FontFace& FFace;
    FT_SizeRec_* FSize = nullptr;
    int FPixelSize;
    bool FSyntheticBold;
    bool FSyntheticItalic;
    int FAscent = 0;
    int FDescent = 0;
    int FUnderlineOffset = 0;
    int FUnderlineThickness = 1;
    int FStrikeoutOffset = 0;
    int FStrikeoutThickness = 1;
    std::array<bool, 256> FRasterised{};
    std::array<Glyph, 256> FGlyphs;
};

// The sized font that draws a TFont: its face by name and style (bold, italic), its pixel size
// by height (negative: the character height; positive: the cell height; 0: the height of a
// new font). Cached, so asking again for the same font is a lookup; the few dozen fonts used
// last are kept. The font is valid until the next call. Null only when no font at all can be
// opened.
SizedFont* SizedFontFor(const TFont& font);
