// SPDX-License-Identifier: MIT
#include "DayHover.h"

#include <QEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace calstrip {

// Follows the strip's events through an event filter and reports the pointer's point and Shift.
// The constructor turns on WA_Hover, without which Qt sends no hover events. The cases handled end
// in set, which drops repeats. The filter returns false throughout, so the strip still gets its
// events.
DayHover::DayHover(QWidget& strip, std::function<void(std::optional<QPoint>, bool)> changed)
    : FStrip(strip)
    , FChanged(std::move(changed))
{
    FStrip.setAttribute(Qt::WA_Hover);
    FStrip.installEventFilter(this);
}

bool DayHover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &FStrip)
        return false;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const auto* hover = static_cast<QHoverEvent*>(event);
        set(hover->position().toPoint(), hover->modifiers() & Qt::ShiftModifier);
        break;
    }
    case QEvent::HoverLeave:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        set(std::nullopt, false);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Shift can change while the pointer rests, so the last point is sent again with the new
        // state.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            set(FPoint, event->type() == QEvent::KeyPress);
        break;
    default:
        break;
    }
    return false;
}

void DayHover::set(std::optional<QPoint> point, bool shift)
{
    if (point == FPoint && shift == FShift)
        return;
    FPoint = point;
    FShift = shift;
    FChanged(point, shift);
}

}  // namespace calstrip
