// SPDX-License-Identifier: MIT
// Stored ranges in bulk: a repaint of the demonstration strip (624 x 70, July 1996) holding
// one range, or 100,000 of them in other months or all in the month on show; and reading a
// whole list of date texts into the strip.

#include <benchmark/benchmark.h>

#include <string>

#include "DemoStrip.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr int ManyRanges = 100000;

std::string Entry(int month, int day, int year) { return IntToStr(month) + "/" + IntToStr(day) + "/" + IntToStr(year); }

// count ranges of four days each: in July 1996 when onShow, else in the months of other years.
void Fill(TStringList& starts, TStringList& ends, int count, bool onShow)
{
    for (int i = 0; i < count; ++i) {
        const int day = 1 + i % 27;
        const int year = onShow ? 1996 : 1900 + i % 90;
        const int month = onShow ? 7 : 1 + i % 12;
        starts.Add(Entry(month, day, year == 1996 ? 1997 : year));
        ends.Add(Entry(month, day + 3, year == 1996 ? 1997 : year));
    }
}

void Repaint(benchmark::State& state, int count, bool onShow)
{
    TStringList starts, ends;
    Fill(starts, ends, count, onShow);
    SetRegional(RegionalSettings{});
    DemoStrip demo(starts, ends);
    for (auto _ : state) {
        demo.strip.Repaint();
        benchmark::DoNotOptimize(demo.host.Surface().Data());
        benchmark::ClobberMemory();
    }
}

void RepaintOneRange(benchmark::State& state) { Repaint(state, 1, true); }
void RepaintManyRangesOffShow(benchmark::State& state) { Repaint(state, ManyRanges, false); }
void RepaintManyRangesOnShow(benchmark::State& state) { Repaint(state, ManyRanges, true); }
BENCHMARK(RepaintOneRange)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintManyRangesOffShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintManyRangesOnShow)->Unit(benchmark::kMicrosecond);

// The cost of assigning a whole list to the strip, per entry: the copy of the texts and the
// reading of each into the model.
void ReadWholeList(benchmark::State& state)
{
    TStringList starts, ends;
    Fill(starts, ends, ManyRanges, true);
    SetRegional(RegionalSettings{});
    DemoStrip demo(starts, ends);
    for (auto _ : state)
        demo.strip.SetSelectedStartDate(&starts);
    state.SetItemsProcessed(state.iterations() * ManyRanges);
}
BENCHMARK(ReadWholeList)->Unit(benchmark::kMillisecond);

}  // namespace
