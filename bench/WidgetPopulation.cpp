// SPDX-License-Identifier: MIT
// One population of widgets, alone in this process:
//   widget_population strips|calendars|none
// 1,000 strips (or QCalendarWidgets, or none) 800 pixels wide in a layout in a scroll area of
// 820 x 600, each on July 1996 with ranges of its own (the calendar: a selected day of its
// own), the three marks and the bounds inside the month; the scroll area shown, then each
// widget painted once with render() into one image. Prints
//   seconds S rss_kb R
// S the time from before the scroll area is made to the last widget painted, R the resident
// memory then, after the allocator has given back what it can.

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QScrollArea>
#include <QVBoxLayout>
#include <calstrip/DateStrip.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "QtWarnings.h"
#include "StripContent.h"

namespace {

constexpr int Population = 1000;
constexpr int RowWidth = 800;
const QDate Month(1996, 7, 1);

// What each row's own ranges are moved on by, so that no two neighbours show the same.
int Shift(int row) { return row % 7; }

std::unique_ptr<QWidget> MakeStrip(int row)
{
    auto strip = std::make_unique<calstrip::DateStrip>();
    BoundInsideMonth(*strip, Month);
    strip->setSelectedRanges(TwoRanges(Month, Shift(row)));
    MarkThreeDays(*strip, Month);
    return strip;
}

std::unique_ptr<QWidget> MakeCalendar(int row)
{
    auto calendar = std::make_unique<QCalendarWidget>();
    BoundInsideMonth(*calendar, Month);
    calendar->setSelectedDate(TwoRanges(Month, Shift(row)).first().first);
    MarkThreeDays(*calendar, Month);
    return calendar;
}

long ResidentKiB()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(DropQtWarnings);
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> (*make)(int) = nullptr;
    if (argc == 2 && std::strcmp(argv[1], "strips") == 0)
        make = MakeStrip;
    else if (argc == 2 && std::strcmp(argv[1], "calendars") == 0)
        make = MakeCalendar;
    else if (argc != 2 || std::strcmp(argv[1], "none") != 0) {
        std::fputs("usage: widget_population strips|calendars|none\n", stderr);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    QScrollArea area;
    area.resize(820, 600);
    auto* rows = new QWidget;
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> widgets;
    for (int row = 0; make && row < Population; ++row) {
        QWidget* widget = make(row).release();
        widget->setFixedWidth(RowWidth);
        layout->addWidget(widget);
        widgets.append(widget);
    }
    area.setWidget(rows);
    area.show();
    QApplication::processEvents();
    // Tall enough for either widget at its natural height.
    const qreal ratio = area.devicePixelRatioF();
    QImage image(QSize(RowWidth, 300) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (QWidget* widget : widgets)
        widget->render(&image);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

    malloc_trim(0);
    std::printf("seconds %.6f rss_kb %ld\n", seconds.count(), ResidentKiB());
    return 0;
}
