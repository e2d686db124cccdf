// What the strip is measured against: Qt's calendar widget rendering the same month, glibc's
// date parsing and formatting, and a plain fill of a surface of the strip's size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int StripWidth = 624;
constexpr int StripHeight = 70;

// The calendar at the smallest size Qt allows it, but no smaller than the strip.
void QCalendarWidgetRender(benchmark::State& state)
{
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(1996, 7, 3));
    calendar.setCurrentPage(1996, 7);
    calendar.setAttribute(Qt::WA_DontShowOnScreen);
    QSize size = calendar.minimumSizeHint().expandedTo(calendar.minimumSize());
    calendar.resize(size.expandedTo(QSize(StripWidth, StripHeight)));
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

void MemsetSurface(benchmark::State& state)
{
    std::vector<std::uint32_t> surface(StripWidth * StripHeight);
    int value = 0;
    for (auto _ : state) {
        std::memset(surface.data(), value++ & 0xFF, surface.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemsetSurface)->Unit(benchmark::kMicrosecond);

void StrptimeTimegm(benchmark::State& state)
{
    const char* text = "7/15/1996";
    benchmark::DoNotOptimize(text);
    for (auto _ : state) {
        std::tm parts{};
        if (!strptime(text, "%m/%d/%Y", &parts)) {
            state.SkipWithError("strptime failed");
            break;
        }
        benchmark::DoNotOptimize(timegm(&parts));
    }
}
BENCHMARK(StrptimeTimegm);

// The same text as the short date format "m/d/yy" gives: "7/15/96".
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

// The offscreen platform warns about window features it lacks; that is noise in the tables.
void DropWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + '\n'), stderr);
}

}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(DropWarnings);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
