// SPDX-License-Identifier: MIT
#pragma once
// A drag held past the strip's first or last slot (of the first and the last month shown),
// or over an arrow, steps the month that way: after StepInterval, then every StepInterval, while the pointer stays
// there, until the drag ends or a bound stops it.

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <chrono>
#include <functional>
#include <optional>

#include "StripSegments.h"
#include "calstrip/model/Arrow.h"

namespace calstrip {

// Where a drag held at point steps the month: an arrow's way over it, forward past the last
// slot, back before the first (as shown, so mirrored in a right-to-left strip).
std::optional<Arrow> dragStepWay(const StripSegments& segments, QPoint point);
// The day a drag at point has got to: the first day of the first month over the previous
// arrow, the last of the last month over the next one, else the day of the slot column that
// holds point, the nearest one between and beyond the months.
std::chrono::sys_days dragDateAt(const StripSegments& segments, QPoint point);

class DragAutoStep : public QObject {
public:
    static constexpr int StepInterval = 500;  // ms, the pause before the first step and between steps

    // step steps the month the arrow's way and answers whether it can step that way again; it
    // may delete the strip, and this with it.
    explicit DragAutoStep(std::function<bool(Arrow)> step);

    // The way the held pointer asks to step, or none; the pause starts again only when the way
    // changes, so that moves along the strip's end do not hold the steps back.
    void aim(std::optional<Arrow> way);
    void stop();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<bool(Arrow)> FStep;
    std::optional<Arrow> FWay;
    QBasicTimer FTimer;
};

}  // namespace calstrip
