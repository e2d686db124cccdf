// SPDX-License-Identifier: MIT
#include "ModalBlockWatch.h"

#include <QEvent>
#include <utility>

namespace calstrip {

// Runs a callback when the watched window gets WindowBlocked, through an event filter that watch()
// installs and stop() removes.
ModalBlockWatch::ModalBlockWatch(std::function<void()> blocked)
    : FBlocked(std::move(blocked))
{
}

ModalBlockWatch::~ModalBlockWatch() { stop(); }

void ModalBlockWatch::watch(QWidget* window)
{
    stop();
    FWindow = window;
    if (FWindow)
        FWindow->installEventFilter(this);
}

void ModalBlockWatch::stop()
{
    if (FWindow)
        FWindow->removeEventFilter(this);
    // With no window held, a second stop(), as from the destructor, does nothing.
    FWindow = nullptr;
}

bool ModalBlockWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWindow && event->type() == QEvent::WindowBlocked)
        FBlocked();
    // The window still handles the event itself.
    return false;
}

}  // namespace calstrip
