// SPDX-License-Identifier: MIT
// The Qt faces' state with many runs: 100,000 ranges added one by one in a random order, and
// the days of the month on show among them, as a paint asks for them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "calstrip/model/StripState.h"

namespace {

using namespace std::chrono;
using calstrip::DayRange;
using calstrip::StripState;

constexpr int ManyRuns = 100000;

// Two-day ranges with a day between them, from 1 January 1800 on, shuffled.
std::vector<DayRange> ApartRanges()
{
    std::vector<DayRange> ranges;
    const sys_days first{year{1800} / January / 1};
    for (int i = 0; i < ManyRuns; ++i)
        ranges.push_back({first + days{3 * i}, first + days{3 * i + 1}});
    std::shuffle(ranges.begin(), ranges.end(), std::mt19937(5));
    return ranges;
}

void AddRuns100000(benchmark::State& state)
{
    const std::vector<DayRange> ranges = ApartRanges();
    for (auto _ : state) {
        StripState strip(sys_days{year{1996} / July / 3});
        for (const DayRange& range : ranges)
            strip.AddRange(range);
        benchmark::DoNotOptimize(strip.Selection().RunCount());
    }
}
BENCHMARK(AddRuns100000)->Unit(benchmark::kMillisecond);

void MonthDaysAmong100000Runs(benchmark::State& state)
{
    StripState strip(sys_days{year{1900} / July / 3});
    strip.AssignRanges(ApartRanges());
    for (auto _ : state)
        benchmark::DoNotOptimize(strip.SelectedIn(strip.Page()));
}
BENCHMARK(MonthDaysAmong100000Runs)->Unit(benchmark::kNanosecond);

}  // namespace
