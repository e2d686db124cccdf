// SPDX-License-Identifier: MIT
#include "platform/vcl/text/TextCache.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxFonts = 32;
constexpr std::size_t MaxRequests = 128;
// The coverage the fonts may hold; beyond it the least recently used go.
constexpr std::size_t CoverageBudget = std::size_t{16} << 20;

}  // namespace

SizedFont* TextCache::SizedFontOf(const FaceMatch& match, int pixelSize)
{
    for (const auto& font : FFonts) {
        if (&font->Face() == match.Face.get() && font->PixelSize() == pixelSize
            && font->SyntheticBold() == match.SyntheticBold && font->SyntheticItalic() == match.SyntheticItalic)
            return font.get();
    }
    if (FFonts.size() == MaxFonts)
        DropLeastRecent();
    FFonts.push_back(
        std::make_unique<SizedFont>(match.Face, pixelSize, match.SyntheticBold, match.SyntheticItalic, ++FFontsMade));
    return FFonts.back().get();
}

void TextCache::DropLeastRecent()
{
    auto oldest = std::min_element(FFonts.begin(), FFonts.end(),
                                   [](const auto& a, const auto& b) { return a->LastUse() < b->LastUse(); });
    std::erase_if(FRequests, [&](const Request& request) { return request.Font == oldest->get(); });
    FLastRequest = 0;
    FDroppedRasterisations += (*oldest)->Rasterisations();
    FFonts.erase(oldest);
}

SizedFont* TextCache::Use(std::size_t request)
{
    FLastRequest = request;
    SizedFont* sized = FRequests[request].Font;
    if (sized)
        sized->Touch(FClock);
    // The font just touched is the most recent, so it is never the one dropped.
    auto held = [this] {
        std::size_t bytes = 0;
        for (const auto& font : FFonts)
            bytes += font->CoverageBytes();
        return bytes;
    };
    while (FFonts.size() > 1 && held() > CoverageBudget)
        DropLeastRecent();
    return sized;
}

SizedFont* TextCache::FontFor(const TFont& font, int height)
{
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
    for (const auto& font : FFonts)
        count += font->Rasterisations();
    return count;
}
