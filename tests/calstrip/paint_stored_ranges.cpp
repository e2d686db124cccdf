// SPDX-License-Identifier: MIT
// The selection band: stored ranges, tick marks, and a paint that fails.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

#include "tests/calstrip/paint_fixture.h"

using namespace std::chrono;
using StoredRanges = PaintFixture;

// The part of each pair that falls in the month on show is filled, from the earlier day's
// slot to the end of the later day's, whatever their order; a pair with an unreadable text
// is skipped, and so is one wholly in other months.
TEST_F(StoredRanges, FillsThePairsOfTheMonthOnShow)
{
    const struct {
        const char* start;
        const char* end;
    } pairs[] = {
        {"7/2/1996", "7/3/1996"},    {"7/30/1996", "8/2/1996"},  // ends in August
        {"6/28/1996", "7/1/1996"},  // starts in June
        {"not a date", "7/12/1996"}, {"7/20/1996", "7/15/1996"},  // reversed
        {"7/31/96", "7/31/96"},  // a two-digit year
        {"8/3/1996", "7/30/1996"},  // reversed, across the month end
        {"6/1/1996", "6/30/1996"},   {"9/1/1996", "9/3/1996"},  // other months
    };
    for (const auto& p : pairs) {
        Strip.SelectedStartDate()->Add(p.start);
        Strip.SelectedEndDate()->Add(p.end);
    }
    Paint();
    std::set<int> filled = {1, 2, 3, 15, 16, 17, 18, 19, 20, 30, 31};
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(DayFill(day), ColorToPixel(filled.count(day) ? Selected : Background)) << day;

    // The month after holds the part of the pair that ends there.
    Strip.SetCurrentDate("8/1/96");
    Paint();
    filled = {1, 2, 3};
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(DayFill(day), ColorToPixel(filled.count(day) ? Selected : Background)) << "August " << day;
}

// A pair of one text paints the day that DateTextToSlotDay finds in it, or nothing.
TEST_F(StoredRanges, PaintsTheDayDateTextToSlotDayNames)
{
    for (const char* text : {"7/15/1996", " 7/15/1996 ", "7/15/96", "7/15", "7/1/1996", "7/31/1996", "8/15/1996",
                             "7/15/1997", "6/31/1996", "", "This is just a memo box to peek at the "}) {
        Strip.SelectedStartDate()->Clear();
        Strip.SelectedEndDate()->Clear();
        Strip.SelectedStartDate()->Add(text);
        Strip.SelectedEndDate()->Add(text);
        Paint();
        const int named = Strip.DateTextToSlotDay(text);
        for (int day = 1; day <= 31; ++day)
            EXPECT_EQ(DayFill(day), ColorToPixel(day == named ? Selected : Background)) << '"' << text << "\" " << day;
    }
}

// A range's fill covers x from 20 x (s - 1) + 2 to 20 x e + 1 and y 49 to 66, except the
// tick marks: each boundary is cleared to Color by a 3-pixel pen drawn from y 48 to 65,
// whose square reaches y 47 to 66, and drawn 1 pixel wide in LineSelectColor from y 47 to
// 67.
TEST_F(StoredRanges, RangeBetweenTheTickMarks)
{
    Strip.SelectedStartDate()->Add("7/4/1996");
    Strip.SelectedEndDate()->Add("7/7/1996");
    Paint();
    EXPECT_TRUE(AllPixels(Screen(), {64, 49, 81, 67}, Selected));
    EXPECT_TRUE(AllPixels(Screen(), {124, 49, 141, 67}, Selected));
    for (int b : {62, 82, 102, 122, 142}) {
        for (int y = 48; y <= 67; ++y)
            EXPECT_EQ(Pixel(b, y), ColorToPixel(Ticks)) << b << "," << y;
        for (int y = 48; y <= 66; ++y) {
            EXPECT_EQ(Pixel(b - 1, y), ColorToPixel(Background)) << b << "," << y;
            EXPECT_EQ(Pixel(b + 1, y), ColorToPixel(Background)) << b << "," << y;
        }
    }
    EXPECT_EQ(Pixel(60, 57), ColorToPixel(Background));
    EXPECT_EQ(Pixel(144, 57), ColorToPixel(Background));
}

// A repaint after only the end list changed shows the new ranges, however the list was
// changed: through its writer, through the owned list and an invalidate, or by one more end
// that pairs a start left alone.
TEST_F(StoredRanges, ChangingOnlyTheEndsRepaintsTheNewRanges)
{
    auto filledDays = [this] {
        std::set<int> days;
        for (int day = 1; day <= 31; ++day) {
            if (DayFill(day) == ColorToPixel(Selected))
                days.insert(day);
        }
        return days;
    };
    Strip.SelectedStartDate()->Add("7/4/1996");
    Strip.SelectedStartDate()->Add("7/20/1996");
    Strip.SelectedEndDate()->Add("7/7/1996");
    Strip.SelectedEndDate()->Add("7/21/1996");
    Paint();
    EXPECT_EQ(filledDays(), (std::set<int>{4, 5, 6, 7, 20, 21}));

    TStringList ends;
    ends.Add("7/9/1996");
    ends.Add("7/25/1996");
    Strip.SetSelectedEndDate(&ends);
    ProcessPending();
    EXPECT_EQ(filledDays(), (std::set<int>{4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25}));

    Strip.SelectedEndDate()->Clear();
    Strip.SelectedEndDate()->Add("7/5/1996");
    Strip.SelectedEndDate()->Add("7/20/1996");
    Strip.Invalidate();
    ProcessPending();
    EXPECT_EQ(filledDays(), (std::set<int>{4, 5, 20}));

    Strip.SelectedStartDate()->Add("7/28/1996");
    Paint();
    EXPECT_EQ(filledDays(), std::set<int>{});
    Strip.SelectedEndDate()->Add("7/29/1996");
    Paint();
    EXPECT_EQ(filledDays(), (std::set<int>{4, 5, 20, 28, 29}));
}

// Lists of different lengths pair nothing: no range and no tick marks, while empty lists
// still get their tick marks.
TEST_F(StoredRanges, UnequalListsPaintNoRangesAndNoTicks)
{
    Paint();
    EXPECT_EQ(Pixel(22, 57), ColorToPixel(Ticks));

    for (const char* day : {"7/1/1996", "7/5/1996", "7/9/1996"})
        Strip.SelectedStartDate()->Add(day);
    for (const char* day : {"7/2/1996", "7/6/1996"})
        Strip.SelectedEndDate()->Add(day);
    Paint();
    const TRect band{2, 48, 622, 68};
    EXPECT_EQ(CountPixels(Screen(), band, Selected), 0);
    EXPECT_EQ(CountPixels(Screen(), band, Ticks), 0);
    EXPECT_TRUE(AllPixels(Screen(), {3, 48, 622, 68}, Background));
}

// Without a month on show no stored range is painted.
TEST_F(StoredRanges, EmptyCurrentDatePaintsNoRange)
{
    Strip.SelectedStartDate()->Add("7/1/1996");
    Strip.SelectedEndDate()->Add("7/31/1996");
    Strip.SetCurrentDate("");
    Paint();
    EXPECT_EQ(CountPixels(Screen(), {0, 0, 624, 70}, Selected), 0);
    EXPECT_EQ(Pixel(22, 57), ColorToPixel(Ticks));
}

// A CurrentDate that cannot be read fails the paint before it draws anything: the screen
// keeps the last picture, the width is not snapped, the error is reported once, and the
// paint is not retried until the next repaint request, which fails again.
TEST(PaintFailure, UnreadableCurrentDateLeavesTheScreen)
{
    FixedWorld world(year(1996) / 7 / 3);
    TCalstrip strip(nullptr);
    std::vector<std::string> errors;
    THeadlessHost host(strip, [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const EConvertError& e) {
            errors.push_back(e.what());
        }
    });
    strip.SetCurrentDate("7/31/96");
    host.ProcessPending();
    ASSERT_EQ(strip.Width(), 407);
    host.ProcessPending();
    const std::vector<std::uint32_t> before(host.Surface().Data(), host.Surface().Data() + 407 * 70);

    SetRegional({"d/m/yy", '/'});  // "7/31/96" now names month 31
    strip.SetWidth(434);
    strip.Invalidate();
    host.ProcessPending();
    EXPECT_EQ(errors, std::vector<std::string>{"'7/31/96' is not a valid date"});
    EXPECT_EQ(strip.Width(), 434);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 407; ++x)
            ASSERT_EQ(host.Surface().Pixel(x, y), before[y * 407 + x]) << x << "," << y;
    EXPECT_FALSE(host.PaintPending());
    host.ProcessPending();
    EXPECT_EQ(errors.size(), 1u);

    strip.Invalidate();
    host.ProcessPending();
    EXPECT_EQ(errors.size(), 2u);

    SetRegional({});
    strip.Invalidate();
    host.ProcessPending();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(strip.Width(), 407);
}
