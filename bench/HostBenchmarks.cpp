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

// Runs what was posted (the repaints asked for among it), as the event loop does next.
void RunUpdates() { QCoreApplication::sendPostedEvents(); }

// A paint as Qt runs it: the strip invalidated, then its widget repainted, which runs the
// strip's paint and copies the surface to the window.
void QtPaint(benchmark::State& state)
{
    DemoForm demo(DemoForm::Shown);
    TCalstrip& strip = *demo.Form().Calstrip1;
    TQtControlHost& host = demo.StripHost();
    host.repaint();
    const int paints = host.Paints();
    AllocationsPerOperation allocations(state);
    for (auto _ : state) {
        strip.Invalidate();
        host.repaint();
    }
    if (host.Paints() - paints != state.iterations())
        state.SkipWithError("a repaint did not run the strip's paint");
}
BENCHMARK(QtPaint)->Unit(benchmark::kMicrosecond);

void QtBandMove(benchmark::State& state)
{
    DemoForm demo(DemoForm::Shown);
    TQtControlHost& host = demo.StripHost();
    DemoForm::SendMouse(host, QEvent::MouseButtonPress, BandAnchor, 40, Qt::LeftButton, Qt::LeftButton);
    DemoForm::SendMouse(host, QEvent::MouseMove, BandEdge, 40, Qt::NoButton, Qt::LeftButton);
    RunUpdates();
    // The two moves, made once: what is measured is their delivery and what follows.
    QMouseEvent moves[]
        = {DemoForm::MouseEvent(QEvent::MouseMove, NextEdge(BandEdge), 40, Qt::NoButton, Qt::LeftButton),
           DemoForm::MouseEvent(QEvent::MouseMove, BandEdge, 40, Qt::NoButton, Qt::LeftButton)};
    std::size_t next = 0;
    AllocationsPerOperation allocations(state);
    for (auto _ : state) {
        QCoreApplication::sendEvent(&host, &moves[next]);
        next = 1 - next;
        RunUpdates();
    }
    if (!demo.Form().Calstrip1->Dragging())
        state.SkipWithError("the press started no drag");
}
BENCHMARK(QtBandMove)->Unit(benchmark::kMicrosecond);

}  // namespace
