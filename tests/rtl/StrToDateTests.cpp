// SPDX-License-Identifier: MIT
#include "RtlTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace {

struct Expected {
    int year, month, day;  // all 0: the text is no valid date
};
constexpr Expected Invalid{0, 0, 0};

struct TextCase {
    const char* format;
    char separator;
    const char* text;
    Expected expected;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << "format \"" << c.format << "\" separator '" << c.separator << "' text \"" << c.text << '"';
}

class StrToDateRules : public RtlTest, public ::testing::WithParamInterface<TextCase> { };

TEST_P(StrToDateRules, ReadsOrRejects)
{
    const TextCase& c = GetParam();
    UseSettings(c.format, c.separator);
    FixClockAt(2026, 7, 15);
    if (c.expected.year == 0) {
        EXPECT_THROW(StrToDate(c.text), EConvertError);
        return;
    }
    EXPECT_EQ(StrToDate(c.text), EncodeDate(c.expected.year, c.expected.month, c.expected.day));
}

// The default settings: month-day-year, '/', clock in 2026.
INSTANTIATE_TEST_SUITE_P(
    DefaultSettings, StrToDateRules,
    ::testing::Values(
        TextCase{"m/d/yy", '/', "7/3/96", {1996, 7, 3}}, TextCase{"m/d/yy", '/', "7/1/96", {1996, 7, 1}},
        TextCase{"m/d/yy", '/', "12/1/96", {1996, 12, 1}}, TextCase{"m/d/yy", '/', "7/15/1996", {1996, 7, 15}},
        TextCase{"m/d/yy", '/', "12/31/9999", {9999, 12, 31}}, TextCase{"m/d/yy", '/', "1/1/0001", {1, 1, 1}},
        // Spaces before each number, before each separator and after the last number.
        TextCase{"m/d/yy", '/', "  7 / 15 / 1996  ", {1996, 7, 15}}, TextCase{"m/d/yy", '/', "7 /15", {2026, 7, 15}},
        TextCase{"m/d/yy", '/', "7\t/15/1996", Invalid},
        // Digits are taken while the value is below 1000: leading zeros cost nothing, a fifth
        // significant digit is left over and rejected, and no long run can wrap around.
        TextCase{"m/d/yy", '/', "007/0015/001996", {1996, 7, 15}}, TextCase{"m/d/yy", '/', "7/15/4294969292", Invalid},
        TextCase{"m/d/yy", '/', "7/15/19960", Invalid}, TextCase{"m/d/yy", '/', "1/1/10000", Invalid},
        TextCase{"m/d/yy", '/', "10001/1/1996", Invalid},
        // Two numbers: month and day in the clock's year.
        TextCase{"m/d/yy", '/', "7/15", {2026, 7, 15}}, TextCase{"m/d/yy", '/', "12/31", {2026, 12, 31}},
        TextCase{"m/d/yy", '/', "2/29", Invalid},
        // The date must exist.
        TextCase{"m/d/yy", '/', "2/29/1996", {1996, 2, 29}}, TextCase{"m/d/yy", '/', "2/29/2000", {2000, 2, 29}},
        TextCase{"m/d/yy", '/', "2/29/1900", Invalid}, TextCase{"m/d/yy", '/', "6/31/1996", Invalid},
        TextCase{"m/d/yy", '/', "0/1/1996", Invalid}, TextCase{"m/d/yy", '/', "13/1/1996", Invalid},
        TextCase{"m/d/yy", '/', "1/0/1996", Invalid}, TextCase{"m/d/yy", '/', "1/32/1996", Invalid},
        TextCase{"m/d/yy", '/', "1/1/0000", Invalid}, TextCase{"m/d/yy", '/', "257/1/1996", Invalid},
        TextCase{"m/d/yy", '/', "1/257/1996", Invalid},
        // Anything but spaces after the last number, and texts of the wrong shape.
        TextCase{"m/d/yy", '/', "7/15/1996x", Invalid}, TextCase{"m/d/yy", '/', "7/15/1996 x", Invalid},
        TextCase{"m/d/yy", '/', "7/15/1996/", Invalid}, TextCase{"m/d/yy", '/', "7/15/1996/1", Invalid},
        TextCase{"m/d/yy", '/', "7/15/", Invalid}, TextCase{"m/d/yy", '/', "", Invalid},
        TextCase{"m/d/yy", '/', "   ", Invalid}, TextCase{"m/d/yy", '/', "7", Invalid},
        TextCase{"m/d/yy", '/', "/7/15", Invalid}, TextCase{"m/d/yy", '/', "7//15", Invalid},
        TextCase{"m/d/yy", '/', "+7/15/1996", Invalid}, TextCase{"m/d/yy", '/', "7-15-1996", Invalid},
        TextCase{"m/d/yy", '/', "This is just a memo box to peek at the ", Invalid}));

// The field order comes from the format's first y, m or d, in either case.
INSTANTIATE_TEST_SUITE_P(FieldOrders, StrToDateRules,
                         ::testing::Values(TextCase{"d/m/yy", '/', "7/3/96", {1996, 3, 7}},
                                           TextCase{"d/m/yy", '/', "15/7", {2026, 7, 15}},
                                           TextCase{"d/m/yy", '/', "7/15/1996", Invalid},
                                           TextCase{"DD.MM.YYYY", '.', "15.07.1996", {1996, 7, 15}},
                                           TextCase{"DD.MM.YYYY", '.', "15/07/1996", Invalid},
                                           TextCase{"yyyy-mm-dd", '-', "1996-07-15", {1996, 7, 15}},
                                           TextCase{"yyyy-mm-dd", '-', "96-7-15", {1996, 7, 15}},
                                           TextCase{"yyyy-mm-dd", '-', "7-15", {2026, 7, 15}},
                                           TextCase{"Mm/dd/yy", '/', "7/15/96", {1996, 7, 15}},
                                           TextCase{"[ee] d m", '/', "15/7/1996", {1996, 7, 15}},
                                           TextCase{"--", '-', "7-15-1996", {1996, 7, 15}}));

TEST_F(RtlTest, TheMessageNamesTheTextAsGiven)
{
    for (std::string text : {"", "6/31/1996", "  7/15/1996 x "}) {
        try {
            StrToDate(text);
            ADD_FAILURE() << "no exception for \"" << text << '"';
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + text + "' is not a valid date");
        }
    }
}

// A text of controls or of megabytes is quoted escaped and shortened, in one line.
TEST_F(RtlTest, TheMessageQuotesHugeAndBinaryTextsShortenedAndEscaped)
{
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"7/3\0/96"s, "'7/3\\x00/96' is not a valid date"},
        {"7/3\n", "'7/3\\n' is not a valid date"},
        {std::string(10 << 20, '7'), "'" + std::string(80, '7') + "...' is not a valid date"},
    };
    for (const Case& c : cases) {
        try {
            StrToDate(c.text);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

struct WindowCase {
    int clockYear;
    const char* yearText;
    int year;  // 0: no valid date
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << "clock year " << c.clockYear << " year text \"" << c.yearText << '"';
}

class TwoDigitYears : public RtlTest, public ::testing::WithParamInterface<WindowCase> { };

// A year written with one or two digits falls in the 100 years that start 50 years
// before the clock's year; three or more digits are taken as written.
TEST_P(TwoDigitYears, FallInTheWindowAroundTheClocksYear)
{
    const WindowCase& c = GetParam();
    FixClockAt(c.clockYear, 1, 1);
    std::string text = std::string("1/1/") + c.yearText;
    if (c.year == 0)
        EXPECT_THROW(StrToDate(text), EConvertError);
    else
        EXPECT_EQ(StrToDate(text), EncodeDate(c.year, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Window, TwoDigitYears,
    ::testing::Values(WindowCase{2026, "96", 1996}, WindowCase{2026, "00", 2000}, WindowCase{2026, "05", 2005},
                      WindowCase{2026, "26", 2026}, WindowCase{2026, "75", 2075}, WindowCase{2026, "76", 1976},
                      WindowCase{2026, "9", 2009}, WindowCase{2026, "0096", 96}, WindowCase{2026, "096", 96},
                      WindowCase{2051, "00", 2100}, WindowCase{2051, "01", 2001}, WindowCase{30, "79", 79},
                      WindowCase{30, "96", 0}, WindowCase{9990, "40", 9940}, WindowCase{9990, "39", 0}));

TEST_F(RtlTest, AShortDateWrittenTodayReadsBackInItsOwnCentury)
{
    FixClockAt(2026, 12, 1);
    EXPECT_EQ(DateToStr(Date()), "12/1/26");
    EXPECT_EQ(StrToDate(DateToStr(Date())), Date());
}

}  // namespace
