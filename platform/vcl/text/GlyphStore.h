// SPDX-License-Identifier: MIT
#pragma once
// The sized fonts, with their rasterised glyphs, and the finished text cells that every canvas
// of the process shares: a new canvas drawing in a face, size and style drawn before finds its
// glyphs, and the texts drawn before, ready. The store
// keeps the fonts used last, within a count and a budget of coverage; a canvas that still
// draws with a font the store has let go keeps it as long as it needs it. Like all drawing,
// used from the GUI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/text/FontFace.h"
#include "platform/vcl/text/GlyphCache.h"
#include "platform/vcl/text/TextCells.h"

class GlyphStore {
public:
    static constexpr std::size_t MaxFonts = 32;
    // The coverage the kept fonts may hold; beyond it the least recently used go.
    static constexpr std::size_t CoverageBudget = std::size_t{16} << 20;

    GlyphStore() = default;
    GlyphStore(const GlyphStore&) = delete;
    GlyphStore& operator=(const GlyphStore&) = delete;

    // The sized font of the match's face at a pixel size, with the match's synthesised style.
    std::shared_ptr<SizedFont> FontFor(const FaceMatch& match, int pixelSize);
    // Lets the least recently used fonts go while the kept ones hold more than the budget
    // (the glyphs of a font grow as it draws).
    void Trim();

    std::size_t Fonts() const { return FFonts.size(); }
    // The coverage the kept fonts hold.
    std::size_t CoverageBytes() const;

    // The finished cells of texts drawn on a solid background, by any canvas. A cell is known
    // by its font's id, which no other font of the store ever has.
    TextCells& Cells() { return FCells; }

private:
    struct Kept {
        std::shared_ptr<SizedFont> Font;
        std::uint64_t LastUse;
    };

    void DropLeastRecent();

    std::vector<Kept> FFonts;
    std::uint64_t FClock = 0;
    std::uint64_t FFontsMade = 0;
    TextCells FCells;
};

// The process's store, owned by the registry of font faces with the faces themselves.
GlyphStore& SharedGlyphs();
