// SPDX-License-Identifier: MIT
#pragma once
// Where the pointer rests over the strip and whether Shift is held, from the hover events the
// strip gets (the arrows have it take them) and its Shift key presses and releases. A hide,
// a disabling or the pointer leaving forgets the point.

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QWidget;

namespace calstrip {

class DayHover : public QObject {
public:
    // changed gets the pointer's point (none when it is not over the strip) and Shift's state
    // after each change of either.
    DayHover(QWidget& strip, std::function<void(std::optional<QPoint>, bool)> changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set(std::optional<QPoint> point, bool shift);

    QWidget& FStrip;
    std::function<void(std::optional<QPoint>, bool)> FChanged;
    std::optional<QPoint> FPoint;
    bool FShift = false;
};

}  // namespace calstrip
