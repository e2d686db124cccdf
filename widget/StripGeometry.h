// SPDX-License-Identifier: MIT
#pragma once
// Where each part of the strip lies in a widget of a given size and font: the frame, the
// caption band with its two arrows, the day band of slots and the selection band below it.

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <optional>

#include "calstrip/model/SlotLayout.h"

namespace calstrip {

class StripGeometry {
public:
    // The frame's width on each side.
    static constexpr int FrameWidth = 2;

    StripGeometry(QSize size, const QFontMetrics& metrics, int dayCount);

    // The size that shows a 31-day month with room around every label, and the smallest
    // size that still shows every day number.
    static QSize sizeHint(const QFontMetrics& metrics);
    static QSize minimumSizeHint(const QFontMetrics& metrics);

    QRect bounds() const { return FBounds; }
    QRect caption() const { return FCaption; }
    QRect previousArrow() const { return FPreviousArrow; }
    QRect nextArrow() const { return FNextArrow; }
    QRect dayBand() const { return FDayBand; }
    QRect selectionBand() const { return FSelectionBand; }
    const SlotLayout& slotLayout() const { return FSlots; }

    // The day (1 to the day count) whose slot holds point, in the day or selection band.
    std::optional<int> dayAt(QPoint point) const;
    // The day whose slot column holds x, the first or the last day beyond either end.
    int nearestDay(int x) const;
    // The slot of day in the day band.
    QRect daySlot(int day) const;
    // The box of the days first..last in the selection band.
    QRect runBox(int first, int last) const;

private:
    QRect FBounds;
    QRect FCaption;
    QRect FPreviousArrow;
    QRect FNextArrow;
    QRect FDayBand;
    QRect FSelectionBand;
    SlotLayout FSlots;
};

}  // namespace calstrip
