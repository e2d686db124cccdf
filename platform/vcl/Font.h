// SPDX-License-Identifier: MIT
#pragma once
// Fonts: family name, height, style and colour. Text is rendered by the canvas through
// platform/vcl/text. A new font is "MS Sans Serif" with height -11 in the window text colour;
// fontconfig resolves the name to a face that exists.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Colors.h"

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// A set of TFontStyle flags.
using TFontStyles = std::uint8_t;

class TFont : public TPersistent {
public:
    static constexpr int PixelsPerInch = 96;

    const char* ClassName() const override { return "TFont"; }
    // Copies every attribute of another TFont; raises EConvertError when Source is null or
    // not a TFont.
    void Assign(const TPersistent* Source) override;

    const std::string& Name() const { return FName; }
    void SetName(std::string_view name) { FName = name; }
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int height) { FHeight = height; }
    // Points at 96 pixels per inch, rounded: Size 6 is Height -8. A positive height (a cell
    // height) reads as a negative size, and a negative size sets a positive height.
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style) { FStyle = style; }
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }

    friend bool operator==(const TFont& a, const TFont& b)
    {
        return a.FName == b.FName && a.FHeight == b.FHeight && a.FStyle == b.FStyle && a.FColor == b.FColor;
    }

private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle = 0;
    TColor FColor = clWindowText;
};
