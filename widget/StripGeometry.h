// SPDX-License-Identifier: MIT
#pragma once
// Where each part of the strip lies in a widget of a given size: the strip's three bands
// (caption, days, selection) a third of the height each, the two arrow buttons at the
// caption's ends, and one slot per day of the month spread over the width inside the frame.

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <optional>

#include "calstrip/model/SlotLayout.h"
#include "calstrip/paint/StripPainting.h"

namespace calstrip {

class StripGeometry {
public:
    StripGeometry(QSize size, int dayCount);

    // The size that shows a 31-day month with every label in the font, and the smallest
    // that still shows every day number.
    static QSize sizeHint(const QFontMetrics& metrics);
    static QSize minimumSizeHint(const QFontMetrics& metrics);

    int width() const { return FWidth; }
    int height() const { return FHeight; }
    paint::Bands bands() const { return FBands; }
    TRect previousArrow() const { return FPreviousArrow; }
    TRect nextArrow() const { return FNextArrow; }
    const SlotLayout& slotLayout() const { return FSlots; }

    bool onPreviousArrow(QPoint point) const { return contains(FPreviousArrow, point); }
    bool onNextArrow(QPoint point) const { return contains(FNextArrow, point); }
    // The day (1 to the day count) whose slot holds point, in the day or selection band.
    std::optional<int> dayAt(QPoint point) const;
    // The day whose slot column holds x, the first or the last day beyond either end.
    int nearestDay(int x) const;
    // The day band's part of day's slot: its number above, its weekday below.
    QRect numberBox(int day) const;
    QRect weekdayBox(int day) const;
    // Between the arrows in the caption band.
    QRect captionBox() const;
    // The rows of the selection band that a selected day fills.
    int selectionTop() const { return FBands.dayBandBottom + 2; }
    int selectionBottom() const { return FHeight - 3; }

private:
    static bool contains(const TRect& r, QPoint p)
    {
        return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
    }

    int FWidth;
    int FHeight;
    paint::Bands FBands;
    TRect FPreviousArrow;
    TRect FNextArrow;
    SlotLayout FSlots;
};

}  // namespace calstrip
