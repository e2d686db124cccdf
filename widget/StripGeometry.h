// SPDX-License-Identifier: MIT
#pragma once
// Where each part of the strip lies in a widget of a given size, in logical pixels: the
// model's layout of the strip (calstrip/model/StripLayout) in Qt's types. The three bands
// are a third of the height each, the arrow buttons stand at the caption's ends and one slot
// a day of the month is spread over the width inside the frame. Every box is as shown: in a
// mirrored (right to left) strip the days run from the right and the arrows swap.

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
    // The geometry of a layout made already: one month's segment of a strip of several.
    explicit StripGeometry(const StripLayout& layout)
        : FLayout(layout)
    {
    }

    // The side of the arrow buttons in the font: it grows with the font, at least 16.
    static int arrowSide(const QFontMetrics& metrics);
    // The size that shows a 31-day month with every label in the font, and the smallest
    // that still shows every day number.
    static QSize sizeHint(const QFontMetrics& metrics);
    static QSize minimumSizeHint(const QFontMetrics& metrics);

    int width() const { return FLayout.Width(); }
    int height() const { return FLayout.Height(); }
    bool mirrored() const { return FLayout.Mirrored(); }
    // The model's layout this is read from, in its own types.
    const StripLayout& layout() const { return FLayout; }
    // H / 3: the caption band is the rows [0, captionBottom).
    int captionBottom() const { return FLayout.Bands().CaptionBottom; }
    // H - H / 3: the day band is the rows [captionBottom, dayBandBottom).
    int dayBandBottom() const { return FLayout.Bands().DayBandBottom; }

    QRect previousArrow() const { return shown(FLayout.ArrowBox(Arrow::Previous)); }
    QRect nextArrow() const { return shown(FLayout.ArrowBox(Arrow::Next)); }
    // Between the arrows, for the month caption.
    QRect captionBox() const { return shown(FLayout.CaptionBox()); }
    // Day's slot in the day band (day 1 to the day count), and its whole column below the
    // caption band.
    QRect dayBox(int day) const { return shown(FLayout.SlotBox(day - 1)); }
    QRect dayColumn(int day) const { return shown(FLayout.SlotColumn(day - 1)); }
    // The day band's part of day's slot: its number above, its weekday below.
    QRect numberBox(int day) const { return shown(FLayout.NumberBox(day - 1)); }
    QRect weekdayBox(int day) const { return shown(FLayout.WeekdayBox(day - 1)); }
    // The rows of the selection band that a selected day fills, in its slot.
    QRect selectionBox(int day) const { return shown(FLayout.FillBox(day, day)); }
    // The column of the line at slot boundary i (0 to the day count), as shown.
    int separatorX(int slotBoundary) const { return FLayout.BoundaryX(slotBoundary); }

    bool onPreviousArrow(QPoint point) const { return FLayout.OnArrow(Arrow::Previous, at(point)); }
    bool onNextArrow(QPoint point) const { return FLayout.OnArrow(Arrow::Next, at(point)); }
    // The day whose slot holds point, in the day or the selection band.
    std::optional<int> dayAt(QPoint point) const { return FLayout.DayAt(at(point)); }
    // The day whose slot column holds x; the first or the last day beyond either end.
    int nearestDay(int x) const { return FLayout.NearestDay(x).value_or(1); }

private:
    static QRect shown(const Box& box) { return QRect(box.Left, box.Top, box.Width(), box.Height()); }
    static Point at(QPoint point) { return {point.x(), point.y()}; }

    StripLayout FLayout;
};

}  // namespace calstrip
