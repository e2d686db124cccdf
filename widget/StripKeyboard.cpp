// SPDX-License-Identifier: MIT
// The strip's keys: Left and Right a day (mirrored right to left), Home and End the month's
// first and last day, PageUp and PageDown a month, with Shift a year. Shift with any of them
// extends a pending range from where it started; Space or Return commits it, Ctrl adding it
// in MultipleRanges mode. With nothing pending, Space selects the focus day (Ctrl+Space
// toggles it) and Return activates it, leaving the key to the window as a calendar does.
// Escape drops the pending range, a mouse drag's too; Delete removes the run of selected
// days that holds the focus day. A move that a bound stops beeps.

#include <QApplication>
#include <optional>

#include "DateStripPrivate.h"
#include "calstrip/model/DayMoves.h"

namespace calstrip {

namespace {

std::optional<DayMove> moveOf(int key, bool shift, bool rightToLeft)
{
    switch (key) {
    case Qt::Key_Left:
        return rightToLeft ? DayMove::NextDay : DayMove::PreviousDay;
    case Qt::Key_Right:
        return rightToLeft ? DayMove::PreviousDay : DayMove::NextDay;
    case Qt::Key_Home:
        return DayMove::FirstDay;
    case Qt::Key_End:
        return DayMove::LastDay;
    case Qt::Key_PageUp:
        return shift ? DayMove::PreviousYear : DayMove::PreviousMonth;
    case Qt::Key_PageDown:
        return shift ? DayMove::NextYear : DayMove::NextMonth;
    default:
        return std::nullopt;
    }
}

}  // namespace

DateStripPrivate::KeyResult DateStripPrivate::keyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // Someone working the strip by keys must see the focus day: the window is marked as Qt
    // marks it when Tab moves the focus, and the styles that hide focus rects from mouse
    // users show them from then on.
    const auto taken = [this](const StateChanges& changes) {
        q->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        apply(changes);
        return KeyResult::Taken;
    };
    const bool shift = modifiers & Qt::ShiftModifier;
    if (const std::optional<DayMove> move = moveOf(key, shift, q->layoutDirection() == Qt::RightToLeft)) {
        const StateChanges changes = state.MoveFocus(*move, shift);
        if (changes.Refused)
            QApplication::beep();
        return taken(changes);
    }
    const bool adds = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!state.Pending())
            return KeyResult::Activates;
        return taken(state.CommitPending(adds));
    case Qt::Key_Space:
        if (adds && !state.Pending())
            return taken(state.ToggleFocus());
        return taken(state.CommitOrSelectFocus(adds));
    case Qt::Key_Escape:
        if (!state.Pending())
            return KeyResult::NotTaken;
        pressedDay.reset();  // a drag dropped makes no click at its release
        return taken(state.CancelPending());
    case Qt::Key_Delete:
        return taken(state.RemoveRunAt(state.Focus()));
    default:
        return KeyResult::NotTaken;
    }
}

}  // namespace calstrip
