// SPDX-License-Identifier: MIT
#pragma once
// A strip of several months side by side: the width is split into one segment a month, as
// equal as whole pixels allow, and each segment is laid out as a strip of one month of its
// own width (its frame, caption, slots and bands). The previous arrow stands in the first
// month's caption and the next one in the last month's; the captions between have none. In a
// mirrored strip the first month is at the right. Points and boxes are in the whole strip's
// pixels, as shown.

#include <chrono>
#include <optional>
#include <vector>

#include "calstrip/model/StripLayout.h"

namespace calstrip {

// A part of one month's segment: the part of that segment's layout, and its date where it
// is a day.
struct SegmentHit {
    int Segment = 0;
    Hit Part;
    std::optional<std::chrono::sys_days> Date;

    friend bool operator==(const SegmentHit&, const SegmentHit&) = default;
};

class MonthSegments {
public:
    // count months (at least one) from first, in a strip of width by height with arrows of
    // arrowSide.
    MonthSegments(int width, int height, std::chrono::year_month first, int count, int arrowSide, bool mirrored);

    int Count() const { return static_cast<int>(FSegments.size()); }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Mirrored() const { return FMirrored; }
    std::chrono::year_month Month(int segment) const { return FSegments.at(Index(segment)).Month; }
    // The segment's layout, in its own pixels: its x 0 is Left(segment) of the strip.
    const StripLayout& Layout(int segment) const { return FSegments.at(Index(segment)).Layout; }
    int Left(int segment) const { return FSegments.at(Index(segment)).Left; }
    // The segment that shows month, or none.
    std::optional<int> SegmentOf(std::chrono::year_month month) const;
    // A box of the segment's layout in the strip's pixels.
    Box InStrip(int segment, Box box) const;

    // The arrow as drawn and where a press hits it, in the first or last month's caption.
    Box ArrowBox(Arrow arrow) const;
    Box ArrowHitBox(Arrow arrow) const;
    bool OnArrow(Arrow arrow, Point point) const { return ArrowHitBox(arrow).Contains(point); }

    // The part point is on, in the segment whose columns hold it; none outside every segment.
    std::optional<SegmentHit> PartAt(Point point) const;
    std::optional<std::chrono::sys_days> DateAt(Point point) const;
    // The day whose slot column holds x in the segment that holds x, the segment's first or
    // last day between its frame and its slots, and the strip's first or last day beyond its
    // ends: where a drag along the strip has got to.
    std::chrono::sys_days NearestDate(int x) const;
    // The first day of the first month and the last day of the last.
    std::chrono::sys_days FirstDate() const;
    std::chrono::sys_days LastDate() const;
    // Whether x lies before the first month's first slot or past the last month's last slot,
    // as shown: where a drag held steps the months.
    bool BeforeFirstSlot(int x) const;
    bool PastLastSlot(int x) const;

private:
    struct Segment {
        std::chrono::year_month Month;
        int Left;
        StripLayout Layout;
    };
    std::size_t Index(int segment) const { return static_cast<std::size_t>(segment); }
    // The segment whose columns hold x, the nearer end one beyond the strip.
    int SegmentNear(int x) const;

    int FWidth;
    int FHeight;
    bool FMirrored;
    std::vector<Segment> FSegments;
};

}  // namespace calstrip
