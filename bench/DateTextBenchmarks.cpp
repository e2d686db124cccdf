// SPDX-License-Identifier: MIT
// Date texts: the runtime's reading of "7/15/1996" and writing of that date in the short
// date format (as the strip does for every stored range and every committed selection),
// against glibc's strptime + timegm and strftime on the same date.

#include <benchmark/benchmark.h>

#include <ctime>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/RegionalSettings.h"

namespace {

void StrToDateText(benchmark::State& state)
{
    SetRegional(RegionalSettings{});
    std::string_view text = "7/15/1996";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(StrToDate(text));
    }
}
BENCHMARK(StrToDateText);

void DateToStrText(benchmark::State& state)
{
    SetRegional(RegionalSettings{});
    TDateTime date = EncodeDate(1996, 7, 15);
    for (auto _ : state) {
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(DateToStr(date));
    }
}
BENCHMARK(DateToStrText);

void StrptimeTimegm(benchmark::State& state)
{
    const char* text = "7/15/1996";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        std::tm parts{};
        if (!strptime(text, "%m/%d/%Y", &parts)) {
            state.SkipWithError("strptime failed");
            break;
        }
        benchmark::DoNotOptimize(timegm(&parts));
    }
}
BENCHMARK(StrptimeTimegm);

// The text that the short date format "m/d/yy" gives: "7/15/96".
void Strftime(benchmark::State& state)
{
    std::tm parts{};
    parts.tm_year = 96;
    parts.tm_mon = 6;
    parts.tm_mday = 15;
    char text[32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(parts);
        benchmark::DoNotOptimize(std::strftime(text, sizeof text, "%-m/%-d/%y", &parts));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Strftime);

}  // namespace
