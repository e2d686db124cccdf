// SPDX-License-Identifier: MIT
#include "platform/vcl/text/TextCells.h"

#include "platform/vcl/text/TextRenderer.h"

namespace {

constexpr std::size_t MaxCachedPixels = std::size_t{1} << 17;
// A quarter of the total, 32768 pixels: at a cell height of 20, a text up to 1638 pixels wide is
// kept.
constexpr std::size_t MaxCellPixels = MaxCachedPixels / 4;

std::uint64_t HashOf(std::uint64_t font, std::uint32_t colour, std::uint32_t background, TFontStyles style,
                     std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325u;  // FNV-1a over the text
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    for (std::uint64_t part : {font, std::uint64_t{colour} << 32 | background, std::uint64_t{style}}) {
        hash = (hash ^ part) * 0x9E3779B97F4A7C15u;
        // Multiplying carries bits only upwards, while the set is chosen by the low eight. The
        // shift brings high bits down, so the colour in the upper half of its part counts too.
        hash ^= hash >> 29;
    }
    return hash;
}

std::size_t PixelsOf(const std::unique_ptr<TextCell>& cell)
{
    return cell ? static_cast<std::size_t>(cell->Pixels.Width()) * cell->Pixels.Height() : 0;
}

std::unique_ptr<TextCell> DrawCell(SizedFont& font, std::string_view text, std::uint32_t colour,
                                   std::uint32_t background, TFontStyles style)
{
    std::size_t width = static_cast<std::size_t>(MeasureText(font, text));
    std::size_t height = static_cast<std::size_t>(font.CellHeight());
    // Checked before the surface is made. A line beyond the cell would be cut off by its edge, and
    // DrawTextOutsideCell adds only glyphs, so such text gets no cell.
    if (width * height > MaxCellPixels || !LinesStayInCell(font, style))
        return nullptr;
    auto cell = std::make_unique<TextCell>(
        TextCell{TSurface(static_cast<int>(width), static_cast<int>(height), background), GlyphsLeaveCell(font, text)});
    DrawText(cell->Pixels, font, 0, 0, text, colour, style);
    return cell;
}

}  // namespace

void TextCells::Clear()
{
    for (Set& set : FSets) {
        for (Entry& entry : set.Ways)
            entry = {};
    }
    FPixels = 0;
}

const TextCell* TextCells::Find(SizedFont& font, std::string_view text, std::uint32_t colour, std::uint32_t background,
                                TFontStyles style)
{
    Set& set = FSets[HashOf(font.Id(), colour, background, style, text) % SetCount];
    for (std::size_t way = 0; way < set.Ways.size(); ++way) {
        const Entry& entry = set.Ways[way];
        if (entry.Used && entry.CellKey.Is(font.Id(), colour, background, style, text)) {
            set.Recent = way;
            return entry.Cell.get();
        }
    }

    // A null result is stored like a cell, so the next call for this text does not measure it
    // again.
    std::unique_ptr<TextCell> cell = DrawCell(font, text, colour, background, style);
    // Way 0 is filled first; after that the way not used last gives way. With both used and Recent
    // 1, the new cell takes way 0.
    std::size_t way = set.Ways[0].Used ? 1 - set.Recent : 0;
    Entry& entry = set.Ways[way];
    // The old cell's pixels are taken off while it is still there to measure; an unused or null
    // entry counts 0.
    FPixels -= PixelsOf(entry.Cell);
    entry = {true, {font.Id(), colour, background, style, std::string(text)}, std::move(cell)};
    std::size_t pixels = PixelsOf(entry.Cell);
    // With 120000 pixels held, a cell of 20000 would pass 131072, so all are cleared and the count
    // restarts at 20000. The entry is moved out first because Clear resets its slot as well.
    if (FPixels + pixels > MaxCachedPixels) {
        // Everything else goes; the new cell stays.
        Entry kept = std::move(entry);
        Clear();
        entry = std::move(kept);
    }
    FPixels += pixels;
    set.Recent = way;
    return entry.Cell.get();
}
