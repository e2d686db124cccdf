// SPDX-License-Identifier: MIT
// The strip's keys: Left and Right a day (mirrored right to left), Home and End the month's
// first and last day, PageUp and PageDown a month, with Shift a year. Shift with any of them
// extends a pending range from where it started; Space or Return commits it, Ctrl adding it
// in MultipleRanges mode. With nothing pending, Space selects the focus day (Ctrl adds it)
// and Return activates it, leaving the key to the window as a calendar does. Escape drops
// the pending range; Delete removes the run of selected days that holds the focus day. A
// move that a bound stops beeps.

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
    const bool shift = modifiers & Qt::ShiftModifier;
    if (const std::optional<DayMove> move = moveOf(key, shift, q->layoutDirection() == Qt::RightToLeft)) {
        const StateChanges changes = state.MoveFocus(*move, shift);
        if (changes.Refused)
            QApplication::beep();
        apply(changes);
        return KeyResult::Taken;
    }
    const bool adds = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!state.Pending())
            return KeyResult::Activates;
        apply(state.CommitPending(adds));
        return KeyResult::Taken;
    case Qt::Key_Space:
        apply(state.CommitOrSelectFocus(adds));
        return KeyResult::Taken;
    case Qt::Key_Escape:
        if (!state.Pending())
            return KeyResult::NotTaken;
        apply(state.CancelPending());
        return KeyResult::Taken;
    case Qt::Key_Delete:
        apply(state.RemoveRunAt(state.Focus()));
        return KeyResult::Taken;
    default:
        return KeyResult::NotTaken;
    }
}

}  // namespace calstrip
