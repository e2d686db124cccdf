// SPDX-License-Identifier: MIT
#include "DragAutoStep.h"

#include <QPointer>
#include <QTimerEvent>
#include <utility>

namespace calstrip {

std::optional<Arrow> dragStepWay(const StripGeometry& geometry, QPoint point)
{
    if (geometry.onPreviousArrow(point))
        return Arrow::Previous;
    if (geometry.onNextArrow(point))
        return Arrow::Next;
    const int days = geometry.layout().MonthLength();
    if (days < 1)
        return std::nullopt;
    const QRect first = geometry.dayColumn(1);
    const QRect last = geometry.dayColumn(days);
    const bool beforeFirst = geometry.mirrored() ? point.x() > first.right() : point.x() < first.left();
    const bool pastLast = geometry.mirrored() ? point.x() < last.left() : point.x() > last.right();
    if (beforeFirst)
        return Arrow::Previous;
    if (pastLast)
        return Arrow::Next;
    return std::nullopt;
}

int dragDayAt(const StripGeometry& geometry, QPoint point)
{
    if (geometry.onPreviousArrow(point))
        return 1;
    if (geometry.onNextArrow(point))
        return geometry.layout().MonthLength();
    return geometry.nearestDay(point.x());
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
    FWay.reset();
}

void DragAutoStep::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != FTimer.timerId() || !FWay) {
        QObject::timerEvent(event);
        return;
    }
    const QPointer<DragAutoStep> alive(this);
    if (!FStep(*FWay) && alive)
        stop();
}

}  // namespace calstrip
