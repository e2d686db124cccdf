// SPDX-License-Identifier: MIT
#include "platform/rtl/ShortString.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks IntToStr at zero, for both signs and at the ends of the 64-bit range, whose minimum has
// no positive counterpart to negate, and the cut of short strings to their capacity.
TEST(IntToStr, WritesPlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(15), "15");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(1996), "1996");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(ShortString, AssignmentKeepsTheFirstCapacityCharacters)
{
    ShortString<2> abbreviation = "Sunday";
    EXPECT_EQ(abbreviation, "Su");
    // Of the 300 characters 45 are dropped without an error.
    String text = std::string(300, 'x');
    EXPECT_EQ(text.size(), 255u);
    text = "7/15/1996";
    EXPECT_EQ(text, "7/15/1996");
}

}  // namespace
