// SPDX-License-Identifier: MIT
#include "calstrip/model/MonthSegments.h"

#include <algorithm>

#include "calstrip/model/DateDomain.h"
#include "calstrip/model/SlotLayout.h"

using namespace std::chrono;

namespace calstrip {

MonthSegments::MonthSegments(int width, int height, year_month first, int count, int arrowSide, bool mirrored)
    : FWidth(width)
    , FHeight(height)
    , FMirrored(mirrored)
{
    // At least one segment is what lets the methods below use front(), back() and Count() - 1
    // without a test.
    count = std::max(count, 1);
    // The segments' edges spread the pixels left over as the slots of a month do.
    const SlotLayout edges = SlotLayout::Spread(0, std::max(width, 0), count);
    FSegments.reserve(static_cast<std::size_t>(count));
    for (int segment = 0; segment < count; ++segment) {
        // Stepping by index carries the year: December 2024 is 24299, and 24300 is January 2025.
        // The index stops at December 9999.
        const year_month month = MonthAtIndex(MonthIndex(first) + segment);
        LayoutRules rules
            = LayoutRules::Spread(static_cast<int>(static_cast<unsigned>((month / last).day())), arrowSide, mirrored);
        rules.PreviousArrow = segment == 0;
        rules.NextArrow = segment == count - 1;
        const int segmentWidth = edges.Right(segment) - edges.Left(segment);
        // The months keep their order in FSegments and only their places flip: in a mirrored strip
        // 300 wide, a first segment with edges 0 and 100 has its left at 200.
        const int left = mirrored ? std::max(width, 0) - edges.Right(segment) : edges.Left(segment);
        FSegments.push_back({month, left, StripLayout(segmentWidth, height, rules)});
    }
}

std::optional<int> MonthSegments::SegmentOf(year_month month) const
{
    const long long offset = MonthIndex(month) - MonthIndex(FSegments.front().Month);
    if (offset < 0 || offset >= Count())
        return std::nullopt;
    return static_cast<int>(offset);
}

Box MonthSegments::InStrip(int segment, Box box) const
{
    const int left = Left(segment);
    // A shift is enough: the layout was itself built with mirrored, so its boxes are already as
    // shown.
    return {box.Left + left, box.Top, box.Right + left, box.Bottom};
}

Box MonthSegments::ArrowBox(Arrow arrow) const
{
    // The constructor gives the arrow to this segment alone, at whichever side it is shown.
    const int segment = arrow == Arrow::Previous ? 0 : Count() - 1;
    return InStrip(segment, Layout(segment).ArrowBox(arrow));
}

Box MonthSegments::ArrowHitBox(Arrow arrow) const
{
    const int segment = arrow == Arrow::Previous ? 0 : Count() - 1;
    return InStrip(segment, Layout(segment).ArrowHitBox(arrow));
}

std::optional<SegmentHit> MonthSegments::PartAt(Point point) const
{
    for (int segment = 0; segment < Count(); ++segment) {
        const int left = Left(segment);
        // The right edge is excluded, so a column two segments share as an edge belongs to the one
        // at its right.
        if (point.X < left || point.X >= left + Layout(segment).Width())
            continue;
        SegmentHit hit{segment, Layout(segment).PartAt({point.X - left, point.Y}), std::nullopt};
        if (hit.Part.Part == StripPart::Day)
            hit.Date = sys_days{Month(segment) / day{static_cast<unsigned>(hit.Part.Day)}};
        return hit;
    }
    return std::nullopt;
}

std::optional<sys_days> MonthSegments::DateAt(Point point) const
{
    const std::optional<SegmentHit> hit = PartAt(point);
    return hit ? hit->Date : std::nullopt;
}

int MonthSegments::SegmentNear(int x) const
{
    for (int segment = 0; segment < Count(); ++segment)
        if (x >= Left(segment) && x < Left(segment) + Layout(segment).Width())
            return segment;
    // x is outside every segment here, so half the width tells the two ends apart. Left of a
    // mirrored strip is its last month.
    const bool leftOfAll = x < FWidth / 2;
    return leftOfAll != FMirrored ? 0 : Count() - 1;
}

sys_days MonthSegments::NearestDate(int x) const
{
    const int segment = SegmentNear(x);
    // Day 1 stands in where the layout gives no nearest day, so a drag has a date at each x.
    const int day = Layout(segment).NearestDay(x - Left(segment)).value_or(1);
    return sys_days{Month(segment) / std::chrono::day{static_cast<unsigned>(day)}};
}

sys_days MonthSegments::FirstDate() const { return sys_days{FSegments.front().Month / 1}; }

sys_days MonthSegments::LastDate() const { return sys_days{FSegments.back().Month / last}; }

bool MonthSegments::BeforeFirstSlot(int x) const
{
    const Box first = InStrip(0, Layout(0).SlotColumn(0));
    // The first slot of a mirrored strip is at its right, so before it means a larger x; Right
    // itself is already outside the slot.
    return FMirrored ? x >= first.Right : x < first.Left;
}

bool MonthSegments::PastLastSlot(int x) const
{
    const int segment = Count() - 1;
    const Box last = InStrip(segment, Layout(segment).SlotColumn(Layout(segment).MonthLength() - 1));
    return FMirrored ? x < last.Left : x >= last.Right;
}

}  // namespace calstrip
