// SPDX-License-Identifier: MIT
#include "StripGeometry.h"

#include <algorithm>

namespace calstrip {

namespace {

constexpr int MonthSlots = 31;
constexpr int FrameWidth = 2;
// The classic strip's height and arrows, which the widget keeps while its font fits them.
constexpr int ClassicHeight = 70;
constexpr int ClassicArrowSide = 16;

}  // namespace

StripGeometry::StripGeometry(QSize size, int dayCount, bool mirrored, int arrowSide)
    : FLayout(size.width(), size.height(), LayoutRules::Spread(dayCount, arrowSide, mirrored))
{
}

// As tall as a line of text, so that the arrows keep their place beside the caption.
int StripGeometry::arrowSide(const QFontMetrics& metrics) { return std::max(ClassicArrowSide, metrics.height()); }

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

}  // namespace calstrip
