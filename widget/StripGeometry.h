// SPDX-License-Identifier: MIT
#pragma once
// Where each part of the strip lies in a widget of a given size, in logical pixels: the
// caption band with its two arrow buttons, one slot per day of the month spread over the
// width inside the frame, and the day and selection bands below. Every box is as shown: a
// mirrored (right to left) strip has its days running from the right and its arrows
// swapped, and points are taken as shown too.

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "calstrip/model/StripLayout.h"

namespace calstrip {

class StripGeometry {
public:
    StripGeometry(QSize size, int dayCount, bool mirrored, int arrowSide);

    // The side of the arrow buttons in a font: it grows with the font, and is at least 16.
    static int arrowSide(const QFontMetrics& metrics);
    // The size that shows a 31-day month with every label in the font, and the smallest
    // that still shows every day number.
    static QSize sizeHint(const QFontMetrics& metrics);
    static QSize minimumSizeHint(const QFontMetrics& metrics);

    int width() const { return FLayout.Width(); }
    int height() const { return FLayout.Height(); }
    bool mirrored() const { return FLayout.Mirrored(); }
    // The caption band is the rows [0, captionBottom), the day band [captionBottom,
    // dayBandBottom), and the selection band the rows below.
    int captionBottom() const { return FLayout.Bands().CaptionBottom; }
    int dayBandBottom() const { return FLayout.Bands().DayBandBottom; }

    QRect previousArrow() const { return rect(FLayout.ArrowBox(Arrow::Previous)); }
    QRect nextArrow() const { return rect(FLayout.ArrowBox(Arrow::Next)); }
    // Between the arrows, for the month caption.
    QRect captionBox() const { return rect(FLayout.CaptionBox()); }
    // Day's slot in the day band (days 1 to the day count), and its whole column below the
    // caption band.
    QRect dayBox(int day) const { return rect(FLayout.SlotBox(day - 1)); }
    QRect dayColumn(int day) const { return rect(FLayout.SlotColumn(day - 1)); }
    // The day band's part of day's slot: its number above, its weekday below.
    QRect numberBox(int day) const { return rect(FLayout.NumberBox(day - 1)); }
    QRect weekdayBox(int day) const { return rect(FLayout.WeekdayBox(day - 1)); }
    // The rows of the selection band that a selected day fills.
    QRect selectionBox(int day) const { return rect(FLayout.FillBox(day, day)); }
    // The column of the line at slot boundary i (0 to the day count), as shown.
    int separatorX(int slotBoundary) const { return FLayout.BoundaryX(slotBoundary); }

    bool onPreviousArrow(QPoint point) const { return FLayout.OnArrow(Arrow::Previous, {point.x(), point.y()}); }
    bool onNextArrow(QPoint point) const { return FLayout.OnArrow(Arrow::Next, {point.x(), point.y()}); }
    // The day whose slot holds point, in the day or selection band.
    std::optional<int> dayAt(QPoint point) const { return FLayout.DayAt({point.x(), point.y()}); }
    // The day whose slot column holds x, the first or the last day beyond either end.
    int nearestDay(int x) const { return FLayout.NearestDay(x).value_or(1); }

private:
    static QRect rect(const Box& box) { return QRect(box.Left, box.Top, box.Width(), box.Height()); }

    StripLayout FLayout;
};

}  // namespace calstrip
