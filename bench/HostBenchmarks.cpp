// SPDX-License-Identifier: MIT
// The demonstration strip's repaint and rubber-band move on both hosts, in one process: on
// the headless host (the canvas alone) and through Qt (the event sent to the strip's widget
// and the repaint of what it marked dirty). Each reports the heap allocations it makes
// per operation.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "DemoForm.h"
#include "platform/vcl/HeadlessHost.h"

namespace {

// Counts the allocations of the measured loop, after one run of the operation outside it
// (a first paint may fill caches).
class AllocationsPerOperation {
public:
    explicit AllocationsPerOperation(benchmark::State& state)
        : FState(state)
        , FStart(AllocationCount())
    {
    }
    ~AllocationsPerOperation()
    {
        if (FState.iterations() > 0)
            FState.counters["allocations"]
                = static_cast<double>(AllocationCount() - FStart) / static_cast<double>(FState.iterations());
    }

private:
    benchmark::State& FState;
    std::uint64_t FStart;
};

// The strip of a hidden demonstration form on the headless host.
struct HeadlessStrip {
    HeadlessStrip() { host.ProcessPending(); }
    DemoForm demo{DemoForm::Hidden};
    THeadlessHost host{*demo.Form().Calstrip1};
};

void HeadlessRepaint(benchmark::State& state)
{
    HeadlessStrip strip;
    strip.demo.Form().Calstrip1->Repaint();
    AllocationsPerOperation allocations(state);
    for (auto _ : state) {
        strip.demo.Form().Calstrip1->Repaint();
        benchmark::DoNotOptimize(strip.host.Surface().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(HeadlessRepaint)->Unit(benchmark::kMicrosecond);

// The drag of the selection example, from x = 65 to about x = 130: the band's moving edge
// alternates between two places so that every move redraws it.
constexpr int BandAnchor = 65;
constexpr int BandEdge = 130;

int NextEdge(int x) { return x == BandEdge ? BandEdge + 5 : BandEdge; }

void HeadlessBandMove(benchmark::State& state)
{
    HeadlessStrip strip;
    strip.host.Press(mbLeft, ssLeft, BandAnchor, 40);
    int x = BandEdge;
    strip.host.Move(ssLeft, static_cast<std::int16_t>(x), 40);
    AllocationsPerOperation allocations(state);
    for (auto _ : state) {
        x = NextEdge(x);
        strip.host.Move(ssLeft, static_cast<std::int16_t>(x), 40);
        benchmark::DoNotOptimize(strip.host.Surface().Data());
        benchmark::ClobberMemory();
    }
    if (!strip.demo.Form().Calstrip1->Dragging())
        state.SkipWithError("the press started no drag");
}
BENCHMARK(HeadlessBandMove)->Unit(benchmark::kMicrosecond);

// Runs the repaints Qt has been asked for, as the event loop does next.
void RunUpdates() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

void QtRepaint(benchmark::State& state)
{
    DemoForm demo(DemoForm::Shown);
    TQtControlHost& host = demo.StripHost();
    host.repaint();
    AllocationsPerOperation allocations(state);
    for (auto _ : state)
        host.repaint();
}
BENCHMARK(QtRepaint)->Unit(benchmark::kMicrosecond);

void QtBandMove(benchmark::State& state)
{
    DemoForm demo(DemoForm::Shown);
    TQtControlHost& host = demo.StripHost();
    DemoForm::SendMouse(host, QEvent::MouseButtonPress, BandAnchor, 40, Qt::LeftButton, Qt::LeftButton);
    int x = BandEdge;
    DemoForm::SendMouse(host, QEvent::MouseMove, x, 40, Qt::NoButton, Qt::LeftButton);
    RunUpdates();
    AllocationsPerOperation allocations(state);
    for (auto _ : state) {
        x = NextEdge(x);
        DemoForm::SendMouse(host, QEvent::MouseMove, x, 40, Qt::NoButton, Qt::LeftButton);
        RunUpdates();
    }
    if (!demo.Form().Calstrip1->Dragging())
        state.SkipWithError("the press started no drag");
}
BENCHMARK(QtBandMove)->Unit(benchmark::kMicrosecond);

}  // namespace
