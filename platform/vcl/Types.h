// SPDX-License-Identifier: MIT
#pragma once
// Plain geometry of the class library: points and rectangles in pixels.

#include <algorithm>

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle of pixels, with the one convention for its edges that all drawing and hit
// testing of the platform follows: Left and Top inside, Right and Bottom just outside. So
// {0, 0, Width, Height} covers a surface exactly, and a rectangle whose Right is not beyond
// its Left (or Bottom beyond Top) covers nothing.
template <typename Coordinate> struct TRectOf {
    Coordinate Left = 0;
    Coordinate Top = 0;
    Coordinate Right = 0;
    Coordinate Bottom = 0;

    bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
    bool Contains(Coordinate x, Coordinate y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    // The pixels both cover; an empty rectangle when they share none.
    TRectOf Intersected(const TRectOf& other) const
    {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }
    // The smallest rectangle that holds both; an empty one adds nothing.
    TRectOf United(const TRectOf& other) const
    {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    friend bool operator==(const TRectOf&, const TRectOf&) = default;
};

using TRect = TRectOf<int>;
