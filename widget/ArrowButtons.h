// SPDX-License-Identifier: MIT
#pragma once
// The strip's two arrows as buttons, with the feedback and repeat of a QToolButton with
// autoRepeat: an arrow is hovered while the pointer is over it, and pressed while the left
// button that went down on it is held with the pointer over it. A press steps once; held,
// the arrow steps again after 300 ms and then every 100 ms, pausing while the pointer is
// off it. A hide, a disabling or a modal window ends the press as a release does.

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "ModalBlockWatch.h"
#include "StripPicture.h"
#include "StripSegments.h"

class QWidget;

namespace calstrip {

class ArrowButtons : public QObject {
public:
    static constexpr int RepeatDelay = 300;  // ms, as QAbstractButton's autoRepeatDelay
    static constexpr int RepeatInterval = 100;  // ms, as its autoRepeatInterval

    // geometry gives the strip's layout as it is now; step steps the month the arrow's way,
    // false when the bound stops it.
    ArrowButtons(QWidget& strip, std::function<StripSegments()> geometry, std::function<bool(Arrow)> step);

    // A left press at point: true when it went down on an arrow, which has stepped then (or
    // stands at its bound).
    bool press(QPoint point);
    // The pointer at point with the left button held.
    void move(QPoint point);
    void release();

    // Hovered and pressed as the arrow is to be drawn; enabled is left for the caller.
    ArrowLook look(Arrow arrow) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    std::optional<Arrow> arrowAt(QPoint point, const StripSegments& geometry) const;
    void setHovered(std::optional<Arrow> arrow);
    // The pressed arrow goes down or up as the pointer comes over it or leaves it.
    void setDown(bool down);
    void updateArrow(std::optional<Arrow> arrow);

    QWidget& FStrip;
    std::function<StripSegments()> FGeometry;
    std::function<bool(Arrow)> FStep;
    ModalBlockWatch FWindowWatch;
    std::optional<Arrow> FHovered;
    std::optional<Arrow> FPressed;  // from the press to the release
    bool FDown = false;  // the pressed arrow is under the pointer
    QBasicTimer FRepeat;
};

}  // namespace calstrip
