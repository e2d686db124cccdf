// SPDX-License-Identifier: MIT
#include "platform/vcl/text/GlyphStore.h"

#include <algorithm>

// Finds or makes sized fonts in a small vector searched linearly, stamping each with a clock that
// ticks once a request; the font with the lowest stamp goes when the count is full or the coverage
// over budget.
std::shared_ptr<SizedFont> GlyphStore::FontFor(const FaceMatch& match, int pixelSize)
{
    ++FClock;
    for (Kept& kept : FFonts) {
        const SizedFont& font = *kept.Font;
        if (&font.Face() == match.Face.get() && font.PixelSize() == pixelSize
            && font.SyntheticBold() == match.SyntheticBold && font.SyntheticItalic() == match.SyntheticItalic) {
            kept.LastUse = FClock;
            return kept.Font;
        }
    }
    if (FFonts.size() == MaxFonts)
        DropLeastRecent();
    FFonts.push_back(
        {std::make_shared<SizedFont>(match.Face, pixelSize, match.SyntheticBold, match.SyntheticItalic, ++FFontsMade),
         FClock});
    // Copied out before Trim(), which may erase earlier entries and shift this one.
    std::shared_ptr<SizedFont> made = FFonts.back().Font;
    Trim();
    return made;
}

std::size_t GlyphStore::CoverageBytes() const
{
    std::size_t bytes = 0;
    for (const Kept& kept : FFonts)
        bytes += kept.Font->CoverageBytes();
    return bytes;
}

void GlyphStore::Trim()
{
    // The font used last is the most recent, so it is never the one dropped.
    while (FFonts.size() > 1 && CoverageBytes() > CoverageBudget)
        DropLeastRecent();
}

void GlyphStore::DropLeastRecent()
{
    // Both callers make sure the vector holds more than one font: on an empty one, erase would be
    // given end(), which is undefined.
    FFonts.erase(std::min_element(FFonts.begin(), FFonts.end(),
                                  [](const Kept& a, const Kept& b) { return a.LastUse < b.LastUse; }));
}
