// SPDX-License-Identifier: MIT
// The model's value types: a month's day mask and its runs, slots along the strip, and the
// stored ranges' days in a month.

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "calstrip/model/DayMask.h"
#include "calstrip/model/SlotLayout.h"
#include "calstrip/model/StoredRanges.h"

using namespace std::chrono;
using calstrip::DayMask;
using calstrip::SlotLayout;
using calstrip::StoredRanges;

namespace {

// Collects the runs in the order ForEachRun reports them, so the expectations below check the
// order too. Both ends of a pair belong to the run: {3, 10} is eight days.
std::vector<std::pair<unsigned, unsigned>> Runs(DayMask mask)
{
    std::vector<std::pair<unsigned, unsigned>> runs;
    mask.ForEachRun([&](unsigned first, unsigned last) { runs.emplace_back(first, last); });
    return runs;
}

sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / m / d}; }

}  // namespace

TEST(DayMask, OverlappingSpansMakeOneRunAndTheEdgesOfTheMonthHold)
{
    DayMask mask;
    mask.Add(3, 5);
    mask.Add(4, 9);
    mask.Add(10, 10);  // touching: the same run
    mask.Add(31, 31);
    mask.Add(0, 1);  // day 0 does not exist
    mask.Add(20, 12);  // reversed: nothing
    // The span from 0 to 1 is clipped, not dropped, so day 1 is set. Day 2 stays clear and keeps
    // {1, 1} apart from {3, 10}.
    EXPECT_EQ(Runs(mask), (std::vector<std::pair<unsigned, unsigned>>{{1, 1}, {3, 10}, {31, 31}}));
    EXPECT_FALSE(mask.Has(2));
    EXPECT_TRUE(mask.Has(31));
    EXPECT_FALSE(mask.Has(32));

    DayMask whole;
    whole.Add(1, 40);
    EXPECT_EQ(Runs(whole), (std::vector<std::pair<unsigned, unsigned>>{{1, 31}}));
    EXPECT_TRUE(DayMask{}.Empty());
}

TEST(SlotLayout, SpreadSlotsFillTheWidthWithTheLeftoverPixelsSpreadOut)
{
    for (int count : {28, 29, 30, 31}) {
        // A width equal to the count gives each slot one pixel, so its first and last pixel
        // coincide. At 100 pixels for 31 slots, 7 slots get 4 pixels and 24 get 3.
        for (int width : {count, 100, 433, 620, 1000}) {
            const SlotLayout layout = SlotLayout::Spread(2, 2 + width, count);
            EXPECT_EQ(layout.Left(0), 2);
            EXPECT_EQ(layout.End(), 2 + width) << count << " slots in " << width;
            int narrowest = width, widest = 0;
            for (int slot = 0; slot < count; ++slot) {
                const int w = layout.Right(slot) - layout.Left(slot);
                narrowest = std::min(narrowest, w);
                widest = std::max(widest, w);
                EXPECT_EQ(layout.SlotAt(layout.Left(slot)), slot);
                // Right is exclusive: the last pixel of a slot is Right - 1, and after the last
                // slot Right equals End, which finds no slot.
                EXPECT_EQ(layout.SlotAt(layout.Right(slot) - 1), slot);
            }
            EXPECT_LE(widest - narrowest, 1) << count << " slots in " << width;
            EXPECT_EQ(layout.SlotAt(1), std::nullopt);
            EXPECT_EQ(layout.SlotAt(2 + width), std::nullopt);
        }
    }
}

TEST(SlotLayout, FixedSlotsAndNoSlots)
{
    const SlotLayout fixed = SlotLayout::Fixed(2, 20, 31);
    // 2 + 3 * 20 = 62, so pixel 61 is the last of slot 2, and the end is 2 + 31 * 20 = 622.
    EXPECT_EQ(fixed.Left(3), 62);
    EXPECT_EQ(fixed.End(), 622);
    EXPECT_EQ(fixed.SlotAt(61), 2);
    // With no width to share out, even the left edge finds no slot.
    EXPECT_EQ(SlotLayout::Fixed(2, 0, 31).SlotAt(2), std::nullopt);
    EXPECT_EQ(SlotLayout::Spread(2, 2, 31).SlotAt(2), std::nullopt);
}

TEST(StoredRangeDays, FollowEveryEdit)
{
    StoredRanges ranges;
    // Starts and ends pair by index: 25 July to 5 August, an end without a start, and 10 August
    // back to 8 August.
    ranges.AssignStarts({Day(1996, 7, 25), std::nullopt, Day(1996, 8, 10)});
    ranges.AssignEnds({Day(1996, 8, 5), Day(1996, 8, 1), Day(1996, 8, 8)});
    const year_month july = year{1996} / 7, august = year{1996} / 8;
    EXPECT_EQ(Runs(ranges.DaysIn(july)), (std::vector<std::pair<unsigned, unsigned>>{{25, 31}}));
    // The pair without a start adds nothing. The reversed pair counts as 8 to 10, although
    // DayMask::Add itself ignores a reversed span.
    EXPECT_EQ(Runs(ranges.DaysIn(august)), (std::vector<std::pair<unsigned, unsigned>>{{1, 5}, {8, 10}}));

    ranges.SetStart(1, Day(1996, 7, 1));  // the pair without a start gets one
    // Pair 1 now runs from 1 July to 1 August and covers all of July, absorbing the days from the
    // 25th.
    EXPECT_EQ(Runs(ranges.DaysIn(july)), (std::vector<std::pair<unsigned, unsigned>>{{1, 31}}));
    ranges.AppendStart(Day(1996, 7, 3));  // lists of different lengths pair nothing
    EXPECT_TRUE(ranges.DaysIn(july).Empty());
    ranges.AppendEnd(Day(1996, 7, 3));
    EXPECT_FALSE(ranges.DaysIn(july).Empty());
    ranges.Clear();
    EXPECT_TRUE(ranges.DaysIn(july).Empty());
}
