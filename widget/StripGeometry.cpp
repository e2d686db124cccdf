// SPDX-License-Identifier: MIT
#include "StripGeometry.h"

#include <algorithm>

namespace calstrip {

namespace {

constexpr int MonthSlots = 31;

int captionHeight(const QFontMetrics& metrics) { return std::max(metrics.height() + 8, 20); }
int dayBandHeight(const QFontMetrics& metrics) { return 2 * metrics.height() + 8; }
int selectionBandHeight(const QFontMetrics& metrics) { return std::max(metrics.height() / 2 + 10, 12); }

// A slot wide enough for the widest two-digit day number or two-letter weekday, with
// room on either side.
int slotWidthHint(const QFontMetrics& metrics)
{
    return std::max(metrics.horizontalAdvance(QStringLiteral("30")), metrics.horizontalAdvance(QStringLiteral("We")))
        + 6;
}

}  // namespace

StripGeometry::StripGeometry(QSize size, const QFontMetrics& metrics, int dayCount)
    : FBounds(QPoint(0, 0), size)
{
    const QRect inside = FBounds.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    const int captionBottom = std::min(inside.top() + captionHeight(metrics), inside.bottom() + 1);
    FCaption = QRect(QPoint(inside.left(), inside.top()), QPoint(inside.right(), captionBottom - 1));

    const int arrowSide = std::max(FCaption.height() - 6, 0);
    const int arrowTop = FCaption.top() + (FCaption.height() - arrowSide) / 2;
    FPreviousArrow = QRect(FCaption.left() + 4, arrowTop, arrowSide, arrowSide);
    FNextArrow = QRect(FCaption.right() + 1 - 4 - arrowSide, arrowTop, arrowSide, arrowSide);

    // The selection band keeps its own height; the day band takes what is left above it.
    const int selectionTop
        = std::max(captionBottom + 1, inside.bottom() + 1 - std::max(selectionBandHeight(metrics), 0));
    const int dayTop = captionBottom + 1;  // one line between the caption and the days
    const int dayBottom = std::max(dayTop, selectionTop - 1);
    FDayBand = QRect(inside.left(), dayTop, inside.width(), dayBottom - dayTop);
    FSelectionBand = QRect(inside.left(), dayBottom + 1, inside.width(), std::max(inside.bottom() - dayBottom, 0));
    FSlots = SlotLayout::Spread(inside.left(), inside.right() + 1, dayCount);
}

QSize StripGeometry::sizeHint(const QFontMetrics& metrics)
{
    const int height
        = 2 * FrameWidth + captionHeight(metrics) + 1 + dayBandHeight(metrics) + 1 + selectionBandHeight(metrics);
    return QSize(2 * FrameWidth + MonthSlots * slotWidthHint(metrics), height);
}

QSize StripGeometry::minimumSizeHint(const QFontMetrics& metrics)
{
    const int slot = metrics.horizontalAdvance(QStringLiteral("30")) + 2;
    return QSize(2 * FrameWidth + MonthSlots * slot, sizeHint(metrics).height());
}

std::optional<int> StripGeometry::dayAt(QPoint point) const
{
    if (point.y() < FDayBand.top() || point.y() > FSelectionBand.bottom())
        return std::nullopt;
    const std::optional<int> slot = FSlots.SlotAt(point.x());
    if (!slot)
        return std::nullopt;
    return *slot + 1;
}

int StripGeometry::nearestDay(int x) const
{
    if (FSlots.Count() == 0)
        return 1;
    if (x < FSlots.Left(0))
        return 1;
    if (x >= FSlots.End())
        return FSlots.Count();
    return FSlots.SlotAt(x).value_or(0) + 1;
}

QRect StripGeometry::daySlot(int day) const
{
    const int left = FSlots.Left(day - 1);
    return QRect(left, FDayBand.top(), FSlots.Right(day - 1) - left, FDayBand.height());
}

QRect StripGeometry::runBox(int first, int last) const
{
    const int left = FSlots.Left(first - 1);
    return QRect(left, FSelectionBand.top(), FSlots.Right(last - 1) - left, FSelectionBand.height());
}

}  // namespace calstrip
