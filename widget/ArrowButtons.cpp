// SPDX-License-Identifier: MIT
#include "ArrowButtons.h"

#include <QEvent>
#include <QHoverEvent>
#include <QPointer>
#include <QTimerEvent>
#include <QWidget>
#include <utility>

namespace calstrip {

// Turns mouse presses and hover on the strip's arrows into month steps, repaints and a repeat
// timer. The owner passes on press, move and release, while hover, hide and disabling arrive
// through an event filter on the strip. FPressed names the held arrow, FDown says whether the
// pointer is over it, and setDown starts and stops the timer as FDown changes.
ArrowButtons::ArrowButtons(QWidget& strip, std::function<StripSegments()> geometry, std::function<bool(Arrow)> step)
    : FStrip(strip)
    , FGeometry(std::move(geometry))
    , FStep(std::move(step))
    , FWindowWatch([this] { release(); })
{
    FStrip.setAttribute(Qt::WA_Hover);
    FStrip.installEventFilter(this);
}

std::optional<Arrow> ArrowButtons::arrowAt(QPoint point, const StripSegments& geometry) const
{
    if (geometry.onPreviousArrow(point))
        return Arrow::Previous;
    if (geometry.onNextArrow(point))
        return Arrow::Next;
    return std::nullopt;
}

// The step may end in a slot that deletes the strip, and this with it.
bool ArrowButtons::press(QPoint point)
{
    const std::optional<Arrow> arrow = arrowAt(point, FGeometry());
    if (!arrow)
        return false;
    const QPointer<ArrowButtons> alive(this);
    // A step stopped at its bound still takes the press, but nothing is held and no repeat starts.
    if (!FStep(*arrow) || !alive)
        return true;
    FPressed = arrow;
    FWindowWatch.watch(FStrip.window());
    setDown(true);
    return true;
}

void ArrowButtons::move(QPoint point)
{
    // Sliding onto the other arrow counts as leaving: the comparison is with the pressed arrow,
    // not with any arrow.
    if (FPressed)
        setDown(arrowAt(point, FGeometry()) == FPressed);
}

void ArrowButtons::release()
{
    if (!FPressed)
        return;
    // setDown repaints the arrow FPressed names, so it must run before the reset.
    setDown(false);
    FWindowWatch.stop();
    FPressed.reset();
}

ArrowLook ArrowButtons::look(Arrow arrow) const
{
    ArrowLook look;
    look.hovered = FHovered == arrow;
    look.pressed = FDown && FPressed == arrow;
    return look;
}

bool ArrowButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &FStrip)
        return false;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        setHovered(arrowAt(static_cast<QHoverEvent*>(event)->position().toPoint(), FGeometry()));
        break;
    case QEvent::HoverLeave:
        setHovered(std::nullopt);
        break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
        release();
        setHovered(std::nullopt);
        break;
    default:
        break;
    }
    return false;
}

void ArrowButtons::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != FRepeat.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Restarting before the step replaces the 300 ms delay by 100 ms, and lets a release during
    // the step stop the timer.
    FRepeat.start(RepeatInterval, this);
    const QPointer<ArrowButtons> alive(this);
    if (!FStep(*FPressed) && alive)
        release();
}

void ArrowButtons::setHovered(std::optional<Arrow> arrow)
{
    if (arrow == FHovered)
        return;
    // The arrow being left is repainted too, so this runs before FHovered is overwritten.
    updateArrow(FHovered);
    FHovered = arrow;
    updateArrow(FHovered);
}

void ArrowButtons::setDown(bool down)
{
    if (down == FDown)
        return;
    FDown = down;
    if (down)
        FRepeat.start(RepeatDelay, this);
    else
        FRepeat.stop();
    updateArrow(FPressed);
}

void ArrowButtons::updateArrow(std::optional<Arrow> arrow)
{
    if (!arrow)
        return;
    const StripSegments geometry = FGeometry();
    FStrip.update(*arrow == Arrow::Previous ? geometry.previousArrow() : geometry.nextArrow());
}

}  // namespace calstrip
