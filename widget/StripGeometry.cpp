// SPDX-License-Identifier: MIT
#include "StripGeometry.h"

#include <algorithm>

namespace calstrip {

namespace {

constexpr int MonthSlots = 31;
constexpr int ArrowSide = 16;
constexpr int FrameWidth = 2;
// The classic strip's height, which the widget keeps while its font fits.
constexpr int ClassicHeight = 70;

}  // namespace

StripGeometry::StripGeometry(QSize size, int dayCount, bool mirrored)
    : FWidth(size.width())
    , FHeight(size.height())
    , FMirrored(mirrored)
    , FBands(paint::Bands::Of(size.height()))
{
    // The arrows stand 6 pixels from the left edge and 4 from the right, as on the classic
    // strip, and in the middle of a caption band taller than the classic one.
    const int top = std::max(4, (FBands.captionBottom - ArrowSide) / 2);
    FPreviousArrow = {6, top, 6 + ArrowSide, top + ArrowSide};
    FNextArrow = {FWidth - 4 - ArrowSide, top, FWidth - 4, top + ArrowSide};
    FSlots = SlotLayout::Spread(FrameWidth, FWidth - FrameWidth, dayCount);
}

// Each band is a third of the height: the day band holds two lines of text, the caption
// band one with room above and below.
QSize StripGeometry::sizeHint(const QFontMetrics& metrics)
{
    const int slot
        = std::max(metrics.horizontalAdvance(QStringLiteral("30")), metrics.horizontalAdvance(QStringLiteral("We")))
        + 6;
    return QSize(2 * FrameWidth + MonthSlots * slot, std::max(ClassicHeight, 3 * (2 * metrics.height() + 2)));
}

QSize StripGeometry::minimumSizeHint(const QFontMetrics& metrics)
{
    const int slot = metrics.horizontalAdvance(QStringLiteral("30")) + 2;
    return QSize(2 * FrameWidth + MonthSlots * slot, sizeHint(metrics).height());
}

std::optional<int> StripGeometry::dayAt(QPoint point) const
{
    if (point.y() < FBands.captionBottom || point.y() >= FHeight - 1)
        return std::nullopt;
    const std::optional<int> slot = FSlots.SlotAt(unmirrored(point).x());
    if (!slot)
        return std::nullopt;
    return *slot + 1;
}

int StripGeometry::nearestDay(int x) const
{
    x = unmirrored(QPoint(x, 0)).x();
    if (FSlots.Count() == 0 || x < FSlots.Left(0))
        return 1;
    if (x >= FSlots.End())
        return FSlots.Count();
    return FSlots.SlotAt(x).value_or(0) + 1;
}

TRect StripGeometry::dayBox(int day) const
{
    return {FSlots.Left(day - 1), FBands.captionBottom, FSlots.Right(day - 1), FBands.dayBandBottom};
}

TRect StripGeometry::dayColumn(int day) const
{
    return {FSlots.Left(day - 1), FBands.captionBottom, FSlots.Right(day - 1), FHeight};
}

QRect StripGeometry::numberBox(int day) const
{
    const int left = FSlots.Left(day - 1);
    const int top = FBands.captionBottom + 1;
    const int middle = (top + FBands.dayBandBottom) / 2;
    return shown(QRect(left + 1, top, FSlots.Right(day - 1) - left - 1, middle - top));
}

QRect StripGeometry::weekdayBox(int day) const
{
    const QRect number = numberBox(day);
    return QRect(number.left(), number.bottom() + 1, number.width(), FBands.dayBandBottom - number.bottom() - 1);
}

QRect StripGeometry::captionBox() const
{
    return shown(QRect(FPreviousArrow.Right, 2, std::max(FNextArrow.Left - FPreviousArrow.Right, 0),
                       std::max(FBands.captionBottom - 3, 0)));
}

}  // namespace calstrip
