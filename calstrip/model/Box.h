// SPDX-License-Identifier: MIT
#pragma once
// Points and boxes in a strip's logical pixels, y downwards. A box holds the columns Left to
// Right - 1 and the rows Top to Bottom - 1: Left and Top inside, Right and Bottom just
// outside.

namespace calstrip {

struct Point {
    int X = 0;
    int Y = 0;

    friend bool operator==(Point, Point) = default;
};

struct Box {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(Point p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    // The box as a row `width` columns wide shows it in a mirror: column x becomes column
    // width - 1 - x.
    Box Mirrored(int width) const { return {width - Right, Top, width - Left, Bottom}; }

    friend bool operator==(const Box&, const Box&) = default;
};

}  // namespace calstrip
