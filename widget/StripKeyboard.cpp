// SPDX-License-Identifier: MIT
// The strip's keys: Left and Right a day (mirrored right to left), Home and End the month's
// first and last day, PageUp and PageDown a month, with Shift a year. Shift with any of them
// extends a pending range from where it started; Space or Return commits it, Ctrl adding it
// in MultipleRanges mode. With nothing pending, Space selects the focus day (Ctrl adds it)
// and Return activates it, leaving the key to the window as a calendar does. Escape drops
// the pending range; Delete removes every range that holds the focus day. A move that a
// bound stops beeps.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <optional>

#include "DateStripPrivate.h"
#include "calstrip/model/DayMoves.h"

namespace calstrip {

namespace {

std::chrono::year_month_day toYmd(QDate date)
{
    using namespace std::chrono;
    return year(date.year()) / month(static_cast<unsigned>(date.month())) / day(static_cast<unsigned>(date.day()));
}

QDate toQDate(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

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
        const QDate from = focusDate();
        const std::optional<std::chrono::year_month_day> to
            = MoveDay(toYmd(from), *move, toYmd(minimum), toYmd(maximum));
        if (!to) {
            QApplication::beep();
            return KeyResult::Taken;
        }
        if (!shift || mode == DateStrip::NoSelection)
            keyAnchor.reset();
        else if (!keyAnchor)
            keyAnchor = from;
        focusOn(toQDate(*to));
        return KeyResult::Taken;
    }
    const bool adds = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!keyAnchor)
            return KeyResult::Activates;
        commitPendingRange(adds);
        return KeyResult::Taken;
    case Qt::Key_Space:
        commitPendingRange(adds);
        return KeyResult::Taken;
    case Qt::Key_Escape:
        if (!keyAnchor)
            return KeyResult::NotTaken;
        keyAnchor.reset();
        q->update();
        return KeyResult::Taken;
    case Qt::Key_Delete: {
        const QDate focus = focusDate();
        QList<DateRange> kept;
        for (const DateRange& range : ranges)
            if (!range.contains(focus))
                kept.append(range);
        assignRanges(kept);
        return KeyResult::Taken;
    }
    default:
        return KeyResult::NotTaken;
    }
}

// The pending range, or the focus day alone, clipped to the bounds: they may have moved
// since Shift began.
void DateStripPrivate::commitPendingRange(bool adds)
{
    const QDate focus = focusDate();
    const QDate start = std::clamp(keyAnchor.value_or(focus), minimum, maximum);
    keyAnchor.reset();
    q->update();
    commitRange(start < focus ? DateRange{start, focus} : DateRange{focus, start}, adds);
}

// The focus day first, so that it is in place when currentPageChanged tells of the month.
void DateStripPrivate::focusOn(QDate date)
{
    focusDay = date.day();
    q->update();
    showPage(date.year(), date.month());
}

DayMask DateStripPrivate::pendingKeyDays() const
{
    DayMask days;
    if (!keyAnchor)
        return days;
    const QDate focus = focusDate();
    const QDate first = std::max(std::min(*keyAnchor, focus), firstShown());
    const QDate last = std::min(std::max(*keyAnchor, focus), dayShown(daysShown()));
    if (first <= last)
        days.Add(static_cast<unsigned>(first.day()), static_cast<unsigned>(last.day()));
    return days;
}

void DateStripPrivate::toggle(QDate date)
{
    if (std::none_of(ranges.cbegin(), ranges.cend(), [&](const DateRange& range) { return range.contains(date); })) {
        assignRanges(mode == DateStrip::MultipleRanges ? ranges + QList<DateRange>{{date, date}}
                                                       : QList<DateRange>{{date, date}});
        return;
    }
    QList<DateRange> kept;
    for (const DateRange& range : ranges)
        if (!range.contains(date))
            kept.append(range);
    assignRanges(kept);
}

}  // namespace calstrip
