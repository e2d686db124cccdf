// SPDX-License-Identifier: MIT
// A drag grown by one day: a mouse move with the left button held from one day's middle onto
// the next day's, from sending the event to the update it asked for painted (the region it
// marked dirty). The drag starts on the first day that can be taken and grows to the last;
// there it is released and started again, untimed, and the strip's two ranges put back.

#include <QMap>

#include "MeasuredWidgets.h"

namespace {

// The middle of each day's slot, on the middle line of the strip, found through dateAt().
QMap<QDate, QPoint> DayMiddles(const calstrip::DateStrip& strip)
{
    const int y = strip.height() / 2;
    QMap<QDate, std::pair<int, int>> spans;
    for (int x = 0; x < strip.width(); ++x) {
        const QDate day = strip.dateAt(QPoint(x, y));
        if (!day.isValid())
            continue;
        auto span = spans.find(day);
        if (span == spans.end())
            spans.insert(day, {x, x});
        else
            span->second = x;
    }
    QMap<QDate, QPoint> middles;
    for (auto span = spans.cbegin(); span != spans.cend(); ++span)
        middles.insert(span.key(), QPoint((span->first + span->second) / 2, y));
    return middles;
}

void DateStripDragMove(benchmark::State& state)
{
    ShownStrip shown;
    calstrip::DateStrip& strip = shown.strip;
    const QMap<QDate, QPoint> middles = DayMiddles(strip);
    const QDate first = strip.minimumDate();
    const QDate last = strip.maximumDate();
    if (!middles.contains(first) || !middles.contains(last)) {
        state.SkipWithError("dateAt() finds no slot for a day that can be taken");
        return;
    }
    bool grewByDays = true;
    auto press = [&] {
        SendMouse(strip, QEvent::MouseButtonPress, middles[first], Qt::LeftButton);
        PaintUpdates(strip);
    };
    auto release = [&](QDate reached) {
        SendMouse(strip, QEvent::MouseButtonRelease, middles[reached], Qt::NoButton);
        grewByDays = grewByDays && strip.selectedRanges() == QList<calstrip::DateRange>{{first, reached}};
        strip.setSelectedRanges(TwoRanges(ShownMonth));
        PaintUpdates(strip);
    };

    press();
    QDate next = first.addDays(1);
    PaintCount paints(strip);
    benchmark::IterationCount untimedPaints = 0;
    for (auto _ : state) {
        if (next > last) {
            state.PauseTiming();
            const benchmark::IterationCount before = paints.Paints();
            release(last);
            press();
            next = first.addDays(1);
            untimedPaints += paints.Paints() - before;
            state.ResumeTiming();
        }
        SendMouse(strip, QEvent::MouseMove, middles[next], Qt::LeftButton);
        PaintUpdates(strip);
        next = next.addDays(1);
    }
    paints.Check(state, untimedPaints);
    release(next.addDays(-1));
    if (!grewByDays)
        state.SkipWithError("a drag did not select the days it was moved over");
    Label(state, strip);
}

}  // namespace

void RegisterDragMoveBenchmark(const std::string& suffix) { Register("DateStripDragMove", DateStripDragMove, suffix); }
