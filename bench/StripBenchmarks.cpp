// SPDX-License-Identifier: MIT
// The demonstration strip (624 x 70, July 1996 on show) on the headless host: a full
// repaint, a rubber-band move, a commit, and a repaint with many stored ranges; and the
// physical limit of a repaint, a plain fill of a surface of the strip's size.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DemoStrip.h"
#include "calstrip/Calstrip.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/HeadlessHost.h"

namespace {

void Repaint(benchmark::State& state)
{
    auto demo = MakeDemoStrip();
    for (auto _ : state) {
        demo->strip.Repaint();
        benchmark::DoNotOptimize(demo->host.Surface().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Repaint)->Unit(benchmark::kMicrosecond);

void MemsetSurface(benchmark::State& state)
{
    std::vector<std::uint32_t> surface(624 * 70);
    int value = 0;
    for (auto _ : state) {
        std::memset(surface.data(), value++ & 0xFF, surface.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemsetSurface)->Unit(benchmark::kMicrosecond);

// One move of the rubber band while dragging from a press at `anchor`; the band's moving
// edge alternates between two places so that every move redraws it.
void MoveBand(benchmark::State& state, std::int16_t anchor, std::int16_t edge)
{
    auto demo = MakeDemoStrip();
    demo->host.Press(mbLeft, ssLeft, anchor, 40);
    std::int16_t x = edge;
    for (auto _ : state) {
        demo->host.Move(ssLeft, x, 40);
        x = x == edge ? edge + 5 : edge;
        benchmark::DoNotOptimize(demo->host.Surface().Data());
        benchmark::ClobberMemory();
    }
    if (!demo->strip.Dragging())
        state.SkipWithError("the press started no drag");
}

// The drag of the selection example: from x = 65 to about x = 130, some three days.
void RubberBandMove(benchmark::State& state) { MoveBand(state, 65, 130); }
BENCHMARK(RubberBandMove)->Unit(benchmark::kMicrosecond);

// The widest band: from the left end of the slots to near the right end.
void RubberBandMoveFullWidth(benchmark::State& state) { MoveBand(state, 2, 610); }
BENCHMARK(RubberBandMoveFullWidth)->Unit(benchmark::kMicrosecond);

// A click in the selection band: the press starts a drag and the release commits one day.
void Commit(benchmark::State& state)
{
    auto demo = MakeDemoStrip();
    for (auto _ : state) {
        demo->host.Press(mbLeft, ssLeft, 65, 58);
        demo->host.Release(mbLeft, 0, 65, 58);
        benchmark::DoNotOptimize(demo->host.Surface().Data());
        benchmark::ClobberMemory();
    }
    if (demo->strip.SelectedStartDate()->Count() != 1)
        state.SkipWithError("the click committed no range");
}
BENCHMARK(Commit)->Unit(benchmark::kMicrosecond);

// The list-entry text of a date that lies `monthOffset` months from July 1996.
std::string ListEntry(int monthOffset, int day)
{
    int months = 1996 * 12 + 6 + monthOffset;
    return IntToStr(months % 12 + 1) + "/" + IntToStr(day) + "/" + IntToStr(months / 12);
}

// As many ranges as the argument says, spread evenly over the 100 months from 50 before
// July 1996 to 49 after it, the first one in July 1996: one range in a hundred lies in the
// month on show.
void RepaintWithRanges(benchmark::State& state)
{
    SetRegional(RegionalSettings{});
    TStringList startDates;
    TStringList endDates;
    for (int i = 0; i < state.range(0); ++i) {
        int month = i % 100;
        int monthOffset = month < 50 ? month : month - 100;
        int day = 1 + i / 100 % 25;
        startDates.Add(ListEntry(monthOffset, day));
        endDates.Add(ListEntry(monthOffset, day + 3));
    }
    DemoStrip demo(startDates, endDates);
    for (auto _ : state) {
        demo.strip.Repaint();
        benchmark::DoNotOptimize(demo.host.Surface().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RepaintWithRanges)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
