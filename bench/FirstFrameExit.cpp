// SPDX-License-Identifier: MIT
// Preloaded into a Qt program by the start benchmarks (LD_PRELOAD): once the program's first
// window has been shown and painted, it writes the time of that moment (CLOCK_MONOTONIC, in
// nanoseconds, 8 bytes) to the file descriptor that FIRST_FRAME_FD names and ends the
// program at once. Without FIRST_FRAME_FD it does nothing.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void ReportAndExit(int fd)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::int64_t nanoseconds = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    bool written = write(fd, &nanoseconds, sizeof nanoseconds) == sizeof nanoseconds;
    std::_Exit(written ? 0 : 3);
}

// A window's first expose paints it and hands the frame to the window system before the
// expose event returns: what is posted then runs right after the first frame.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(int fd)
        : FFd(fd)
    {
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && object->isWindowType() && static_cast<QWindow*>(object)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [fd = FFd] { ReportAndExit(fd); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    int FFd;
};

void WatchForTheFirstFrame()
{
    const char* fd = std::getenv("FIRST_FRAME_FD");
    if (!fd || !*fd)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstFrameWatch(std::atoi(fd)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheFirstFrame)
