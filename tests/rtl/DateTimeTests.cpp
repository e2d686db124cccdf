// SPDX-License-Identifier: MIT
#include "RtlTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace {

// Checks the conversion between calendar dates and day numbers, whose fraction is the time of day,
// and the weekday and clock functions built on it. Decoded gathers DecodeDate's three outputs into
// a CalendarDate, so that whole dates can be compared and printed.
struct CalendarDate {
    int year, month, day;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

std::ostream& operator<<(std::ostream& out, const CalendarDate& date)
{
    return out << date.year << '-' << date.month << '-' << date.day;
}

CalendarDate Decoded(TDateTime value)
{
    std::uint16_t year, month, day;
    DecodeDate(value, year, month, day);
    return {year, month, day};
}

TEST_F(RtlTest, DayOneIsTheFirstOfJanuaryOfYearOne)
{
    EXPECT_EQ(EncodeDate(1, 1, 1), 1.0);
    EXPECT_EQ(EncodeDate(1, 1, 2), 2.0);
    // 1995 full years hold 728175 days and 483 leap days, and July 15 is day 197 of a leap year:
    // 728855 in all.
    EXPECT_EQ(EncodeDate(1996, 7, 15), 728855.0);
    EXPECT_EQ(EncodeDate(9999, 12, 31), 3652059.0);
}

TEST_F(RtlTest, DecodeDateGivesBackWhatWasEncoded)
{
    for (CalendarDate date :
         {CalendarDate{1, 1, 1}, {1600, 2, 29}, {1900, 3, 1}, {1996, 7, 15}, {2000, 2, 29}, {9999, 12, 31}}) {
        TDateTime value = EncodeDate(date.year, date.month, date.day);
        EXPECT_EQ(Decoded(value), date);
        // The fraction has to be dropped; rounding would give the next day.
        EXPECT_EQ(Decoded(value + 0.999), date);
    }
}

TEST_F(RtlTest, DecodeDateGivesZerosOutsideTheDateRange)
{
    constexpr CalendarDate none{0, 0, 0};
    // 0.5 lies below day 1. The huge values, infinity and NaN do not fit an integer, so the range
    // must be checked before any conversion.
    for (TDateTime value : {0.0, 0.5, -1.0, -1e300, EncodeDate(9999, 12, 31) + 1, 1e300,
                            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(Decoded(value), none) << value;
}

TEST_F(RtlTest, EncodeDateRejectsDatesThatDoNotExist)
{
    // 1900 is no leap year, being divisible by 100 but not by 400. 257 would turn into 1 if it
    // were cut to eight bits, and so pass as a valid month or day.
    for (CalendarDate date : {CalendarDate{0, 1, 1},
                              {10000, 1, 1},
                              {1996, 0, 1},
                              {1996, 13, 1},
                              {1996, 1, 0},
                              {1996, 1, 32},
                              {1996, 6, 31},
                              {1996, 2, 30},
                              {1900, 2, 29},
                              {1996, 257, 1},
                              {1996, 1, 257}}) {
        try {
            EncodeDate(date.year, date.month, date.day);
            ADD_FAILURE() << "no exception for " << date;
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), "Invalid argument to date encode");
        }
    }
}

TEST_F(RtlTest, DayOfWeekCountsFromSunday)
{
    EXPECT_EQ(DayOfWeek(EncodeDate(1996, 7, 7)), 1);  // Sunday
    // The results fit the day number modulo 7, plus 1: 728855 leaves 1, which gives 2, a Monday.
    // Day 0 is no date and gives 0 instead.
    EXPECT_EQ(DayOfWeek(EncodeDate(1996, 7, 15)), 2);
    EXPECT_EQ(DayOfWeek(EncodeDate(1996, 7, 3) + 0.9), 4);
    EXPECT_EQ(DayOfWeek(EncodeDate(2000, 1, 1)), 7);  // Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);  // a Monday, Gregorian extended backwards
    EXPECT_EQ(DayOfWeek(0), 0);
}

TEST_F(RtlTest, DateAndNowReadTheFixedClock)
{
    FixClockAt(2026, 7, 15, std::chrono::hours{18});
    EXPECT_EQ(Date(), EncodeDate(2026, 7, 15));
    // 18 of 24 hours is 0.75, which a double holds exactly, so exact comparison works.
    EXPECT_EQ(Now(), EncodeDate(2026, 7, 15) + 0.75);
}

TEST_F(RtlTest, TheClockFollowsTheSystemUnlessFixed)
{
    FixClockAt(1996, 7, 15);
    FixClock(std::nullopt);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    TDateTime today = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    EXPECT_NEAR(Date(), today, 1.0);  // one day of slack for a test run over midnight
    EXPECT_EQ(Date(), std::floor(Now()));
}

TEST_F(RtlTest, FixClockRejectsAMomentThatDoesNotExist)
{
    using std::chrono::seconds;
    FixClockAt(1996, 7, 15);
    EXPECT_THROW(FixClockAt(1996, 2, 30), EConvertError);
    EXPECT_THROW(FixClockAt(0, 1, 1), EConvertError);
    // 86400 seconds is already midnight of the next day.
    EXPECT_THROW(FixClockAt(1996, 7, 15, seconds{86400}), EConvertError);
    EXPECT_THROW(FixClockAt(1996, 7, 15, seconds{-1}), EConvertError);
    // The rejected calls must leave the earlier fixed moment in force.
    EXPECT_EQ(Date(), EncodeDate(1996, 7, 15));
}

}  // namespace
