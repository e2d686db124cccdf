// SPDX-License-Identifier: MIT
#include "RtlTest.h"

#include "platform/rtl/DateTime.h"

namespace {

// Checks how DateToStr turns a day number into text under a short date format and a regional
// separator. Each FormatCase carries the settings, a date and the expected text; the parameterised
// test applies the settings before it converts.
struct FormatCase {
    const char* format;
    char separator;
    int year, month, day;
    const char* text;
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing case.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << "format \"" << c.format << "\" separator '" << c.separator << "' date " << c.year << '-' << c.month << '-'
         << c.day;
}

// RtlTest takes no parameter itself, so the parameter interface is added beside it.
class DateToStrFormats : public RtlTest, public ::testing::WithParamInterface<FormatCase> { };

TEST_P(DateToStrFormats, WritesTheFormat)
{
    const FormatCase& c = GetParam();
    UseSettings(c.format, c.separator);
    EXPECT_EQ(DateToStr(EncodeDate(c.year, c.month, c.day)), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, DateToStrFormats,
    ::testing::Values(
        FormatCase{"m/d/yy", '/', 1996, 7, 3, "7/3/96"}, FormatCase{"m/d/yy", '/', 2005, 12, 25, "12/25/05"},
        FormatCase{"mm/dd/yy", '/', 1996, 7, 3, "07/03/96"}, FormatCase{"mm/dd/yy", '/', 1996, 11, 30, "11/30/96"},
        FormatCase{"M/D/YY", '/', 1996, 7, 3, "7/3/96"}, FormatCase{"yyyy-mm-dd", '/', 1996, 7, 3, "1996-07-03"},
        FormatCase{"yy", '/', 2000, 1, 1, "00"}, FormatCase{"yyyy", '/', 5, 1, 1, "0005"},
        FormatCase{"yy", '/', 5, 1, 1, "05"},
        // '/' writes the regional separator; other characters stand as they are.
        FormatCase{"m/d/yy", '-', 1996, 7, 3, "7-3-96"}, FormatCase{"d.m.yyyy", '/', 1996, 7, 3, "3.7.1996"},
        FormatCase{"[m|d|yyyy] ", '.', 1996, 7, 3, "[7|3|1996] "}, FormatCase{"", '/', 1996, 7, 3, ""},
        // Runs of y, m or d that name no field are copied.
        FormatCase{"y", '/', 1996, 7, 3, "y"}, FormatCase{"yyy", '/', 1996, 7, 3, "yyy"},
        FormatCase{"yyyyy", '/', 1996, 7, 3, "yyyyy"}, FormatCase{"mmm d", '/', 1996, 7, 3, "mmm 3"},
        FormatCase{"dddd, m/d", '/', 1996, 7, 3, "dddd, 7/3"}));

// 0.999 is just before midnight, so rounding would write 7/4/96.
TEST_F(RtlTest, DateToStrWritesOnlyTheDatePart) { EXPECT_EQ(DateToStr(EncodeDate(1996, 7, 3) + 0.999), "7/3/96"); }

// Day 0 decodes to year, month and day 0; m and d write a single digit, yy pads to two.
TEST_F(RtlTest, DateToStrWritesANonDateAsZeros) { EXPECT_EQ(DateToStr(0), "0/0/00"); }

}  // namespace
