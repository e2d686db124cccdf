// SPDX-License-Identifier: MIT
#include "DragAutoStep.h"

#include <QPointer>
#include <QTimerEvent>
#include <utility>

namespace calstrip {

// Turns the place where a drag is held into a way to step and a day to reach, and repeats the step
// on a timer. aim starts or stops the timer, and each timer event calls FStep until it answers
// false.
std::optional<Arrow> dragStepWay(const StripSegments& segments, QPoint point)
{
    if (segments.onPreviousArrow(point))
        return Arrow::Previous;
    if (segments.onNextArrow(point))
        return Arrow::Next;
    if (segments.model().BeforeFirstSlot(point.x()))
        return Arrow::Previous;
    if (segments.model().PastLastSlot(point.x()))
        return Arrow::Next;
    return std::nullopt;
}

std::chrono::sys_days dragDateAt(const StripSegments& segments, QPoint point)
{
    if (segments.onPreviousArrow(point))
        return segments.model().FirstDate();
    if (segments.onNextArrow(point))
        return segments.model().LastDate();
    return segments.model().NearestDate(point.x());
}

DragAutoStep::DragAutoStep(std::function<bool(Arrow)> step)
    : FStep(std::move(step))
{
}

void DragAutoStep::aim(std::optional<Arrow> way)
{
    if (way == FWay)
        return;
    FWay = way;
    if (way)
        FTimer.start(StepInterval, this);
    else
        FTimer.stop();
}

void DragAutoStep::stop()
{
    FTimer.stop();
    // Clearing the way lets a later aim the same way start the timer again.
    FWay.reset();
}

void DragAutoStep::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != FTimer.timerId() || !FWay) {
        QObject::timerEvent(event);
        return;
    }
    const QPointer<DragAutoStep> alive(this);
    // When FStep answers true no member is read afterwards, and otherwise alive is tested first.
    if (!FStep(*FWay) && alive)
        stop();
}

}  // namespace calstrip
