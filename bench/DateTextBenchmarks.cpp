// The runtime's date texts: reading "7/15/1996" and writing that date in the short date
// format, as the strip does for every stored range and every committed selection.

#include <benchmark/benchmark.h>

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

}
