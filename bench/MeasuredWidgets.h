// SPDX-License-Identifier: MIT
#pragma once
// The strip and the calendar shown as windows of one size on July 1996, and the checks and
// events the widget benchmarks share. They use only the widget's public API and Qt, so that
// the measures hold for any implementation of the widget.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <calstrip/DateStrip.h>
#include <string>

#include "StripContent.h"

// The calendar's smallest size at no less than the strip's width; both widgets get it.
inline QSize CommonSize()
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

inline void Label(benchmark::State& state, const QWidget& widget)
{
    state.SetLabel(std::to_string(widget.width()) + "x" + std::to_string(widget.height()) + " at ratio "
                   + std::to_string(widget.devicePixelRatioF()));
}

inline const QDate ShownMonth(1996, 7, 1);

// The strip on July 1996 with its ranges, marks and bounds.
struct ShownStrip {
    ShownStrip()
    {
        BoundInsideMonth(strip, ShownMonth);
        strip.setSelectedRanges(TwoRanges(ShownMonth));
        MarkThreeDays(strip, ShownMonth);
        Show(strip);
    }
    calstrip::DateStrip strip;
};

// The calendar on the same month with the same marks and bounds, the first range's first
// day selected.
struct ShownCalendar {
    ShownCalendar()
    {
        BoundInsideMonth(calendar, ShownMonth);
        calendar.setSelectedDate(TwoRanges(ShownMonth).first().first);
        MarkThreeDays(calendar, ShownMonth);
        Show(calendar);
    }
    QCalendarWidget calendar;
};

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
    benchmark::IterationCount Paints() const { return FPaints; }
    // untimed: the paints of the loop's untimed parts, which do not count.
    void Check(benchmark::State& state, benchmark::IterationCount untimed = 0) const
    {
        if (FPaints - untimed < state.iterations())
            state.SkipWithError("a measured step sent no paint event");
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

// A left-button mouse event at point, as the window system delivers it.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPointF point, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

inline void Click(QWidget& widget, QPointF point)
{
    SendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, point, Qt::NoButton);
}

// What Qt has posted, sent, the update requests painted among it: what the event loop does
// next after an event that changed what a widget shows. All of it, as the loop sends it: Qt
// drops the sent events from its queue only then, and a queue that only grows would make
// each step slower than the one before.
inline void PaintUpdates(QWidget&) { QCoreApplication::sendPostedEvents(); }

inline void Register(const char* name, void (*benchmark)(benchmark::State&), const std::string& suffix)
{
    benchmark::RegisterBenchmark((name + suffix).c_str(), benchmark)->Unit(benchmark::kMicrosecond);
}

// Each file of the widget's benchmarks registers its own; the names end in suffix.
void RegisterRepaintBenchmarks(const std::string& suffix);
void RegisterMonthStepBenchmark(const std::string& suffix);
void RegisterDragMoveBenchmark(const std::string& suffix);
void RegisterManyRangesBenchmarks(const std::string& suffix);
void RegisterPopulationBenchmarks(const std::string& suffix);
void RegisterDelegateBenchmark(const std::string& suffix);
