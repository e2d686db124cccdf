// SPDX-License-Identifier: MIT
// What a user would pick instead of the strip: Qt's calendar widget showing the same month,
// rendered into an image.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QImage>

#include <string>

namespace {

// At the smallest size Qt allows the calendar, but no smaller than the strip's 624 x 70.
void QCalendarWidgetRender(benchmark::State& state)
{
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(1996, 7, 3));
    calendar.setCurrentPage(1996, 7);
    calendar.setAttribute(Qt::WA_DontShowOnScreen);
    QSize size = calendar.minimumSizeHint().expandedTo(calendar.minimumSize());
    calendar.resize(size.expandedTo(QSize(624, 70)));
    calendar.show();
    QApplication::processEvents();

    QImage image(calendar.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        calendar.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(calendar.width()) + "x" + std::to_string(calendar.height()));
}
BENCHMARK(QCalendarWidgetRender)->Unit(benchmark::kMicrosecond);

}  // namespace
