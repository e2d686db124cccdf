// SPDX-License-Identifier: MIT
// The widget against what a user would pick instead: calstrip::DateStrip and Qt's calendar
// widget, each a window of the same size showing July 1996, painted through
// QWidget::repaint(), and a month step on each (the strip's arrow pressed, the calendar's
// showNextMonth(), then the repaint), with the least any widget that paints its pixels pays
// for a repaint beside them. The program runs at the device pixel ratio Qt gives
// its screen (QT_SCALE_FACTOR=2 for ratio 2); away from ratio 1 the names end in /ratio:N.
// Then the strip with many ranges: 100,000 added one by one, a new list of them taken and
// shown, and isSelected over a month, the last two at 10,000 and 100,000 ranges.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <calstrip/DateStrip.h>
#include <cmath>
#include <random>
#include <string>

#include "RunBenchmarks.h"

namespace {

// The calendar's smallest size at no less than the strip's width; both widgets get it.
QSize CommonSize()
{
    QCalendarWidget calendar;
    return calendar.minimumSizeHint().expandedTo(QSize(624, 70));
}

template <typename Widget> void Show(Widget& widget)
{
    widget.resize(CommonSize());
    widget.show();
    QApplication::processEvents();
    widget.repaint();
}

void Label(benchmark::State& state, const QWidget& widget)
{
    state.SetLabel(std::to_string(widget.width()) + "x" + std::to_string(widget.height()) + " at ratio "
                   + std::to_string(widget.devicePixelRatioF()));
}

// The paint events a widget and its children receive, which a measured loop must have
// sent at least once each time round.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget)
    {
        widget.installEventFilter(this);
        for (QWidget* child : widget.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    void Check(benchmark::State& state) const
    {
        if (FPaints < state.iterations())
            state.SkipWithError("a repaint sent no paint event");
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        FPaints += event->type() == QEvent::Paint;
        return false;
    }

private:
    benchmark::IterationCount FPaints = 0;
};

struct ShownStrip {
    ShownStrip()
    {
        strip.setCurrentPage(1996, 7);
        strip.setSelectedRanges({{QDate(1996, 7, 3), QDate(1996, 7, 5)}, {QDate(1996, 7, 15), QDate(1996, 7, 19)}});
        Show(strip);
    }
    calstrip::DateStrip strip;
};

struct ShownCalendar {
    ShownCalendar()
    {
        calendar.setSelectedDate(QDate(1996, 7, 3));
        calendar.setCurrentPage(1996, 7);
        Show(calendar);
    }
    QCalendarWidget calendar;
};

void DateStripRepaint(benchmark::State& state)
{
    ShownStrip shown;
    PaintCount paints(shown.strip);
    for (auto _ : state)
        shown.strip.repaint();
    paints.Check(state);
    Label(state, shown.strip);
}

// The calendar is a frame around child widgets (its navigation bar and the view of the
// month) that cover it whole, so that its own repaint() paints nothing: the repaint of what
// it shows is each child marked for an update, then the calendar's repaint().
void QCalendarWidgetRepaint(benchmark::State& state)
{
    ShownCalendar shown;
    const QList<QWidget*> children = shown.calendar.findChildren<QWidget*>();
    PaintCount paints(shown.calendar);
    for (auto _ : state) {
        for (QWidget* child : children)
            child->update();
        shown.calendar.repaint();
    }
    paints.Check(state);
    Label(state, shown.calendar);
}

// The least a widget that paints all its pixels pays for a repaint: one image of its own
// size and pixel ratio, drawn as it is, through the same QWidget::repaint().
class ImageWidget : public QWidget {
public:
    ImageWidget() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const QSize size(qRound(width() * ratio), qRound(height() * ratio));
        if (FImage.size() != size) {
            FImage = QImage(size, QImage::Format_RGB32);
            FImage.setDevicePixelRatio(ratio);
            FImage.fill(palette().window().color());
        }
        QPainter painter(this);
        painter.drawImage(0, 0, FImage);
    }

private:
    QImage FImage;
};

void ImageWidgetRepaint(benchmark::State& state)
{
    ImageWidget widget;
    Show(widget);
    PaintCount paints(widget);
    for (auto _ : state)
        widget.repaint();
    paints.Check(state);
    Label(state, widget);
}

// A left-button press and release in the middle of one of the strip's arrows: 16 pixels
// square, 6 from the left edge and 4 from the right, centred in the caption band.
void Click(calstrip::DateStrip& strip, bool next)
{
    const int top = std::max(4, (strip.height() / 3 - 16) / 2);
    const QPointF point(next ? strip.width() - 12 : 14, top + 8);
    QMouseEvent press(QEvent::MouseButtonPress, point, strip.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, strip.mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&strip, &press);
    QCoreApplication::sendEvent(&strip, &release);
}

// Forth and back between July and August, so that every step shows another month.
void DateStripMonthStep(benchmark::State& state)
{
    ShownStrip shown;
    bool next = true;
    PaintCount paints(shown.strip);
    for (auto _ : state) {
        Click(shown.strip, next);
        shown.strip.repaint();
        next = !next;
    }
    paints.Check(state);
    if (shown.strip.monthShown() != (next ? 7 : 8))
        state.SkipWithError("a press on an arrow did not step the month");
    Label(state, shown.strip);
}

void QCalendarWidgetMonthStep(benchmark::State& state)
{
    ShownCalendar shown;
    bool next = true;
    const QList<QWidget*> children = shown.calendar.findChildren<QWidget*>();
    PaintCount paints(shown.calendar);
    for (auto _ : state) {
        if (next)
            shown.calendar.showNextMonth();
        else
            shown.calendar.showPreviousMonth();
        for (QWidget* child : children)
            child->update();
        shown.calendar.repaint();
        next = !next;
    }
    paints.Check(state);
    if (shown.calendar.monthShown() != (next ? 7 : 8))
        state.SkipWithError("the calendar did not step the month");
    Label(state, shown.calendar);
}

constexpr int ManyRanges = 100000;

// count ranges of two days each, a free day between each and the next, from 1200-01-01 on,
// in an order shuffled once.
QList<calstrip::DateRange> SpreadRanges(int count)
{
    QList<calstrip::DateRange> ranges;
    const QDate start(1200, 1, 1);
    for (int i = 0; i < count; ++i)
        ranges.append({start.addDays(3 * i), start.addDays(3 * i + 1)});
    std::shuffle(ranges.begin(), ranges.end(), std::mt19937(7));
    return ranges;
}

// 100,000 ranges added one by one to a shown strip, then the repaint that shows them.
void DateStripAddRange100000(benchmark::State& state)
{
    ShownStrip shown;
    const QList<calstrip::DateRange> ranges = SpreadRanges(ManyRanges);
    for (auto _ : state) {
        state.PauseTiming();
        shown.strip.clearSelection();
        shown.strip.repaint();
        state.ResumeTiming();
        for (const calstrip::DateRange& range : ranges)
            shown.strip.addRange(range);
        shown.strip.repaint();
    }
    if (shown.strip.selectedRanges().size() != ManyRanges)
        state.SkipWithError("the strip did not keep every range");
}

// A strip holding state.range(0) ranges outside the month on show takes a new list of as
// many (one of them in the month) and repaints, and back: each time round the ranges change.
void DateStripSetRangesAndRepaint(benchmark::State& state)
{
    ShownStrip shown;
    const auto count = static_cast<int>(state.range(0));
    QList<calstrip::DateRange> ranges[2] = {SpreadRanges(count), SpreadRanges(count)};
    ranges[1].last() = {QDate(1996, 7, 10), QDate(1996, 7, 12)};
    shown.strip.setSelectedRanges(ranges[1]);
    shown.strip.repaint();
    PaintCount paints(shown.strip);
    std::size_t next = 0;
    for (auto _ : state) {
        shown.strip.setSelectedRanges(ranges[next]);
        shown.strip.repaint();
        next = 1 - next;
    }
    paints.Check(state);
}

// isSelected for every day of the month on show, with state.range(0) ranges outside it.
void DateStripIsSelectedMonth(benchmark::State& state)
{
    ShownStrip shown;
    shown.strip.setSelectedRanges(SpreadRanges(static_cast<int>(state.range(0))));
    const QDate first(1996, 7, 1);
    for (auto _ : state) {
        int selected = 0;
        for (int day = 0; day < 31; ++day)
            selected += shown.strip.isSelected(first.addDays(day));
        benchmark::DoNotOptimize(selected);
    }
}

void Register(const char* name, void (*benchmark)(benchmark::State&), const std::string& suffix)
{
    benchmark::RegisterBenchmark((name + suffix).c_str(), benchmark)->Unit(benchmark::kMicrosecond);
}

// At a tenth of the many ranges and at all of them, so that their times show how the cost
// grows with the ranges.
void RegisterAtTwoCounts(const char* name, void (*benchmark)(benchmark::State&), const std::string& suffix)
{
    benchmark::RegisterBenchmark((name + suffix).c_str(), benchmark)
        ->Arg(ManyRanges / 10)
        ->Arg(ManyRanges)
        ->Unit(benchmark::kMicrosecond);
}

void RegisterAll()
{
    const double ratio = qApp->devicePixelRatio();
    const std::string suffix = ratio == 1 ? "" : "/ratio:" + std::to_string(std::lround(ratio));
    Register("DateStripRepaint", DateStripRepaint, suffix);
    Register("QCalendarWidgetRepaint", QCalendarWidgetRepaint, suffix);
    Register("ImageWidgetRepaint", ImageWidgetRepaint, suffix);
    Register("DateStripMonthStep", DateStripMonthStep, suffix);
    Register("QCalendarWidgetMonthStep", QCalendarWidgetMonthStep, suffix);
    Register("DateStripAddRange100000", DateStripAddRange100000, suffix);
    RegisterAtTwoCounts("DateStripSetRangesAndRepaint", DateStripSetRangesAndRepaint, suffix);
    RegisterAtTwoCounts("DateStripIsSelectedMonth", DateStripIsSelectedMonth, suffix);
}

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv, RegisterAll); }
