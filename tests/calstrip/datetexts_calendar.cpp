// SPDX-License-Identifier: MIT
// The calendar tables, the leap-year rule and month lengths, and the two date texts of the
// month on show.

#include <gtest/gtest.h>

#include <chrono>

#include "platform/rtl/SysUtils.h"
#include "tests/calstrip/StripFixture.h"

// The tables are indexed from 1, as months and weekdays are numbered, while the arrays here start
// at 0, hence the - 1. February stands at 28 in the table; the 29th day comes from DaysInMonth.
TEST(CalendarTables, NamesAndLengthsByNumber)
{
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthNames[m], months[m - 1]);
        EXPECT_EQ(DaysPerMonth[m], lengths[m - 1]);
    }
    // Weekday 1 is Sunday.
    const char* days[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(DayAbbrevs[d], days[d - 1]);
}

TEST(CalendarTables, LeapYearsAndMonthLengths)
{
    // 1996 is divisible by 4 and 2000 by 400, so both are leap years. 1900 is divisible by 100 but
    // not by 400, so it is not.
    EXPECT_TRUE(TCalstrip::IsLeapYear(1996));
    EXPECT_TRUE(TCalstrip::IsLeapYear(2000));
    EXPECT_FALSE(TCalstrip::IsLeapYear(1900));
    EXPECT_FALSE(TCalstrip::IsLeapYear(1997));

    struct Case {
        std::uint16_t month, year;
        int days;
    };
    // Besides the February cases, January of year 1 checks the low end of the years.
    for (Case c : {Case{2, 1996, 29}, Case{2, 1900, 28}, Case{2, 2000, 29}, Case{2, 1997, 28}, Case{4, 1996, 30},
                   Case{12, 1996, 31}, Case{1, 1, 31}}) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        EXPECT_EQ(TCalstrip::DaysInMonth(c.month, c.year), c.days);
    }
}

using SlotDateTextTest = StripFixture;

TEST_F(SlotDateTextTest, WritesMonthDayAndFullYearOfTheMonthOnShow)
{
    Strip.SetCurrentDate("7/3/96");
    // Day 0 is written as day 1. It is the only number replaced: negative days and days past the
    // month's end go into the text unchanged.
    EXPECT_EQ(Strip.SlotDateText(0), "7/1/1996");
    EXPECT_EQ(Strip.SlotDateText(1), "7/1/1996");
    EXPECT_EQ(Strip.SlotDateText(15), "7/15/1996");
    EXPECT_EQ(Strip.SlotDateText(31), "7/31/1996");
    // Days outside the month are written as they are.
    EXPECT_EQ(Strip.SlotDateText(-3), "7/-3/1996");
    EXPECT_EQ(Strip.SlotDateText(40), "7/40/1996");

    Strip.SetCurrentDate("12/1/96");
    EXPECT_EQ(Strip.SlotDateText(5), "12/5/1996");
    Strip.SetCurrentDate("6/10/96");
    // June has 30 days, yet 31 is neither cut nor refused, so the text can name a day that does
    // not exist.
    EXPECT_EQ(Strip.SlotDateText(31), "6/31/1996");
}

// The entries follow the order of the short date format and its separator, so that they
// read back as the days they name; the numbers stay as under the defaults.
TEST_F(SlotDateTextTest, FollowsTheRegionalOrderAndSeparator)
{
    struct Case {
        RegionalSettings settings;
        const char* currentDate;
        std::int16_t day;
        const char* text;
    };
    // Only the order is taken from the format, not its padding or year length: dd.mm.yyyy gives
    // 9.8.2001 without zeros, and mm/dd/yy still gives a four-digit year. The separator comes from
    // its own setting, so a format with slashes and the separator '-' gives 7-4-1996. Capital
    // letters in the format work too.
    for (const Case& c :
         {Case{{"dd.mm.yyyy", '.'}, "15.08.2001", 9, "9.8.2001"}, Case{{"d/m/yyyy", '/'}, "3/7/1996", 0, "1/7/1996"},
          Case{{"d/m/yyyy", '/'}, "3/7/1996", 32, "32/7/1996"},
          Case{{"yyyy-mm-dd", '-'}, "1996-07-03", 15, "1996-7-15"}, Case{{"Y.M.D", '.'}, "1996.7.3", 4, "1996.7.4"},
          Case{{"mm/dd/yy", '-'}, "07-03-96", 4, "7-4-1996"}}) {
        SCOPED_TRACE(c.settings.ShortDateFormat);
        // Must come before SetCurrentDate, because the date text is read under the settings in
        // force when it is written.
        SetRegional(c.settings);
        Strip.SetCurrentDate(c.currentDate);
        const String text = Strip.SlotDateText(c.day);
        EXPECT_EQ(text, c.text);
        // Days 0 and 32 are left out of the way back: 0 was written as day 1, and 32 names no day.
        if (c.day >= 1 && c.day <= 31) {
            EXPECT_EQ(Strip.DateTextToSlotDay(text), c.day);
        }
    }
}

TEST_F(SlotDateTextTest, EmptyCurrentDateRaises)
{
    // Writing the empty text raises nothing; the error comes only when a slot's text needs a
    // month. It is caught by hand so that its message can be checked.
    Strip.SetCurrentDate("");
    try {
        Strip.SlotDateText(1);
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid date");
    }
}

using DateTextToSlotDayTest = StripFixture;

TEST_F(DateTextToSlotDayTest, DayOfTextsInTheMonthOnShowElseMinusOne)
{
    Strip.SetCurrentDate("7/3/96");
    struct Case {
        const char* text;
        int day;
    };
    // Blanks around a date are skipped, but a trailing letter makes it unreadable. A real date in
    // another month or year, a day that does not exist and plain prose all give -1 without
    // raising. "7/15" matches because the clock stands in 1996.
    for (Case c : {Case{"7/15/1996", 15}, Case{"7/1/96", 1}, Case{"7/15/96", 15}, Case{"7/31/1996", 31},
                   Case{"  7/15/1996  ", 15}, Case{"8/15/1996", -1}, Case{"7/15/1997", -1}, Case{"6/31/1996", -1},
                   Case{"", -1}, Case{"This is just a memo box to peek at the ", -1},
                   Case{"TDateList set by the component!", -1}, Case{"7/15", 15}, Case{"7/15/1996x", -1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Strip.DateTextToSlotDay(c.text), c.day);
    }
}

TEST_F(DateTextToSlotDayTest, TwoNumberTextTakesTheClocksYear)
{
    Strip.SetCurrentDate("7/3/96");
    // Moving the clock leaves July 1996 on show but makes "7/15" mean July 15, 1997, which is
    // outside that month. The text with its own year is unaffected.
    FixClock(ClockReading{std::chrono::year(1997) / 7 / 3, std::chrono::hours(12)});
    EXPECT_EQ(Strip.DateTextToSlotDay("7/15"), -1);
    EXPECT_EQ(Strip.DateTextToSlotDay("7/15/1996"), 15);
}

TEST_F(DateTextToSlotDayTest, EmptyCurrentDateGivesMinusOneForEveryText)
{
    // With no month on show even a valid date has no slot. Unlike SlotDateText, this direction
    // answers -1 and does not raise.
    Strip.SetCurrentDate("");
    for (const char* text : {"7/15/1996", "7/3/96", "", "no date"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Strip.DateTextToSlotDay(text), -1);
    }
}

TEST_F(DateTextToSlotDayTest, UnreadableCurrentDateRaisesAlsoForAnUnreadableText)
{
    // The writer refuses an unreadable text, so it is set the way a day-month-year
    // setting would leave it: readable when written, unreadable once the order changes.
    SetRegional({"d/m/yy", '/'});
    Strip.SetCurrentDate("31/7/96");
    // Under the default month-first order "31/7/96" would need a month 31, so the stored text can
    // no longer be read.
    SetRegional({});
    EXPECT_THROW(Strip.DateTextToSlotDay("7/15/1996"), EConvertError);
    // An unreadable current date raises whatever the argument is, even for texts that would
    // otherwise give -1.
    EXPECT_THROW(Strip.DateTextToSlotDay(""), EConvertError);
    EXPECT_THROW(Strip.DateTextToSlotDay("no date"), EConvertError);
}

TEST_F(DateTextToSlotDayTest, DayMonthYearOrderNoLongerReadsListEntries)
{
    SetRegional({"d/m/yy", '/'});
    Strip.SetCurrentDate("7/3/1996");  // 7 March 1996
    EXPECT_EQ(Strip.MonthCaption(), "March 1996");
    // Read day first, this text has month 15 and is no date, so an entry written in the
    // month-first order finds no slot.
    EXPECT_EQ(Strip.DateTextToSlotDay("7/15/1996"), -1);
    EXPECT_EQ(Strip.DateTextToSlotDay("15/3/1996"), 15);
}
