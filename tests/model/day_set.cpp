// SPDX-License-Identifier: MIT
// A set of days as its maximal runs: ranges that overlap or touch merge, removing the middle
// of a run splits it, and a month's days come out as a day mask, also among many runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "calstrip/model/DaySet.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

// Day d of July 1996, the month the short cases share.
constexpr sys_days July(unsigned d) { return sys_days{year{1996} / 7 / d}; }
// Hands the two days on in the order given, so a caller can pass a range turned round.
DayRange Range(sys_days first, sys_days last) { return {first, last}; }

// Lists a mask's runs as pairs of first and last day, both included, so that a failed comparison
// prints the days: a lone day 10 comes out as {10, 10}.
std::vector<std::pair<unsigned, unsigned>> Runs(DayMask mask)
{
    std::vector<std::pair<unsigned, unsigned>> runs;
    mask.ForEachRun([&](unsigned first, unsigned last) { runs.emplace_back(first, last); });
    return runs;
}

TEST(DaySet, MergesOverlappingAndTouchingRanges)
{
    DaySet set;
    EXPECT_TRUE(set.Add(Range(July(3), July(5))));
    EXPECT_TRUE(set.Add(Range(July(9), July(7))));  // turned round
    EXPECT_TRUE(set.Add(Range(July(20), July(22))));
    // Runs come back in date order whatever order they were added in. 3 to 5 and 7 to 9 stay apart
    // because day 6 is missing.
    EXPECT_EQ(set.Runs(), (std::vector<DayRange>{{July(3), July(5)}, {July(7), July(9)}, {July(20), July(22)}}));
    EXPECT_TRUE(set.Add(DayRange::Of(July(6))));  // touches both neighbours
    EXPECT_EQ(set.Runs(), (std::vector<DayRange>{{July(3), July(9)}, {July(20), July(22)}}));
    // Add answers whether the set changed, not whether the range was valid, so days already held
    // give false.
    EXPECT_FALSE(set.Add(Range(July(4), July(8))));  // held already
    EXPECT_TRUE(set.Add(Range(July(1), July(25))));  // over everything
    EXPECT_EQ(set.Runs(), (std::vector<DayRange>{{July(1), July(25)}}));
    EXPECT_EQ(set.DayCount(), 25);
    EXPECT_EQ(set.RunCount(), 1u);
}

TEST(DaySet, RemovesDaysSplittingARunAndAcrossRuns)
{
    DaySet set;
    set.Add(Range(July(1), July(10)));
    set.Add(Range(July(15), July(20)));
    EXPECT_TRUE(set.Remove(Range(July(4), July(5))));
    EXPECT_EQ(set.Runs(), (std::vector<DayRange>{{July(1), July(3)}, {July(6), July(10)}, {July(15), July(20)}}));
    // Turned round again, this is 8 to 16: it cuts the tail of 6 to 10 and the head of 15 to 20 in
    // one call.
    EXPECT_TRUE(set.Remove(Range(July(16), July(8))));
    EXPECT_EQ(set.Runs(), (std::vector<DayRange>{{July(1), July(3)}, {July(6), July(7)}, {July(17), July(20)}}));
    // These days lie wholly in the gap between 7 and 17, so nothing changes.
    EXPECT_FALSE(set.Remove(Range(July(11), July(14))));
    // 3 days in 1 to 3, 2 in 6 to 7 and 4 in 17 to 20.
    EXPECT_EQ(set.DayCount(), 9);
    EXPECT_EQ(set.RunAt(July(7)), Range(July(6), July(7)));
    EXPECT_EQ(set.RunAt(July(8)), std::nullopt);
    EXPECT_TRUE(set.Clear());
    EXPECT_FALSE(set.Clear());
    EXPECT_TRUE(set.Empty());
}

TEST(DaySet, GivesTheDaysOfOneMonth)
{
    DaySet set;
    // This run and the one from July 30 cross a month's edge, so the mask has to clip them to days
    // 1 to 2 and 30 to 31.
    set.Add(Range(sys_days{year{1996} / 6 / 20}, July(2)));
    set.Add(Range(July(10), July(10)));
    set.Add(Range(July(30), sys_days{year{1996} / 8 / 4}));
    // 1996 is a leap year, so February's part of this run is days 28 and 29.
    set.Add(Range(sys_days{year{1996} / 2 / 28}, sys_days{year{1996} / 3 / 1}));
    EXPECT_EQ(Runs(set.DaysIn(year{1996} / 7)),
              (std::vector<std::pair<unsigned, unsigned>>{{1, 2}, {10, 10}, {30, 31}}));
    EXPECT_EQ(Runs(set.DaysIn(year{1996} / 2)), (std::vector<std::pair<unsigned, unsigned>>{{28, 29}}));
    EXPECT_TRUE(set.DaysIn(year{1996} / 5).Empty());
    // Month 13 is no valid month; the answer is an empty mask.
    EXPECT_TRUE(set.DaysIn(year{1996} / 13).Empty());
}

// Random adds and removes over four months, checked day by day against a plain array.
TEST(DaySet, AgreesWithADayByDayReference)
{
    const sys_days first = sys_days{year{1996} / 6 / 1};
    // June to September: 30 + 31 + 31 + 30 days.
    constexpr int Span = 122;
    std::vector<bool> reference(Span, false);
    DaySet set;
    // The fixed seed repeats the same steps on each run with the same library, so the step number
    // in a failure can be traced again.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> day(0, Span - 1);
    for (int step = 0; step < 2000; ++step) {
        const int a = day(random);
        // One to six days, cut at the end of the array: a = 120 with 4 more days gives b = 121.
        const int b = std::min(Span - 1, a + day(random) % 6);
        const bool adds = random() % 3 != 0;
        bool expected = false;
        for (int d = a; d <= b; ++d) {
            // Compare before writing: the call should report a change if at least one day differs
            // from the state it is set to, and the next line overwrites that day.
            expected = expected || reference[d] != adds;
            reference[d] = adds;
        }
        const DayRange range{first + days{a}, first + days{b}};
        ASSERT_EQ(adds ? set.Add(range) : set.Remove(range), expected) << "step " << step;
    }
    long long count = 0;
    for (int d = 0; d < Span; ++d) {
        ASSERT_EQ(set.Contains(first + days{d}), reference[d]) << d;
        count += reference[d];
    }
    EXPECT_EQ(set.DayCount(), count);
    // Maximal runs: none touches the next.
    std::vector<DayRange> runs = set.Runs();
    // Starting at 1 keeps an empty list from reading out of range. Last + 1 itself would be a
    // touching day, so the next run has to begin later still.
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_GT(runs[i].First, runs[i - 1].Last + days{1});
}

TEST(DaySet, KeepsManyRunsAndJoinsThemInOneAdd)
{
    DaySet set;
    // 100,000 one-day runs two days apart, added in a shuffled order.
    std::vector<int> order(100000);
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(3));
    const sys_days first = sys_days{year{1800} / 1 / 1};
    for (const int i : order)
        set.Add(DayRange::Of(first + days{2 * i}));
    EXPECT_EQ(set.RunCount(), 100000u);
    // January holds the even offsets 0 to 30, which are days 1, 3, up to 31: 16 runs of one day.
    EXPECT_EQ(Runs(set.DaysIn(year{1800} / 1)).size(), 16u);
    // One range over runs 10 to 19 joins them.
    EXPECT_TRUE(set.Add(Range(first + days{20}, first + days{38})));
    // Ten runs become one, so the count falls by nine. The joined range has 19 days, of which ten
    // were held, hence nine more days below.
    EXPECT_EQ(set.RunCount(), 100000u - 9);
    EXPECT_EQ(set.RunAt(first + days{25}), Range(first + days{20}, first + days{38}));
    EXPECT_EQ(set.DayCount(), 100000 + 9);
}

}  // namespace
