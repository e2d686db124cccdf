// SPDX-License-Identifier: MIT
#pragma once
// Finished text cells. Inside its cell, text drawn on a solid background in one font and
// colour comes out the same wherever it is drawn; so the cell is drawn once and its pixels
// copied after that. Ink that reaches beyond the cell is blended over what lies there each
// time.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/vcl/Surface.h"
#include "platform/vcl/text/GlyphCache.h"

struct TextCell {
    TSurface Pixels;  // the text's width by the cell height
    bool Overhangs;  // some glyph reaches beyond the cell
};

// A few hundred cells, holding at most 2^17 pixels between them: two ways a set, the one
// used less recently giving way to a new cell.
class TextCells {
public:
    // The cell of the text drawn on background in colour; null when the text is too large
    // to keep or its underline or strikeout lies beyond the cell, and has to be drawn
    // directly. The cell stays valid until the next call.
    const TextCell* Find(SizedFont& font, std::string_view text, std::uint32_t colour, std::uint32_t background,
                         TFontStyles style);

private:
    struct Key {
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
    struct Entry {
        bool Used = false;
        Key CellKey;
        std::unique_ptr<TextCell> Cell;  // null: the text is drawn directly
    };
    struct Set {
        std::array<Entry, 2> Ways;
        std::size_t Recent = 0;
    };
    static constexpr std::size_t SetCount = 256;

    void Clear();

    std::array<Set, SetCount> FSets;
    std::size_t FPixels = 0;
};
