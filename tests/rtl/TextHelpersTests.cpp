// SPDX-License-Identifier: MIT
// The runtime's small text and number helpers: lines, ASCII case, rounded quotients.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/AsciiCase.h"
#include "platform/rtl/IntegerDivision.h"
#include "platform/rtl/TextLines.h"

namespace {

// Pins the edge cases of three independent helpers: where lines end, which letters compare equal,
// and which way quotients round. LinesOf drains a TextLines reader into a vector, asking AtEnd
// before each Next, so that whole results can be compared at once.
std::vector<std::string> LinesOf(std::string_view text)
{
    std::vector<std::string> lines;
    for (TextLines reader(text); !reader.AtEnd();)
        lines.emplace_back(reader.Next());
    return lines;
}

TEST(TextLines, SplitsAtNewlinesWithoutAnEmptyLastLine)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(LinesOf(""), Lines{});
    EXPECT_EQ(LinesOf("one"), Lines{"one"});
    EXPECT_EQ(LinesOf("one\n"), Lines{"one"});
    // Only \n ends a line, so the \r stays with its text until WithoutCarriageReturn takes off
    // one, and no more than one.
    EXPECT_EQ(LinesOf("one\n\ntwo\r\n"), (Lines{"one", "", "two\r"}));
    EXPECT_EQ(LinesOf("\n"), Lines{""});
    EXPECT_EQ(WithoutCarriageReturn("two\r"), "two");
    EXPECT_EQ(WithoutCarriageReturn("two\r\r"), "two\r");
    EXPECT_EQ(WithoutCarriageReturn(""), "");
}

TEST(AsciiCase, OnlyAsciiLettersFoldTheirCase)
{
    EXPECT_TRUE(SameAsciiText("sShortDate", "SSHORTDATE"));
    EXPECT_TRUE(SameAsciiText("", ""));
    EXPECT_FALSE(SameAsciiText("intl", "intl "));
    EXPECT_FALSE(SameAsciiText("\xC9t\xE9", "\xE9t\xE9")) << "Latin-1 letters are compared as bytes";
    EXPECT_FALSE(SameAsciiText("[", "{")) << "only letters fold: '[' is not '{' shifted";
    EXPECT_TRUE(AsciiTextLess("Apple", "banana"));
    // Neither spelling is less than the other, so the ordering treats them as equal, in agreement
    // with SameAsciiText.
    EXPECT_FALSE(AsciiTextLess("BANANA", "banana"));
    EXPECT_FALSE(AsciiTextLess("banana", "BANANA"));
    EXPECT_TRUE(AsciiTextLess("ab", "ABC"));
}

TEST(IntegerDivision, QuotientsRoundDownUpAndToTheNearest)
{
    const struct {
        // Halves round away from zero in nearest: 7 / 2 = 3.5 gives 4 and -7 / 2 gives -4. Floor
        // goes down for negatives too, so -8 / 72 gives -1 where C++ division gives 0.
        long long dividend, divisor, floor, ceil, nearest;
    } cases[] = {
        {7, 2, 3, 4, 4},     {-7, 2, -4, -3, -4}, {6, 3, 2, 2, 2},        {-6, 3, -2, -2, -2},
        {0, 5, 0, 0, 0},     {1, 3, 0, 1, 0},     {-1, 3, -1, 0, 0},      {5, 3, 1, 2, 2},
        {-5, 3, -2, -1, -2}, {-8, 72, -1, 0, 0},  {-864, 96, -9, -9, -9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloorDivide(c.dividend, c.divisor), c.floor) << c.dividend << " / " << c.divisor;
        EXPECT_EQ(CeilDivide(c.dividend, c.divisor), c.ceil) << c.dividend << " / " << c.divisor;
        EXPECT_EQ(RoundDivide(c.dividend, c.divisor), c.nearest) << c.dividend << " / " << c.divisor;
    }
    // Beyond 64 bits, so a helper that narrowed its operands would fail here. Half of -2^100 - 1
    // lies between two integers, and floor takes the lower, -2^99 - 1.
    const __int128 huge = __int128{1} << 100;
    EXPECT_TRUE(FloorDivide<__int128>(-huge - 1, 2) == -(huge / 2) - 1);
    EXPECT_TRUE(CeilDivide<__int128>(huge + 1, 2) == huge / 2 + 1);
}

}  // namespace
