// SPDX-License-Identifier: MIT
#pragma once
// Where each month of a strip that shows several lies in the widget, in logical pixels: the
// model's segments (calstrip/model/MonthSegments) in Qt's types, each month's segment a strip
// of one month with its own StripGeometry, placed side by side; the previous arrow in the
// first month's caption and the next one in the last's. Every box is in the widget's
// coordinates and as shown: in a right-to-left strip the first month is at the right.

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <chrono>
#include <optional>

#include "StripGeometry.h"
#include "calstrip/model/MonthSegments.h"

namespace calstrip {

class StripSegments {
public:
    StripSegments(QSize size, std::chrono::year_month first, int count, bool mirrored, int arrowSide);

    // The size hints of one month (StripGeometry's), count times as wide.
    static QSize sizeHint(const QFontMetrics& metrics, int count);
    static QSize minimumSizeHint(const QFontMetrics& metrics, int count);

    int count() const { return FSegments.Count(); }
    const MonthSegments& model() const { return FSegments; }
    std::chrono::year_month month(int segment) const { return FSegments.Month(segment); }
    // The segment that shows month, or none.
    std::optional<int> segmentOf(std::chrono::year_month month) const { return FSegments.SegmentOf(month); }
    // The segment's one-month geometry, in its own pixels from origin(segment).
    StripGeometry geometry(int segment) const { return StripGeometry(FSegments.Layout(segment)); }
    QPoint origin(int segment) const { return QPoint(FSegments.Left(segment), 0); }
    QRect segmentRect(int segment) const;
    // A box of the segment's geometry in the widget.
    QRect inStrip(int segment, const QRect& box) const { return box.translated(origin(segment)); }

    QRect previousArrow() const { return shown(FSegments.ArrowBox(Arrow::Previous)); }
    QRect nextArrow() const { return shown(FSegments.ArrowBox(Arrow::Next)); }
    bool onPreviousArrow(QPoint point) const { return FSegments.OnArrow(Arrow::Previous, at(point)); }
    bool onNextArrow(QPoint point) const { return FSegments.OnArrow(Arrow::Next, at(point)); }

    // The day whose slot holds point, in the day or the selection band of any month.
    std::optional<std::chrono::sys_days> dateAt(QPoint point) const { return FSegments.DateAt(at(point)); }
    // The day's whole column below its caption band; empty where it is not shown.
    QRect dayColumn(std::chrono::sys_days day) const;

private:
    static QRect shown(const Box& box) { return QRect(box.Left, box.Top, box.Width(), box.Height()); }
    static Point at(QPoint point) { return {point.x(), point.y()}; }

    MonthSegments FSegments;
};

}  // namespace calstrip
