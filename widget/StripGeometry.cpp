// SPDX-License-Identifier: MIT
#include "StripGeometry.h"

#include <algorithm>

namespace calstrip {

namespace {

constexpr int MonthSlots = 31;
constexpr int FrameWidth = 2;
// The classic strip's height, which the widget keeps while its font fits.
constexpr int ClassicHeight = 70;

}  // namespace

StripGeometry::StripGeometry(QSize size, int dayCount, bool mirrored, int arrowSide)
    : FLayout(size.width(), size.height(), LayoutRules::Spread(dayCount, arrowSide, mirrored))
{
}

int StripGeometry::arrowSide(const QFontMetrics& metrics) { return std::max(16, metrics.height() + 2); }

// Each band is a third of the height: the day band holds two lines of text, the caption
// band one with room above and below, and the arrows with 4 pixels above and below them.
QSize StripGeometry::sizeHint(const QFontMetrics& metrics)
{
    const int slot
        = std::max(metrics.horizontalAdvance(QStringLiteral("30")), metrics.horizontalAdvance(QStringLiteral("We")))
        + 6;
    const int band = std::max(2 * metrics.height() + 2, arrowSide(metrics) + 8);
    return QSize(2 * FrameWidth + MonthSlots * slot, std::max(ClassicHeight, 3 * band));
}

QSize StripGeometry::minimumSizeHint(const QFontMetrics& metrics)
{
    const int slot = metrics.horizontalAdvance(QStringLiteral("30")) + 2;
    return QSize(2 * FrameWidth + MonthSlots * slot, sizeHint(metrics).height());
}

}  // namespace calstrip
