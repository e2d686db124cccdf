// SPDX-License-Identifier: MIT
// The day band: separators, day numbers and weekdays of each slot.

#include <gtest/gtest.h>

#include <chrono>

#include "tests/calstrip/paint_fixture.h"

using namespace std::chrono;
using DaySlots = PaintFixture;

constexpr year_month July1996 = year(1996) / July;

// July 1996 from StartDay 1: slot k shows day k + 1 over its weekday, Saturdays and Sundays
// in WeekendColor; every slot but the first has a separator, and the last one closes at 622.
TEST_F(DaySlots, AMonthFromItsFirstDay)
{
    Paint();
    for (int slot = 0; slot < 31; ++slot)
        EXPECT_EQ(LabelMismatch(slot, slot + 1, July1996), "") << slot;
    EXPECT_EQ(Pixel(2, 30), ColorToPixel(clBlack));
    for (int slot = 1; slot <= 31; ++slot)
        EXPECT_EQ(Pixel(SlotX(slot), 30), ColorToPixel(Lines)) << slot;
    EXPECT_GT(CountPixels(Screen(), {SlotX(5), 36, SlotX(7), 47}, Weekend), 0);  // Sa 6, Su 7
    EXPECT_EQ(CountPixels(Screen(), {SlotX(5), 36, SlotX(7), 47}, Weekday), 0);
    EXPECT_EQ(CountPixels(Screen(), {SlotX(0), 36, SlotX(5), 47}, Weekend), 0);  // Mo 1 to Fr 5
}

// Days 1 to 8 stand at x + 4, day 9 and above at x + 1.
TEST_F(DaySlots, DayNineMovesLeftLikeTheTwoDigitDays)
{
    Paint();
    const TFont numbers = Colored(*Strip.Font(), Numbers);
    for (auto [day, offset] : {std::pair{1, 4}, {8, 4}, {9, 1}, {10, 1}, {31, 1}}) {
        const int x = SlotX(day - 1);
        EXPECT_EQ(
            TextMismatch(Screen(), {x + 1, 24, x + 20, 36}, numbers, Background, std::to_string(day), x + offset, 24),
            "")
            << day;
    }
}

// StartDay 25: slots 0 to 6 show 25 to 31, slot 7 day 1 after a separator, the last slot
// day 24; the first slot has a separator too.
TEST_F(DaySlots, CounterWrapsAfterDateSlots)
{
    Strip.SetStartDay(25);
    Paint();
    for (int slot = 0; slot < 31; ++slot) {
        const int day = (24 + slot) % 31 + 1;
        EXPECT_EQ(LabelMismatch(slot, day, July1996), "") << slot;
    }
    for (int slot = 0; slot <= 31; ++slot)
        EXPECT_EQ(Pixel(SlotX(slot), 30), ColorToPixel(Lines)) << slot;
}

struct MonthCase {
    const char* currentDate;
    year_month month;
    int days;
};

class MonthLengths : public PaintFixture, public ::testing::WithParamInterface<MonthCase> { };

// The slots past the month's last day show no labels.
TEST_P(MonthLengths, SlotsPastTheLastDayStayBlank)
{
    const MonthCase c = GetParam();
    Strip.SetCurrentDate(c.currentDate);
    Paint();
    for (int slot = 0; slot < 31; ++slot) {
        if (slot < c.days)
            EXPECT_EQ(LabelMismatch(slot, slot + 1, c.month), "") << slot;
        else
            EXPECT_TRUE(SlotBlank(slot)) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Months, MonthLengths,
                         ::testing::Values(MonthCase{"9/3/96", year(1996) / September, 30},
                                           MonthCase{"2/3/96", year(1996) / February, 29},
                                           MonthCase{"2/3/97", year(1997) / February, 28},
                                           MonthCase{"2/3/1900", year(1900) / February, 28},
                                           MonthCase{"2/3/2000", year(2000) / February, 29}));

// StartDay equal to DateSlots: the first slot is blank, the rest count from 1.
TEST_F(DaySlots, StartDayEqualToDateSlots)
{
    Strip.SetStartDay(31);
    Paint();
    EXPECT_TRUE(SlotBlank(0));
    EXPECT_EQ(Pixel(SlotX(0), 30), ColorToPixel(Lines));
    for (int slot = 1; slot < 31; ++slot)
        EXPECT_EQ(LabelMismatch(slot, slot, July1996), "") << slot;

    Strip.SetDateSlots(10);
    Strip.SetStartDay(10);
    Paint();
    ASSERT_EQ(Strip.Width(), 624);
    EXPECT_TRUE(SlotBlank(0));
    for (int slot = 1; slot < 10; ++slot)
        EXPECT_EQ(LabelMismatch(slot, slot, July1996), "") << slot;
}

// Without a month on show the numbers run from StartDay as in a 31-day month, with no
// weekdays, standing where the weekday would have lifted them from.
TEST_F(DaySlots, EmptyCurrentDateShowsNumbersOnly)
{
    Strip.SetCurrentDate("");
    Strip.SetStartDay(20);
    Paint();
    for (int slot = 0; slot < 31; ++slot) {
        const int day = (19 + slot) % 31 + 1;
        EXPECT_EQ(LabelMismatch(slot, day, year_month{}), "") << slot;
    }
    EXPECT_EQ(CountPixels(Screen(), {0, 0, 624, 70}, Weekday), 0);
    EXPECT_EQ(CountPixels(Screen(), {0, 0, 624, 70}, Weekend), 0);
    const int left = 624 / 2 - TextWidthIn(*Strip.DateTextFont(), "Select Date") / 2;
    EXPECT_EQ(TextMismatch(Screen(), {22, 2, 604, 22}, *Strip.DateTextFont(), DateBox, "Select Date", left, 4), "");
}

// A strip narrower than DateSlots has slots 0 pixels wide: the paint ends with the frame,
// the band lines, the caption band and the buttons, and no labels, ticks or ranges.
TEST_F(DaySlots, SlotWidthZero)
{
    Strip.SelectedStartDate()->Add("7/1/1996");
    Strip.SelectedEndDate()->Add("7/31/1996");
    Strip.SetWidth(20);
    Paint();
    ASSERT_EQ(Strip.Width(), 20);
    const TRect all{0, 0, 20, 70};
    for (TColor absent : {Numbers, Weekday, Weekend, Selected})
        EXPECT_EQ(CountPixels(Screen(), all, absent), 0) << absent;
    EXPECT_EQ(Pixel(0, 0), ColorToPixel(Shadow));
    EXPECT_EQ(Pixel(19, 30), ColorToPixel(Highlight));
    EXPECT_EQ(Pixel(10, 69), ColorToPixel(Highlight));
    EXPECT_EQ(Pixel(10, 23), ColorToPixel(clBlack));
    EXPECT_EQ(Pixel(10, 47), ColorToPixel(Lines));
    EXPECT_EQ(Pixel(3, 2), ColorToPixel(DateBox));
    EXPECT_EQ(Pixel(6, 4), ColorToPixel(clBlack));
    EXPECT_EQ(Pixel(10, 55), ColorToPixel(Background));
}
