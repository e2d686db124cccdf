// SPDX-License-Identifier: MIT
#include "platform/vcl/Colors.h"

#include "platform/rtl/AsciiCase.h"
#include "platform/vcl/SystemColors.h"

namespace {

// Converts colours to surface pixels, and to and from their names. System colours are looked up in
// the scheme at each conversion, so a pixel value reflects the scheme at the time of the call.
// Both name lookups walk one table from the start, so a colour added there is known in both
// directions.
struct NamedColor {
    TColor Color;
    const char* Name;
};

// No two entries share a value or a name, so their order does not affect a lookup.
constexpr NamedColor NamedColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
};

}  // namespace

std::uint32_t ColorToPixel(TColor color)
{
    // clScrollBar, -1, gives index 0 and clBtnFace, -16, gives 15. The value is widened first
    // because the lowest 32-bit number has no positive counterpart.
    if (color < 0) {
        // -(n + 1) names system colour n; an index the scheme does not have is black.
        std::int64_t index = -static_cast<std::int64_t>(color) - 1;
        return index < SystemColorCount ? SystemColors()[static_cast<std::size_t>(index)] : 0;
    }
    // The high byte (a palette selector on the old system) is ignored: only the RGB counts.
    auto value = static_cast<std::uint32_t>(color);
    // Swaps the red and blue bytes and leaves green in place: clMaroon, 0x000080, becomes
    // 0x800000.
    return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

const char* ColorName(TColor color)
{
    for (const NamedColor& named : NamedColors) {
        // Compares the whole value, high byte included: 0x02000080 paints like clMaroon but has no
        // name.
        if (named.Color == color)
            return named.Name;
    }
    return nullptr;
}

bool ColorFromName(const char* name, TColor& color)
{
    if (!name)
        return false;
    for (const NamedColor& named : NamedColors) {
        if (SameAsciiText(named.Name, name)) {
            // The output is written only on a match, so a caller's default survives an unknown
            // name.
            color = named.Color;
            return true;
        }
    }
    return false;
}
