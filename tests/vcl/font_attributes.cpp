// SPDX-License-Identifier: MIT
// TFont: sizes in points at 96 pixels per inch, and assignment.

#include <gtest/gtest.h>

#include <climits>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Font.h"

namespace {

// Checks TFont's conversion between points and pixel height, its limits, and whole-object
// assignment. The height is the size times 96/72 with the sign reversed, rounded to the nearest
// pixel: 8 points give 10.67, stored as -11. Size is worked out back from the height, so setting
// either one changes both.
TEST(FontAttributes, SizeAndHeightConvertAtNinetySixPixelsPerInch)
{
    const struct {
        int Size;
        int Height;
    } pairs[] = {{6, -8}, {8, -11}, {9, -12}, {10, -13}, {12, -16}, {0, 0}, {-9, 12}};
    for (const auto& pair : pairs) {
        TFont font;
        font.SetSize(pair.Size);
        EXPECT_EQ(font.Height(), pair.Height) << "size " << pair.Size;
        EXPECT_EQ(font.Size(), pair.Size) << "size " << pair.Size;
    }
    TFont font;
    // A height that no whole size gives: 9 * 72 / 96 is 6.75, so Size reports a rounded value.
    font.SetHeight(-9);
    EXPECT_EQ(font.Size(), 7) << "6.75 points round to 7";
    font.SetHeight(-13);
    EXPECT_EQ(font.Size(), 10);
}

// Scaling by 4/3 would leave the int range, so the height stops at INT_MAX or -INT_MAX. INT_MIN as
// a height has no positive int counterpart, so its sign cannot be turned in plain int arithmetic.
TEST(FontAttributes, ExtremeSizesStayWithinTheIntRange)
{
    TFont font;
    font.SetSize(INT_MIN);
    EXPECT_EQ(font.Height(), INT_MAX);
    font.SetSize(INT_MAX);
    EXPECT_EQ(font.Height(), -INT_MAX);
    font.SetHeight(INT_MIN);
    EXPECT_GT(font.Size(), 0);
}

TEST(FontAttributes, AssignCopiesEveryAttribute)
{
    TFont source;
    source.SetName("Arial");
    source.SetHeight(-13);
    source.SetStyle(fsBold | fsItalic);
    source.SetColor(clCaptionText);
    TFont target;
    target.Assign(&source);
    // Checked through operator== as well as one by one, so an attribute missing from the
    // comparison would still show below.
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.Name(), "Arial");
    EXPECT_EQ(target.Height(), -13);
    EXPECT_EQ(target.Style(), fsBold | fsItalic);
    EXPECT_EQ(target.Color(), clCaptionText);
}

TEST(FontAttributes, AssigningNothingOrAnotherKindIsAConversionError)
{
    TFont font;
    font.SetName("Arial");
    TStringList list;
    try {
        font.Assign(&list);
        FAIL() << "assigning a list raised nothing";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Cannot assign a TStringList to a TFont");
    }
    try {
        font.Assign(nullptr);
        FAIL() << "assigning nothing raised nothing";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Cannot assign a nil to a TFont");
    }
    // Both failed calls must leave the font whole, which means the source's type is checked before
    // anything is copied.
    EXPECT_EQ(font.Name(), "Arial") << "a failed assignment changes nothing";
}

}  // namespace
