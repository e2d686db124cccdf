// SPDX-License-Identifier: MIT
#pragma once
// What stands behind DateStrip: the strip's state (calstrip/model/StripState: the month on
// show, the bounds, the selection, the pending range, the focus and the mode, with every
// rule of changing them), the marks and colours, and what the look keeps between paints.
// The public class translates its calls and events into the state's operations; apply()
// repaints and emits the signals of what an operation changed.

#include <QDate>
#include <QMap>
#include <QTextCharFormat>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "ArrowButtons.h"
#include "DateConversion.h"
#include "DragAutoStep.h"
#include "ModalBlockWatch.h"
#include "StripColors.h"
#include "StripGeometry.h"
#include "StripPicture.h"
#include "StripSegments.h"
#include "calstrip/model/StripLayout.h"
#include "calstrip/model/StripState.h"
#include <calstrip/DateStrip.h>

namespace calstrip {

// Qt's days of the week (Monday 1 to Sunday 7) and the model's.
inline std::chrono::weekday toWeekday(Qt::DayOfWeek day) { return std::chrono::weekday{static_cast<unsigned>(day)}; }
inline Qt::DayOfWeek toDayOfWeek(std::chrono::weekday day) { return static_cast<Qt::DayOfWeek>(day.iso_encoding()); }

class DateStripPrivate {
public:
    static DateStripPrivate* get(DateStrip* strip) { return strip->d.get(); }

    using enum ColorRole;

    explicit DateStripPrivate(DateStrip* owner);

    QDate focusDate() const { return toQDate(state.Focus()); }

    // Repaints for what an operation on the state changed and emits its signals, each once
    // the whole change is done: the bounds', currentPageChanged, selectionModeChanged, the
    // range lengths', the unit's, the week's and monthsShownChanged, then selectionChanged. A
    // slot may delete the strip: false then, and nothing more is sent.
    bool apply(const StateChanges& changes);

    // The week starts on the locale's first day unless it was set.
    void followLocaleWeekStart();

    void setColor(ColorRole role, const QColor& color);
    QColor color(ColorRole role) const;

    // The months shown laid out at the strip's size, as the model has them and in Qt's types.
    StripSegments segments() const;
    // What a paint shows of each month, in the segments' order.
    std::vector<StripPicture> pictures(const StripSegments& shape) const;
    // A month and year in the widget's locale; the month on show's.
    QString caption(std::chrono::year_month month) const;
    QString caption() const { return caption(state.Page()); }

    // The mouse: a left press on a day moves the focus there (held to the bounds) and starts
    // a drag where the mode allows one, removing or adding as Ctrl at the press (ctrl) and
    // the day decide; the drag follows the pointer, and the release commits it (Ctrl at
    // the release adds) and emits clicked when it came on the pressed day within the bounds.
    // endDrag drops a drag uncommitted.
    void press(QPoint point, bool ctrl);
    void follow(QPoint point);
    void release(QPoint point, bool ctrl);
    void endDrag();

    // Gestures past the month on show and the hover (StripGestures.cpp). A left press with
    // Shift: a drag from the extension anchor to the pressed day, in any month.
    void pressExtending(QPoint point, bool ctrl);
    // The day under the pointer, lit while nothing is pending, and with Shift the range a
    // Shift+click there makes, shown as pending; none while a drag is under way.
    struct HoverLook {
        std::optional<std::chrono::sys_days> day;
        std::optional<DayRange> preview;
    };
    HoverLook hoverLook(const StripSegments& shape) const;
    // What the picture of month shows of the hover.
    void showHover(StripPicture& picture, std::chrono::year_month month, const HoverLook& look) const;
    // Follows the pointer and Shift from the strip's events: its hover events (the arrows have
    // it take them) and Shift's presses and releases; a hide or a disabling forgets the point.
    void takeHover(const QEvent& event);

    // The keyboard (StripKeyboard.cpp): the keys of the key table.
    enum class KeyResult { Taken, NotTaken, Activates };
    // Activates: Return or Enter with no pending range, which names the focus day in
    // activated and leaves the key to the window (a dialog's default button).
    KeyResult keyPress(int key, Qt::KeyboardModifiers modifiers);

    DateStrip* q;
    StripState state;
    QMap<QDate, QTextCharFormat> formats;
    std::array<QColor, ColorRoleCount> colors;  // an invalid colour is unset
    DateStrip::ColorScheme scheme = DateStrip::PaletteColors;
    bool weekStartSet = false;  // else the week starts on the locale's first day
    int wheelAngle = 0;  // eighths of a degree not yet turned into a step
    ArrowButtons arrows;

private:
    // The arrow's step, false at its bound. A slot may delete the strip: nothing is read
    // after the step.
    bool step(Arrow arrow);
    // A drag held past the strip's end: a step of the month that way, and whether another can
    // follow. A slot may delete the strip: nothing is read after the step then.
    bool stepDrag(Arrow way);
    // Aims the auto-step at where a drag is held, where a step that way can be taken.
    void aimDragStep(const StripSegments& shape, QPoint point);
    void hover(std::optional<QPoint> point, bool shift);
    // The days shown as pending in each month shown: the pending range's, or those of range.
    std::vector<DayMask> pendingShown(const StripSegments& shape, std::optional<DayRange> range = std::nullopt) const;
    // Repaints the selection band over the days that a change of the pending days changed.
    void updatePendingChange(const StripSegments& shape, const std::vector<DayMask>& before,
                             const std::vector<DayMask>& after);

    // The day a left press landed on while its button is held, so that its release on the
    // same day is a click in every mode, even where no drag starts.
    std::optional<std::chrono::sys_days> pressedDay;
    ModalBlockWatch dragWindowWatch;  // the drag's window, whose blocking ends the drag
    DragAutoStep dragAutoStep;
    std::optional<QPoint> hoverPoint;  // the pointer over the strip, from its hover events
    bool hoverShift = false;
};

}  // namespace calstrip
