// SPDX-License-Identifier: MIT
#pragma once
// What a canvas keeps to draw text quickly: the sized fonts it has drawn with, each holding
// the glyphs rasterised so far. The fonts come from the process's GlyphStore, shared with
// every other canvas, as do the finished cells of the texts drawn. One canvas owns one; a copy
// of a canvas starts with an empty one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Font.h"
#include "platform/vcl/text/GlyphCache.h"
#include "platform/vcl/text/GlyphStore.h"
#include "platform/vcl/text/TextCells.h"

class TextCache {
public:
    TextCache() = default;
    TextCache(const TextCache&) { }
    TextCache& operator=(const TextCache&) { return *this; }

    // The sized font that draws a TFont: its face by name and style (bold, italic), its
    // pixel size by height. Asking again for the same font is a lookup; the few dozen fonts
    // used last are kept, and their glyphs within a budget of coverage. Valid until the next
    // call; null only when no font at all can be opened.
    SizedFont* FontFor(const TFont& font) { return FontFor(font, font.Height()); }
    // The same at another height, as a canvas that draws at a scale asks for its fonts.
    SizedFont* FontFor(const TFont& font, int height);

    // The finished cells of texts drawn on a solid background, shared by every canvas.
    TextCells& Cells() { return SharedGlyphs().Cells(); }

    // Glyphs rasterised so far by the fonts this cache holds and has held, on any canvas.
    std::int64_t Rasterisations() const;

private:
    // A font as asked for, and the sized font that draws it.
    struct Request {
        std::string Name;
        int Height;
        TFontStyles Shape;
        SizedFont* Font;
    };

    // A font this cache draws with, and when it was last asked for.
    struct Held {
        std::shared_ptr<SizedFont> Font;
        std::uint64_t LastUse;
    };

    SizedFont* SizedFontOf(const FaceMatch& match, int pixelSize);
    SizedFont* Use(std::size_t request);
    void DropLeastRecent();
    std::size_t CoverageBytes() const;
    // Keeps this cache and the store within their budgets of coverage once a text has
    // been drawn.
    void TrimAfterDrawing();

    std::vector<Held> FFonts;
    std::vector<Request> FRequests;
    std::size_t FLastRequest = 0;
    // The rasterisations of the font of the request handed out last, when it was handed out.
    std::int64_t FHandedOutRasterisations = 0;
    std::uint64_t FClock = 0;
    std::int64_t FDroppedRasterisations = 0;
};
