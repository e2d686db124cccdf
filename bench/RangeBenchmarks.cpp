// SPDX-License-Identifier: MIT
// Stored ranges in bulk: a repaint of the demonstration strip (624 x 70, July 1996) holding
// one range, or 100,000 of them in other months or all in the month on show; reading a
// whole list of date texts into the strip; and a Ctrl release that adds one to 100,000.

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

// The strip's part of a Ctrl release with 100,000 ranges stored (in other months): the
// commit of a drag over 4 to 7 July that adds one more. The press and the move are not
// measured.
void CtrlReleaseManyRanges(benchmark::State& state)
{
    TStringList starts, ends;
    Fill(starts, ends, ManyRanges, false);
    SetRegional(RegionalSettings{});
    DemoStrip demo(starts, ends);
    for (auto _ : state) {
        state.PauseTiming();
        demo.host.Press(mbLeft, ssLeft, 65, 40);
        demo.host.Move(ssLeft, 130, 40);
        state.ResumeTiming();
        demo.host.Release(mbLeft, ssCtrl, 130, 40);
    }
    if (demo.strip.SelectedStartDate()->Count() != ManyRanges + static_cast<int>(state.iterations()))
        state.SkipWithError("a release added no range");
}
BENCHMARK(CtrlReleaseManyRanges)->Unit(benchmark::kMicrosecond);

}  // namespace
