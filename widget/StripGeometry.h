// SPDX-License-Identifier: MIT
#pragma once
// Where each part of the strip lies in a widget of a given size: the strip's three bands
// (caption, days, selection) a third of the height each, the two arrow buttons at the
// caption's ends, and one slot per day of the month spread over the width inside the frame.
// A mirrored strip (right to left) is laid out the same and shown mirrored: its days run
// from the right and its arrows swap. The layout's own boxes (arrows, slots, bands) are the
// unmirrored ones that the shapes are drawn in; points and the text boxes are as shown.

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <optional>

#include "calstrip/model/SlotLayout.h"
#include "calstrip/paint/StripPainting.h"

namespace calstrip {

class StripGeometry {
public:
    StripGeometry(QSize size, int dayCount, bool mirrored = false);

    // The size that shows a 31-day month with every label in the font, and the smallest
    // that still shows every day number.
    static QSize sizeHint(const QFontMetrics& metrics);
    static QSize minimumSizeHint(const QFontMetrics& metrics);

    int width() const { return FWidth; }
    int height() const { return FHeight; }
    bool mirrored() const { return FMirrored; }
    paint::Bands bands() const { return FBands; }
    TRect previousArrow() const { return FPreviousArrow; }
    TRect nextArrow() const { return FNextArrow; }
    const SlotLayout& slotLayout() const { return FSlots; }

    bool onPreviousArrow(QPoint point) const { return contains(FPreviousArrow, unmirrored(point)); }
    bool onNextArrow(QPoint point) const { return contains(FNextArrow, unmirrored(point)); }
    // The day (1 to the day count) whose slot holds point, in the day or selection band.
    std::optional<int> dayAt(QPoint point) const;
    // The day whose slot column holds x, the first or the last day beyond either end.
    int nearestDay(int x) const;
    // Day's slot in the day band, and its whole column below the caption band.
    TRect dayBox(int day) const;
    TRect dayColumn(int day) const;
    // The day band's part of day's slot: its number above, its weekday below.
    QRect numberBox(int day) const;
    QRect weekdayBox(int day) const;
    // Between the arrows in the caption band.
    QRect captionBox() const;
    // One of the layout's boxes where it is shown: mirrored in a mirrored strip.
    TRect shownBox(const TRect& box) const
    {
        return FMirrored ? TRect{FWidth - box.Right, box.Top, FWidth - box.Left, box.Bottom} : box;
    }
    // The rows of the selection band that a selected day fills.
    int selectionTop() const { return FBands.dayBandBottom + 2; }
    int selectionBottom() const { return FHeight - 3; }

private:
    // A point beyond an edge is taken one pixel beyond it, so that the mirror's arithmetic
    // stays in range for any point.
    QPoint unmirrored(QPoint point) const
    {
        return FMirrored ? QPoint(FWidth - 1 - std::clamp(point.x(), -1, FWidth), point.y()) : point;
    }
    QRect shown(const QRect& box) const
    {
        return FMirrored ? QRect(FWidth - 1 - box.right(), box.top(), box.width(), box.height()) : box;
    }
    static bool contains(const TRect& r, QPoint p)
    {
        return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
    }

    int FWidth;
    int FHeight;
    bool FMirrored;
    paint::Bands FBands;
    TRect FPreviousArrow;
    TRect FNextArrow;
    SlotLayout FSlots;
};

}  // namespace calstrip
