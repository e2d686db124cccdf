// SPDX-License-Identifier: MIT
#pragma once
// What every measured strip and calendar shows besides its month, so that what is a strip's
// own is drawn in every measure.

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QTextCharFormat>
#include <calstrip/DateRange.h>

// Two ranges in the month that starts on first, the 3rd to the 5th and the 15th to the
// 19th, both moved on by shift days.
inline QList<calstrip::DateRange> TwoRanges(QDate first, int shift = 0)
{
    const QDate start = first.addDays(shift);
    return {{start.addDays(2), start.addDays(4)}, {start.addDays(14), start.addDays(18)}};
}

// Marks on the 8th (bold), the 22nd (red) and the 25th (bold and blue) of the month that
// starts on first.
template <typename Widget> void MarkThreeDays(Widget& widget, QDate first)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    QTextCharFormat boldBlue = bold;
    boldBlue.setForeground(QColor(Qt::blue));
    widget.setDateTextFormat(first.addDays(7), bold);
    widget.setDateTextFormat(first.addDays(21), red);
    widget.setDateTextFormat(first.addDays(24), boldBlue);
}

// Bounds inside the month that starts on first, so that its first two and last three days
// are greyed out. They stand for a rule of days that cannot be taken, which the widget does
// not offer yet: what the strip draws for such days is its own, as these are.
template <typename Widget> void BoundInsideMonth(Widget& widget, QDate first)
{
    widget.setDateRange(first.addDays(2), first.addDays(first.daysInMonth() - 4));
}
