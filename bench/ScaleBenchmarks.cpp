// SPDX-License-Identifier: MIT
// The demonstration strip repainted at device pixel ratio 2, against its physical limit: a
// plain fill of a surface of the strip's device size (1248 x 140).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "DemoStrip.h"

namespace {

constexpr double Ratio = 2;

void RepaintAtRatioTwo(benchmark::State& state)
{
    auto demo = MakeDemoStrip();
    demo->host.SetScale(Ratio);
    demo->host.ProcessPending();
    for (auto _ : state) {
        demo->strip.Repaint();
        benchmark::DoNotOptimize(demo->host.Surface().Data());
        benchmark::ClobberMemory();
    }
    state.counters["device_pixels"] = demo->host.Surface().Width() * demo->host.Surface().Height();
}
BENCHMARK(RepaintAtRatioTwo)->Unit(benchmark::kMicrosecond);

void MemsetSurfaceAtRatioTwo(benchmark::State& state)
{
    std::vector<std::uint32_t> surface(static_cast<std::size_t>(624 * Ratio) * static_cast<std::size_t>(70 * Ratio));
    int value = 0;
    for (auto _ : state) {
        std::memset(surface.data(), value++ & 0xFF, surface.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemsetSurfaceAtRatioTwo)->Unit(benchmark::kMicrosecond);

}  // namespace
