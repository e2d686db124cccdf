// SPDX-License-Identifier: MIT
// The widget against its floor and against what a user would pick instead. The floor is a
// widget that only copies one image of its size and pixel ratio at each paint; beside it
// calstrip::DateStrip and Qt's calendar widget, each a window of the same size showing July
// 1996 with two ranges, three marked days and greyed days. Measured: a repaint() with nothing
// changed (here), an arrow press to a month not shown before (MonthStepBenchmark.cpp), a drag
// grown by one day (DragMoveBenchmark.cpp), many ranges (ManyRangesBenchmarks.cpp) and 1,000
// widgets in a scroll area, each population in a process of its own
// (PopulationBenchmarks.cpp). The program runs at the device pixel ratio Qt gives its screen
// (QT_SCALE_FACTOR=2 for ratio 2); away from ratio 1 the names end in /ratio:N.

#include <QPainter>
#include <cmath>

#include "MeasuredWidgets.h"
#include "RunBenchmarks.h"

namespace {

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

void RegisterAll()
{
    const double ratio = qApp->devicePixelRatio();
    const std::string suffix = ratio == 1 ? "" : "/ratio:" + std::to_string(std::lround(ratio));
    RegisterRepaintBenchmarks(suffix);
    RegisterMonthStepBenchmark(suffix);
    RegisterDragMoveBenchmark(suffix);
    RegisterManyRangesBenchmarks(suffix);
    RegisterPopulationBenchmarks(suffix);
    RegisterDelegateBenchmark(suffix);
}

}  // namespace

void RegisterRepaintBenchmarks(const std::string& suffix)
{
    Register("ImageWidgetRepaint", ImageWidgetRepaint, suffix);
    Register("DateStripRepaint", DateStripRepaint, suffix);
    Register("QCalendarWidgetRepaint", QCalendarWidgetRepaint, suffix);
}

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv, RegisterAll); }
