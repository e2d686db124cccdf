// SPDX-License-Identifier: MIT
#pragma once
// Rasterised glyphs: a face at one pixel size and style keeps the coverage of each of the 256
// byte values once it has been drawn, so drawing the same text again rasterises nothing.
// Like all drawing, used from the GUI thread only. The GlyphStore makes the sized fonts and
// shares them among the canvases' TextCaches.

#include <array>
#include <cstdint>
#include <memory>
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

    // id: unique among the fonts of the store that makes it, unlike the address of one it
    // has dropped.
    SizedFont(std::shared_ptr<FontFace> face, int pixelSize, bool syntheticBold, bool syntheticItalic,
              std::uint64_t id);
    ~SizedFont();
    SizedFont(const SizedFont&) = delete;
    SizedFont& operator=(const SizedFont&) = delete;

    std::uint64_t Id() const { return FId; }
    const FontFace& Face() const { return *FFace; }
    int PixelSize() const { return FPixelSize; }
    bool SyntheticBold() const { return FSyntheticBold; }
    bool SyntheticItalic() const { return FSyntheticItalic; }

    // The font's vertical measures in whole pixels; the cell's extents are rounded up, the
    // lines' offsets to the nearest pixel, their thickness to at least one.
    const FontMetrics& Metrics() const { return FMetrics; }
    int Ascent() const { return FMetrics.Ascent; }
    int CellHeight() const { return FMetrics.Ascent + FMetrics.Descent; }

    const Glyph& GlyphOf(unsigned char byte)
    {
        if (!FRasterised[byte])
            Rasterise(byte);
        return FGlyphs[byte];
    }

    // Glyphs this font has rasterised, and the bytes of coverage it holds.
    std::int64_t Rasterisations() const { return FRasterisations; }
    std::size_t CoverageBytes() const { return FCoverageBytes; }

private:
    void Rasterise(unsigned char byte);
    int Scale(int units) const;

    std::uint64_t FId;
    std::int64_t FRasterisations = 0;
    std::size_t FCoverageBytes = 0;
    // Kept open while this font has a FreeType size on it.
    std::shared_ptr<FontFace> FFace;
    FT_SizeRec_* FSize = nullptr;
    int FPixelSize;
    bool FSyntheticBold;
    bool FSyntheticItalic;
    FontMetrics FMetrics;
    std::array<bool, 256> FRasterised{};
    std::array<Glyph, 256> FGlyphs;
};

// The pixel size at which a face draws a font height (negative: the character height;
// positive: the cell height; 0: the height of a new font), at most MaxPixelSize.
int PixelSizeFor(const FontFace& face, int height);
