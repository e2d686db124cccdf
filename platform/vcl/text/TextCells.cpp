// SPDX-License-Identifier: MIT
#include "platform/vcl/text/TextCells.h"

#include <array>
#include <memory>
#include <string>

#include "platform/vcl/text/TextRenderer.h"

namespace {

constexpr std::size_t MaxCachedPixels = std::size_t{1} << 17;
constexpr std::size_t MaxCellPixels = MaxCachedPixels / 4;

struct CellKey {
    std::uint64_t Font = 0;
    std::uint32_t Colour = 0;
    std::uint32_t Background = 0;
    TFontStyles Style = 0;
    std::string Text;

    bool Is(std::uint64_t font, std::uint32_t colour, std::uint32_t background, TFontStyles style,
            std::string_view text) const
    {
        return Font == font && Colour == colour && Background == background && Style == style && Text == text;
    }
};

std::uint64_t HashOf(std::uint64_t font, std::uint32_t colour, std::uint32_t background, TFontStyles style,
                     std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325u;  // FNV-1a over the text
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    for (std::uint64_t part : {font, std::uint64_t{colour} << 32 | background, std::uint64_t{style}}) {
        hash = (hash ^ part) * 0x9E3779B97F4A7C15u;
        hash ^= hash >> 29;
    }
    return hash;
}

// Two ways a set, the one used less recently giving way to a new cell. A null cell: the text
// is drawn directly.
struct CellCache {
    struct Entry {
        bool Used = false;
        CellKey Key;
        std::unique_ptr<TextCell> Cell;
    };
    struct Set {
        std::array<Entry, 2> Ways;
        std::size_t Recent = 0;
    };
    static constexpr std::size_t SetCount = 256;

    std::array<Set, SetCount> Sets;
    std::size_t Pixels = 0;

    static std::size_t PixelsOf(const Entry& entry)
    {
        return entry.Cell ? static_cast<std::size_t>(entry.Cell->Pixels.Width()) * entry.Cell->Pixels.Height() : 0;
    }

    void Clear()
    {
        for (Set& set : Sets) {
            for (Entry& entry : set.Ways)
                entry = {};
        }
        Pixels = 0;
    }
};

std::unique_ptr<TextCell> DrawCell(SizedFont& font, std::string_view text, std::uint32_t colour,
                                   std::uint32_t background, TFontStyles style)
{
    std::size_t width = static_cast<std::size_t>(MeasureText(font, text));
    std::size_t height = static_cast<std::size_t>(font.CellHeight());
    if (width * height > MaxCellPixels || !LinesStayInCell(font, style))
        return nullptr;
    auto cell = std::make_unique<TextCell>(
        TextCell{TSurface(static_cast<int>(width), static_cast<int>(height), background), GlyphsLeaveCell(font, text)});
    DrawText(cell->Pixels, font, 0, 0, text, colour, style);
    return cell;
}

}  // namespace

const TextCell* FindTextCell(SizedFont& font, std::string_view text, std::uint32_t colour, std::uint32_t background,
                             TFontStyles style)
{
    static CellCache cache;
    CellCache::Set& set = cache.Sets[HashOf(font.Id(), colour, background, style, text) % CellCache::SetCount];
    for (std::size_t way = 0; way < set.Ways.size(); ++way) {
        const CellCache::Entry& entry = set.Ways[way];
        if (entry.Used && entry.Key.Is(font.Id(), colour, background, style, text)) {
            set.Recent = way;
            return entry.Cell.get();
        }
    }

    std::unique_ptr<TextCell> cell = DrawCell(font, text, colour, background, style);
    std::size_t way = set.Ways[0].Used ? 1 - set.Recent : 0;
    CellCache::Entry& entry = set.Ways[way];
    cache.Pixels -= CellCache::PixelsOf(entry);
    entry = {true, {font.Id(), colour, background, style, std::string(text)}, std::move(cell)};
    std::size_t pixels = CellCache::PixelsOf(entry);
    if (cache.Pixels + pixels > MaxCachedPixels) {
        // Everything else goes; the new cell stays.
        CellCache::Entry kept = std::move(entry);
        cache.Clear();
        entry = std::move(kept);
    }
    cache.Pixels += pixels;
    set.Recent = way;
    return entry.Cell.get();
}
