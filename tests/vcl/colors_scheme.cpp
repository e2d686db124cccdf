// SPDX-License-Identifier: MIT
// Colours as pixels, the classic system colour scheme, and colour names.

#include <gtest/gtest.h>

#include <climits>

#include "platform/vcl/Colors.h"

namespace {

// Checks colours in two directions: ColorToPixel turns a TColor, which holds red in its low byte,
// into a pixel with red in the high one, and ColorName and ColorFromName convert between values
// and identifiers. System colours are negative TColor values that resolve through a fixed table,
// while plain ones are only byte-swapped. The tests share no state and can run in any order.
TEST(Colors, PlainColoursSwapTheirRedAndBlueBytes)
{
    EXPECT_EQ(ColorToPixel(clBlack), 0x000000u);
    EXPECT_EQ(ColorToPixel(clMaroon), 0x800000u);
    EXPECT_EQ(ColorToPixel(clBlue), 0x0000FFu);
    EXPECT_EQ(ColorToPixel(0x123456), 0x563412u);
    EXPECT_EQ(ColorToPixel(0x02123456), 0x563412u) << "the high byte is ignored";
    EXPECT_EQ(ColorToPixel(0x7FFFFFFF), 0xFFFFFFu);
}

TEST(Colors, SystemColoursFollowTheClassicScheme)
{
    const struct {
        TColor Color;
        std::uint32_t Pixel;
    } classic[] = {
        {clBtnFace, 0xC0C0C0},       {clBtnShadow, 0x808080},   {clBtnText, 0x000000},   {clBtnHighlight, 0xFFFFFF},
        {clActiveCaption, 0x000080}, {clCaptionText, 0xFFFFFF}, {clHighlight, 0x000080}, {clHighlightText, 0xFFFFFF},
        {clWindow, 0xFFFFFF},        {clWindowText, 0x000000},  {clGrayText, 0x808080},  {clInactiveCaption, 0x808080},
    };
    for (const auto& entry : classic)
        EXPECT_EQ(ColorToPixel(entry.Color), entry.Pixel) << ColorName(entry.Color);
}

TEST(Colors, NegativeValuesThatNameNoSystemColourAreBlack)
{
    // SystemColorCount is one past the last valid index, so this is the nearest value outside the
    // table, and INT_MIN is the farthest.
    EXPECT_EQ(ColorToPixel(SystemColor(SystemColorCount)), 0u);
    EXPECT_EQ(ColorToPixel(INT_MIN), 0u);
}

TEST(Colors, NamedColoursRoundTripThroughTheirNames)
{
    for (TColor color : {clBlack, clMaroon, clGray, clSilver, clWhite, clBlue, clAqua, clActiveCaption, clCaptionText,
                         clHighlight, clBtnFace, clBtnShadow, clBtnText, clBtnHighlight}) {
        const char* name = ColorName(color);
        // ASSERT leaves the test here, because the lines below pass the name on as a string.
        ASSERT_NE(name, nullptr) << color;
        // The start value matches no colour in the list, so a lookup that succeeds without writing
        // its result is caught.
        TColor read = 12345;
        EXPECT_TRUE(ColorFromName(name, read)) << name;
        EXPECT_EQ(read, color) << name;
    }
    EXPECT_STREQ(ColorName(clBtnFace), "clBtnFace");
    // As a TColor, 0x000080 is red 128, hence maroon; the same digits as a pixel would be dark
    // blue.
    EXPECT_STREQ(ColorName(0x000080), "clMaroon");
}

TEST(Colors, NamesAreReadWithoutRegardToCaseAndUnknownOnesAreRefused)
{
    TColor color = 0;
    EXPECT_TRUE(ColorFromName("CLBTNFACE", color));
    EXPECT_EQ(color, clBtnFace);

    color = 42;
    EXPECT_FALSE(ColorFromName("clNoSuchColour", color));
    EXPECT_FALSE(ColorFromName("", color));
    EXPECT_FALSE(ColorFromName(nullptr, color));
    // All three refused lookups must leave the caller's value as it was.
    EXPECT_EQ(color, 42);
    EXPECT_EQ(ColorName(0x123456), nullptr);
}

}  // namespace
