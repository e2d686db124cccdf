// SPDX-License-Identifier: MIT
#pragma once
// The pixels of a closed polygon: its outline (each edge a line as raster/Line.h steps it,
// from one point towards the next) and its inside, the pixels whose centres lie inside the
// polygon by the even-odd rule, counted on or between the edges' crossings of their row.
// Outline and inside are told apart in a mask, so that every pixel is painted once, by the
// pen or by the brush, however the edges overlap.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/vcl/Types.h"
#include "platform/vcl/raster/Paint.h"

class PolygonCoverage {
public:
    enum Mark : std::uint8_t { Untouched, Outline, Inside };

    // Covers the polygon within the clip box. Fewer than two points cover nothing.
    void Cover(std::span<const TPoint> points, int penWidth, bool dotted, bool filled, const ClipBox& clip);

    // The box covered marks are in (empty when nothing is covered) and its rows of marks.
    const ClipBox& Box() const { return FBox; }
    const std::uint8_t* Row(std::int64_t y) const { return FMarks.data() + RowOffset(y); }

private:
    std::size_t RowOffset(std::int64_t y) const
    {
        return static_cast<std::size_t>(y - FBox.Top) * static_cast<std::size_t>(FBox.Right - FBox.Left);
    }

    struct Crossing {
        __int128 Numerator;  // x = Numerator / Denominator
        std::int64_t Denominator;
    };

    std::uint8_t* MarkRow(std::int64_t y) { return FMarks.data() + RowOffset(y); }
    void CoverOutline(std::span<const TPoint> points, int penWidth, bool dotted);
    void CoverInside(std::span<const TPoint> points);

    ClipBox FBox;
    // Kept from one polygon to the next, so that steady drawing allocates nothing.
    std::vector<std::uint8_t> FMarks;
    std::vector<Crossing> FCrossings;
};
