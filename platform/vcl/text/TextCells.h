// SPDX-License-Identifier: MIT
#pragma once
// Finished text cells. Inside its cell, text drawn on a solid background in one font and
// colour comes out the same wherever it is drawn; so the cell is drawn once and its pixels
// copied after that. Ink that reaches beyond the cell is blended over what lies there each
// time.

#include <cstdint>
#include <string_view>

#include "platform/vcl/Surface.h"
#include "platform/vcl/text/GlyphCache.h"

struct TextCell {
    TSurface Pixels;  // the text's width by the cell height
    bool Overhangs;  // some glyph reaches beyond the cell
};

// The cell of the text drawn on background in colour; null when the text is too large to
// keep or its underline or strikeout lies beyond the cell, and has to be drawn directly. A
// few hundred cells are kept, holding at most 2^17 pixels between them.
const TextCell* FindTextCell(SizedFont& font, std::string_view text, std::uint32_t colour, std::uint32_t background,
                             TFontStyles style);
