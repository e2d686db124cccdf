// SPDX-License-Identifier: MIT
#include "calstrip/model/RubberBand.h"

#include <algorithm>

namespace calstrip {

namespace {

constexpr int FrameLeft = 2;

}  // namespace

bool StartsBand(const StripLayout& layout, Point press)
{
    return press.Y > layout.Bands().CaptionBottom && press.X > 1 && press.X < layout.Width() - 1;
}

// Held first at the left line, then at the right one, so that a strip too narrow for both
// ends at its right line.
int BandEdge(const StripLayout& layout, int x) { return std::min(std::max(x, FrameLeft), layout.Width() - 2); }

Box DragBand(const StripLayout& layout, int anchor, int edge)
{
    // A drag to the left gives Left > Right, which Box::Empty calls empty and Contains never
    // matches.
    return {anchor, layout.Bands().DragTop(), edge, layout.Bands().DragBottom()};
}

std::optional<SnappedBand> SnapBand(const StripLayout& layout, int left, int right)
{
    const int width = layout.Slots().Width();
    if (width <= 0)
        return std::nullopt;
    const auto snap = [&](int edge) {
        // Division rounds towards zero, so with slots 20 wide an edge at 1 would otherwise snap to
        // the first slot.
        if (edge < FrameLeft)
            return edge;
        const long long boundary = (static_cast<long long>(edge) - FrameLeft) / width;
        return boundary < layout.TickCount() ? FrameLeft + static_cast<int>(boundary) * width : edge;
    };
    SnappedBand band;
    band.Left = snap(left);
    band.Right = snap(right);
    const StripBands& bands = layout.Bands();
    // With slots 20 wide and enough ticks, edges 47 and 90 snap to 42 and 82, and the right one
    // widens to 102. Equal edges take the other branch and give one slot.
    if (band.Right > band.Left) {
        band.Right += width;
        band.Range = {band.Left, bands.DragTop() + 1, band.Right, bands.DragBottom() - 1};
    } else {
        band.Left += width;
        band.Range = {band.Right, bands.DragTop() + 1, band.Left, bands.DragBottom() - 1};
    }
    // For that band 42 / 20 + 1 is 3 and 102 / 20 is 5; the 2 columns of FrameLeft drop out of the
    // division while slots are wider than that.
    band.FirstDay = band.Range.Left / width + 1;
    band.LastDay = band.Range.Right / width;
    return band;
}

SnappedBand SnappedBand::ClippedToMonth(const StripLayout& layout, int monthLength) const
{
    const int width = layout.Slots().Width();
    SnappedBand clipped = *this;
    clipped.FirstDay = std::max(FirstDay, 1);
    clipped.LastDay = std::min(LastDay, monthLength);
    clipped.Range.Left = std::max(Range.Left, FrameLeft);
    // The product is taken in long long so that it cannot overflow, and the minimum with
    // Range.Right fits an int again.
    clipped.Range.Right
        = static_cast<int>(std::min<long long>(Range.Right, FrameLeft + static_cast<long long>(monthLength) * width));
    return clipped;
}

}  // namespace calstrip
