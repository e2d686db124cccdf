// SPDX-License-Identifier: MIT
#include "StripSegments.h"

namespace calstrip {

// Sizes a strip of months as one month's hint times the count, and finds a day's box by looking up
// its month's segment, taking the column from that month's own geometry and moving it by the
// segment's origin.
StripSegments::StripSegments(QSize size, std::chrono::year_month first, int count, bool mirrored, int arrowSide)
    : FSegments(size.width(), size.height(), first, count, arrowSide, mirrored)
{
}

QSize StripSegments::sizeHint(const QFontMetrics& metrics, int count)
{
    const QSize month = StripGeometry::sizeHint(metrics);
    return QSize(month.width() * count, month.height());
}

QSize StripSegments::minimumSizeHint(const QFontMetrics& metrics, int count)
{
    const QSize month = StripGeometry::minimumSizeHint(metrics);
    return QSize(month.width() * count, month.height());
}

QRect StripSegments::segmentRect(int segment) const
{
    const StripLayout& layout = FSegments.Layout(segment);
    return QRect(origin(segment), QSize(layout.Width(), layout.Height()));
}

QRect StripSegments::dayColumn(std::chrono::sys_days day) const
{
    const std::chrono::year_month_day date{day};
    const std::optional<int> segment = segmentOf(date.year() / date.month());
    if (!segment)
        return {};
    // The geometry counts from its segment's left edge: a column at x = 10 in a segment whose
    // origin is x = 200 lands at 210.
    return inStrip(*segment, geometry(*segment).dayColumn(static_cast<int>(static_cast<unsigned>(date.day()))));
}

}  // namespace calstrip
