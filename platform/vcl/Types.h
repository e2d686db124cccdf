// SPDX-License-Identifier: MIT
#pragma once
// Plain geometry of the class library: points and rectangles in pixels.

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Left and Top are inside, Right and Bottom just outside the covered area.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};
