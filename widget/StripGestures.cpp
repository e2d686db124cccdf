// SPDX-License-Identifier: MIT
// The strip's gestures past the month on show, a drag held at the strip's end stepping the
// month and a Shift press extending from the anchor, and the hover: the day under the
// pointer lit, and with Shift the range a click would make shown as pending.

#include <QHoverEvent>
#include <QKeyEvent>

#include "DateStripPrivate.h"
#include "StripPainter.h"

namespace calstrip {

void DateStripPrivate::pressExtending(QPoint point, bool ctrl)
{
    const std::optional<std::chrono::sys_days> day = segments().dateAt(point);
    if (!day || !state.WithinBounds(*day))
        return;
    pressedDay = *day;
    if (!apply(state.SetFocus(*pressedDay)))
        return;
    apply(state.StartExtendingDrag(*pressedDay, ctrl));
    if (state.Dragging())
        dragWindowWatch.watch(q->window());
}

bool DateStripPrivate::stepDrag(Arrow way)
{
    if (!apply(state.StepDrag(way)))
        return false;
    return way == Arrow::Next ? state.CanShowNext() : state.CanShowPrevious();
}

void DateStripPrivate::aimDragStep(const StripSegments& shape, QPoint point)
{
    std::optional<Arrow> way = dragStepWay(shape, point);
    if (way && !(*way == Arrow::Next ? state.CanShowNext() : state.CanShowPrevious()))
        way.reset();
    dragAutoStep.aim(way);
}

DateStripPrivate::HoverLook DateStripPrivate::hoverLook(const StripSegments& shape) const
{
    HoverLook look;
    if (!hoverPoint || !q->isEnabled() || state.Dragging())
        return look;
    const std::optional<std::chrono::sys_days> day = shape.dateAt(*hoverPoint);
    if (!day || !state.WithinBounds(*day))
        return look;
    if (!state.Pending())
        look.day = *day;
    if (hoverShift && state.Mode() != SelectionMode::None)
        look.preview = state.ExtensionTo(*day);
    return look;
}

void DateStripPrivate::showHover(StripPicture& picture, std::chrono::year_month month, const HoverLook& look) const
{
    if (look.day) {
        const std::chrono::year_month_day day{*look.day};
        if (day.year() / day.month() == month)
            picture.hoveredDay = static_cast<int>(static_cast<unsigned>(day.day()));
    }
    if (look.preview)
        picture.pending = state.HeldDaysIn(*look.preview, month);
}

void DateStripPrivate::takeHover(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const auto& move = static_cast<const QHoverEvent&>(event);
        hover(move.position().toPoint(), move.modifiers() & Qt::ShiftModifier);
        break;
    }
    case QEvent::HoverLeave:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        hover(std::nullopt, false);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<const QKeyEvent&>(event).key() == Qt::Key_Shift)
            hover(hoverPoint, event.type() == QEvent::KeyPress);
        break;
    default:
        break;
    }
}

// Only the boxes of the days lit before and after, and the band over the preview's change,
// are drawn again. During a drag or while the strip is disabled the hover shows nothing, and
// what ends either draws the whole strip again.
void DateStripPrivate::hover(std::optional<QPoint> point, bool shift)
{
    if (point == hoverPoint && shift == hoverShift)
        return;
    const bool shows = !state.Dragging() && q->isEnabled();
    const std::optional<StripSegments> shape = shows ? std::optional(segments()) : std::nullopt;
    const HoverLook before = shape ? hoverLook(*shape) : HoverLook{};
    hoverPoint = point;
    hoverShift = shift;
    if (!shape)
        return;
    const HoverLook after = hoverLook(*shape);
    if (before.day != after.day) {
        for (const std::optional<std::chrono::sys_days> day : {before.day, after.day}) {
            if (!day)
                continue;
            const std::chrono::year_month_day date{*day};
            if (const std::optional<int> segment = shape->segmentOf(date.year() / date.month()))
                q->update(shape->inStrip(
                    *segment,
                    hoverBox(shape->geometry(*segment), static_cast<int>(static_cast<unsigned>(date.day())))));
        }
    }
    if (before.preview == after.preview)
        return;
    updatePendingChange(*shape, pendingShown(*shape, before.preview), pendingShown(*shape, after.preview));
}

}  // namespace calstrip
