// SPDX-License-Identifier: MIT
#include "platform/vcl/text/TextCache.h"

#include <algorithm>

namespace {

// A canvas holds as many fonts, and as much coverage, as the store keeps.
constexpr std::size_t MaxFonts = GlyphStore::MaxFonts;
constexpr std::size_t CoverageBudget = GlyphStore::CoverageBudget;
// More than MaxFonts, since several names or heights can lead to one sized font.
constexpr std::size_t MaxRequests = 128;

}  // namespace

// Gets the font from the store and makes sure this cache holds a share of it, because requests
// keep only a bare pointer. A font already held keeps its old LastUse here; Use then renews it.
SizedFont* TextCache::SizedFontOf(const FaceMatch& match, int pixelSize)
{
    std::shared_ptr<SizedFont> shared = SharedGlyphs().FontFor(match, pixelSize);
    for (const Held& held : FFonts) {
        if (held.Font == shared)
            return held.Font.get();
    }
    if (FFonts.size() == MaxFonts)
        DropLeastRecent();
    FFonts.push_back({std::move(shared), FClock});
    return FFonts.back().Font.get();
}

void TextCache::DropLeastRecent()
{
    auto oldest = std::min_element(FFonts.begin(), FFonts.end(),
                                   [](const Held& a, const Held& b) { return a.LastUse < b.LastUse; });
    // The requests for this font go before the font does, or their pointers would dangle. Erasing
    // shifts the rest, so the remembered index starts over at 0.
    std::erase_if(FRequests, [&](const Request& request) { return request.Font == oldest->Font.get(); });
    FLastRequest = 0;
    // Keeps the dropped font's count, so that Rasterisations does not fall.
    FDroppedRasterisations += oldest->Font->Rasterisations();
    FFonts.erase(oldest);
}

std::size_t TextCache::CoverageBytes() const
{
    std::size_t bytes = 0;
    for (const Held& held : FFonts)
        bytes += held.Font->CoverageBytes();
    return bytes;
}

void TextCache::TrimAfterDrawing()
{
    // Coverage grows only as a font rasterises, and the font of the request handed out last is
    // the only one this cache has drawn with since: unless it rasterised, no budget has been
    // crossed.
    SizedFont* handedOut = FLastRequest < FRequests.size() ? FRequests[FLastRequest].Font : nullptr;
    if (!handedOut || handedOut->Rasterisations() == FHandedOutRasterisations)
        return;
    // The font used last is the most recent, so it is never the one dropped.
    while (FFonts.size() > 1 && CoverageBytes() > CoverageBudget)
        DropLeastRecent();
    SharedGlyphs().Trim();
}

SizedFont* TextCache::Use(std::size_t request)
{
    FLastRequest = request;
    SizedFont* sized = FRequests[request].Font;
    if (sized) {
        for (Held& held : FFonts) {
            if (held.Font.get() == sized)
                held.LastUse = FClock;
        }
    }
    FHandedOutRasterisations = sized ? sized->Rasterisations() : 0;
    return sized;
}

SizedFont* TextCache::FontFor(const TFont& font, int height)
{
    TrimAfterDrawing();
    ++FClock;
    TFontStyles shape = font.Style() & (fsBold | fsItalic);
    auto matches = [&](const Request& request) {
        return request.Height == height && request.Shape == shape && request.Name == font.Name();
    };
    if (FLastRequest < FRequests.size() && matches(FRequests[FLastRequest]))
        return Use(FLastRequest);
    for (std::size_t i = 0; i < FRequests.size(); ++i) {
        if (matches(FRequests[i]))
            return Use(i);
    }
    if (FRequests.size() == MaxRequests)
        FRequests.clear();
    FaceMatch match = MatchFace(font.Name(), (shape & fsBold) != 0, (shape & fsItalic) != 0);
    SizedFont* sized = match.Face ? SizedFontOf(match, PixelSizeFor(*match.Face, height)) : nullptr;
    FRequests.push_back({font.Name(), height, shape, sized});
    return Use(FRequests.size() - 1);
}

std::int64_t TextCache::Rasterisations() const
{
    std::int64_t count = FDroppedRasterisations;
    for (const Held& held : FFonts)
        count += held.Font->Rasterisations();
    return count;
}
