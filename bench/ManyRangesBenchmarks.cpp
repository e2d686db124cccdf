// SPDX-License-Identifier: MIT
// The strip with many ranges: 100,000 added one by one, a new list of them taken and shown,
// and isSelected over a month, the last two at 10,000 and 100,000 ranges, so that their
// times show how the cost grows with the ranges.

#include <algorithm>
#include <random>

#include "MeasuredWidgets.h"

namespace {

constexpr int ManyRanges = 100000;

// count ranges of two days each, a free day between each and the next, from 1200-01-01 on,
// in an order shuffled once.
QList<calstrip::DateRange> SpreadRanges(int count)
{
    QList<calstrip::DateRange> ranges;
    const QDate start(1200, 1, 1);
    for (int i = 0; i < count; ++i)
        ranges.append({start.addDays(3 * i), start.addDays(3 * i + 1)});
    std::shuffle(ranges.begin(), ranges.end(), std::mt19937(7));
    return ranges;
}

// The shown strip with the default bounds, which hold the spread ranges: the strip keeps
// only the days within its bounds.
struct ManyRangesStrip : ShownStrip {
    ManyRangesStrip()
    {
        strip.clearMinimumDate();
        strip.clearMaximumDate();
    }
};

// 100,000 ranges added one by one to a shown strip, then the repaint that shows them.
void DateStripAddRange100000(benchmark::State& state)
{
    ManyRangesStrip shown;
    const QList<calstrip::DateRange> ranges = SpreadRanges(ManyRanges);
    for (auto _ : state) {
        state.PauseTiming();
        shown.strip.clearSelection();
        shown.strip.repaint();
        state.ResumeTiming();
        for (const calstrip::DateRange& range : ranges)
            shown.strip.addRange(range);
        shown.strip.repaint();
    }
    if (shown.strip.selectedRanges().size() != ManyRanges)
        state.SkipWithError("the strip did not keep every range");
}

// A strip holding state.range(0) ranges outside the month on show takes a new list of as
// many (one of them in the month) and repaints, and back: each time round the ranges change.
void DateStripSetRangesAndRepaint(benchmark::State& state)
{
    ManyRangesStrip shown;
    const auto count = static_cast<int>(state.range(0));
    QList<calstrip::DateRange> ranges[2] = {SpreadRanges(count), SpreadRanges(count)};
    ranges[1].last() = {QDate(1996, 7, 10), QDate(1996, 7, 12)};
    shown.strip.setSelectedRanges(ranges[1]);
    shown.strip.repaint();
    PaintCount paints(shown.strip);
    std::size_t next = 0;
    for (auto _ : state) {
        shown.strip.setSelectedRanges(ranges[next]);
        shown.strip.repaint();
        next = 1 - next;
    }
    paints.Check(state);
}

// isSelected for every day of the month on show, with state.range(0) ranges outside it.
void DateStripIsSelectedMonth(benchmark::State& state)
{
    ManyRangesStrip shown;
    shown.strip.setSelectedRanges(SpreadRanges(static_cast<int>(state.range(0))));
    const QDate first(1996, 7, 1);
    for (auto _ : state) {
        int selected = 0;
        for (int day = 0; day < 31; ++day)
            selected += shown.strip.isSelected(first.addDays(day));
        benchmark::DoNotOptimize(selected);
    }
}

void RegisterAtTwoCounts(const char* name, void (*benchmark)(benchmark::State&), const std::string& suffix)
{
    benchmark::RegisterBenchmark((name + suffix).c_str(), benchmark)
        ->Arg(ManyRanges / 10)
        ->Arg(ManyRanges)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

void RegisterManyRangesBenchmarks(const std::string& suffix)
{
    Register("DateStripAddRange100000", DateStripAddRange100000, suffix);
    RegisterAtTwoCounts("DateStripSetRangesAndRepaint", DateStripSetRangesAndRepaint, suffix);
    RegisterAtTwoCounts("DateStripIsSelectedMonth", DateStripIsSelectedMonth, suffix);
}
