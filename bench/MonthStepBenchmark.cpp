// SPDX-License-Identifier: MIT
// An arrow press to painted: a left-button press and release on the strip's next arrow, then
// the update it asked for painted. Each step shows a month that no strip of this program has
// shown before, so that nothing kept between paints, by the strip or shared by all strips,
// holds it yet: the strips walk forward from January 2000 (after every month the other
// benchmarks show), each run on from where the one before stopped. Every month the walk
// reaches has its two ranges and three marked days; the bounds are years 1 to 9999, so that
// no day is greyed out.

#include <optional>

#include "MeasuredWidgets.h"

namespace {

constexpr int StepsPerRun = 2000;

// Months as year * 12 + month - 1.
int FirstUnshownMonth = 2000 * 12;
constexpr int LastMonth = 9999 * 12 + 11;

QDate FirstDay(int month) { return QDate(month / 12, month % 12 + 1, 1); }

int MonthShown(const calstrip::DateStrip& strip) { return strip.yearShown() * 12 + strip.monthShown() - 1; }

// The middle of the next arrow, which stands at the right end of the caption band (the top
// third of the height). Found by pressing along the band's middle line from the right edge
// inwards: each press that lands on the arrow steps the month.
std::optional<QPoint> FindNextArrow(calstrip::DateStrip& strip)
{
    const int y = strip.height() / 6;
    std::optional<int> rightEdge;
    for (int x = strip.width() - 1; x > strip.width() / 2; --x) {
        const int before = MonthShown(strip);
        Click(strip, QPoint(x, y));
        const bool stepped = MonthShown(strip) != before;
        if (stepped && !rightEdge)
            rightEdge = x;
        if (!stepped && rightEdge)
            return QPoint((*rightEdge + x + 1) / 2, y);
    }
    return std::nullopt;
}

void DateStripMonthStep(benchmark::State& state)
{
    calstrip::DateStrip strip;
    strip.setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    const QDate start = FirstDay(FirstUnshownMonth);
    strip.setCurrentPage(start.year(), start.month());
    Show(strip);
    const std::optional<QPoint> arrow = FindNextArrow(strip);
    const int first = MonthShown(strip);
    const auto steps = static_cast<int>(state.max_iterations);
    if (!arrow || first + steps > LastMonth) {
        state.SkipWithError(arrow ? "the walk would pass December 9999" : "no press stepped the month");
        return;
    }
    QList<calstrip::DateRange> ranges;
    for (int month = first; month <= first + steps; ++month) {
        ranges += TwoRanges(FirstDay(month));
        MarkThreeDays(strip, FirstDay(month));
    }
    strip.setSelectedRanges(ranges);
    PaintUpdates(strip);

    PaintCount paints(strip);
    for (auto _ : state) {
        Click(strip, *arrow);
        PaintUpdates(strip);
    }
    paints.Check(state);
    FirstUnshownMonth = MonthShown(strip) + 1;
    if (MonthShown(strip) - first != steps)
        state.SkipWithError("a press on the next arrow did not step the month");
    Label(state, strip);
}

}  // namespace

// A fixed count of steps, so that the walk's length is known before it starts.
void RegisterMonthStepBenchmark(const std::string& suffix)
{
    benchmark::RegisterBenchmark(("DateStripMonthStep" + suffix).c_str(), DateStripMonthStep)
        ->Iterations(StepsPerRun)
        ->Unit(benchmark::kMicrosecond);
}
