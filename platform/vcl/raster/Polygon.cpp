// SPDX-License-Identifier: MIT
#include "platform/vcl/raster/Polygon.h"

#include <algorithm>

#include "platform/rtl/IntegerDivision.h"
#include "platform/vcl/raster/Line.h"

namespace {

// A crossing's x rounded down or up, kept well inside the 64-bit range.
std::int64_t Clamped(__int128 value)
{
    // The limits make the narrowing cast well defined. A value beyond them still lies outside a
    // box built from int points and a pen width, so the caller's trimming to the box gives the
    // same run.
    return static_cast<std::int64_t>(std::clamp<__int128>(value, INT64_MIN / 2, INT64_MAX / 2));
}

}  // namespace

// The order matters: the box fixes the row length that MarkRow computes with, the marks are sized
// from it, and the outline goes in before the inside, which fills only what is still untouched.
// Each call replaces the previous polygon's result.
void PolygonCoverage::Cover(std::span<const TPoint> points, int penWidth, bool dotted, bool filled, const ClipBox& clip)
{
    FBox = {};
    if (points.size() < 2)
        return;
    std::int64_t width = std::max(penWidth, 1);
    // Starts inside out, so that the first point sets all four sides.
    ClipBox bounds{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const TPoint& point : points) {
        bounds.Left = std::min<std::int64_t>(bounds.Left, point.X);
        bounds.Top = std::min<std::int64_t>(bounds.Top, point.Y);
        bounds.Right = std::max<std::int64_t>(bounds.Right, point.X);
        bounds.Bottom = std::max<std::int64_t>(bounds.Bottom, point.Y);
    }
    // Grows the points' extent by the pen's reach, with one more on the right and bottom because
    // those sides are exclusive. For x from 10 to 20 and a pen of 4, the box runs from 8 to 22
    // before clipping.
    FBox.Left = std::max(bounds.Left - width / 2, clip.Left);
    FBox.Top = std::max(bounds.Top - width / 2, clip.Top);
    FBox.Right = std::min(bounds.Right + (width - 1) / 2 + 1, clip.Right);
    FBox.Bottom = std::min(bounds.Bottom + (width - 1) / 2 + 1, clip.Bottom);
    if (FBox.IsEmpty()) {
        // A clip box that misses the polygon can leave Right below Left; resetting gives callers a
        // plain empty box and keeps negative extents out of the size computed below.
        FBox = {};
        return;
    }
    FMarks.assign(static_cast<std::size_t>(FBox.Right - FBox.Left) * static_cast<std::size_t>(FBox.Bottom - FBox.Top),
                  Untouched);
    CoverOutline(points, penWidth, dotted);
    if (filled)
        CoverInside(points);
}

void PolygonCoverage::CoverOutline(std::span<const TPoint> points, int penWidth, bool dotted)
{
    auto mark = [this](int y, int left, int right) {
        std::uint8_t* row = MarkRow(y);
        // The spans arrive clipped to FBox, so these offsets stay within the row.
        std::fill(row + (left - FBox.Left), row + (right - FBox.Left), Outline);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint& from = points[i];
        // The remainder joins the last point back to the first. Each line leaves out its end
        // point, which the next edge supplies as its start.
        const TPoint& to = points[(i + 1) % points.size()];
        ForEachLineSpan(LineShape{from.X, from.Y, to.X, to.Y, penWidth, dotted}, FBox, mark);
    }
}

void PolygonCoverage::CoverInside(std::span<const TPoint> points)
{
    for (std::int64_t y = FBox.Top; y < FBox.Bottom; ++y) {
        // Each edge crosses the rows from its upper end to just above its lower end.
        FCrossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPoint& a = points[i];
            const TPoint& b = points[(i + 1) % points.size()];
            if (a.Y == b.Y)
                continue;
            const TPoint& upper = a.Y < b.Y ? a : b;
            const TPoint& lower = a.Y < b.Y ? b : a;
            // Leaving out the lower end counts a corner once where the outline passes down through
            // it, and twice or not at all at a peak or a dip, so each row has an even number of
            // crossings.
            if (y < upper.Y || y >= lower.Y)
                continue;
            std::int64_t rise = static_cast<std::int64_t>(lower.Y) - upper.Y;
            __int128 run = static_cast<std::int64_t>(lower.X) - upper.X;
            // The crossing is kept as an exact fraction: from (0, 0) to (3, 2), row 1 gives 3 / 2,
            // an x of 1.5.
            FCrossings.push_back({__int128{upper.X} * rise + (y - upper.Y) * run, rise});
        }
        std::sort(FCrossings.begin(), FCrossings.end(), [](const Crossing& p, const Crossing& q) {
            // Cross-multiplying compares the fractions without rounding; it keeps their order
            // because every rise is positive.
            return p.Numerator * q.Denominator < q.Numerator * p.Denominator;
        });
        std::uint8_t* row = MarkRow(y);
        // Sorted crossings pair up as entry and exit. Rounding the left up and the right down
        // keeps to pixel centres between them: 1.5 and 4.5 fill pixels 2 to 4.
        for (std::size_t i = 0; i + 1 < FCrossings.size(); i += 2) {
            std::int64_t left = std::max(
                Clamped(CeilDivide<__int128>(FCrossings[i].Numerator, FCrossings[i].Denominator)), FBox.Left);
            std::int64_t right
                = std::min(Clamped(FloorDivide<__int128>(FCrossings[i + 1].Numerator, FCrossings[i + 1].Denominator)),
                           FBox.Right - 1);
            for (std::int64_t x = left; x <= right; ++x) {
                if (row[x - FBox.Left] == Untouched)
                    row[x - FBox.Left] = Inside;
            }
        }
    }
}
