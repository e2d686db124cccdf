// SPDX-License-Identifier: MIT
#pragma once
// The pixels of a line from (X0, Y0) towards (X1, Y1), the end point excluded, as Bresenham
// steps them: one pixel a step along the major axis (the longer one), the minor axis offset
// by round(i * rise / length) at step i, halves rounded away from the start.
//
// A pen wider than one pixel puts a Width x Width square on every step's pixel, Width / 2
// pixels before it and (Width - 1) / 2 after it on each axis; the area the squares cover is
// reported once, however much they overlap. A dotted line (1 pixel wide; a wider one is
// solid) covers the even steps 0, 2, 4, ... only.
//
// Only pixels inside the clip box are visited, and the work is bounded by the box's size, so
// coordinates anywhere in the int range cost no more than a line across the box.

#include <algorithm>
#include <cstdint>

#include "platform/rtl/IntegerDivision.h"
#include "platform/vcl/raster/Paint.h"

struct LineShape {
    std::int64_t X0 = 0;
    std::int64_t Y0 = 0;
    std::int64_t X1 = 0;
    std::int64_t Y1 = 0;
    std::int64_t Width = 1;
    bool Dotted = false;
};

// A line in terms of its major axis, stepped once a pixel, and its minor axis.
struct LineAxes {
    bool XMajor = true;
    std::int64_t Major0 = 0;
    std::int64_t Minor0 = 0;
    int MajorStep = 1;
    int MinorStep = 0;
    std::int64_t Length = 0;  // steps, the major extent
    std::int64_t Rise = 0;  // the minor extent

    explicit LineAxes(const LineShape& line)
    {
        std::int64_t dx = line.X1 - line.X0;
        std::int64_t dy = line.Y1 - line.Y0;
        XMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
        std::int64_t major = XMajor ? dx : dy;
        std::int64_t minor = XMajor ? dy : dx;
        Major0 = XMajor ? line.X0 : line.Y0;
        Minor0 = XMajor ? line.Y0 : line.X0;
        MajorStep = major < 0 ? -1 : 1;
        MinorStep = minor < 0 ? -1 : (minor > 0 ? 1 : 0);
        Length = major < 0 ? -major : major;
        Rise = minor < 0 ? -minor : minor;
    }

    std::int64_t Offset(std::int64_t step) const
    {
        return static_cast<std::int64_t>((__int128{2} * step * Rise + Length) / (__int128{2} * Length));
    }
    std::int64_t MajorAt(std::int64_t step) const { return Major0 + MajorStep * step; }
    std::int64_t MinorAt(std::int64_t step) const { return Minor0 + MinorStep * Offset(step); }

    // Narrows [first, last] to the steps whose major coordinate lies in [low, high].
    void KeepMajorWithin(std::int64_t low, std::int64_t high, std::int64_t& first, std::int64_t& last) const
    {
        first = std::max(first, MajorStep > 0 ? low - Major0 : Major0 - high);
        last = std::min(last, MajorStep > 0 ? high - Major0 : Major0 - low);
    }

    // Narrows [first, last] to the steps whose minor coordinate lies in [low, high]; the line
    // must rise.
    void KeepMinorWithin(std::int64_t low, std::int64_t high, std::int64_t& first, std::int64_t& last) const
    {
        std::int64_t lowOffset = MinorStep > 0 ? low - Minor0 : Minor0 - high;
        std::int64_t highOffset = MinorStep > 0 ? high - Minor0 : Minor0 - low;
        // Offset(i) >= k exactly when i >= length * (2k - 1) / (2 rise), and
        // Offset(i) <= k exactly when i < length * (2k + 1) / (2 rise).
        first = std::max(first, StepAtLeast(__int128{Length} * (2 * lowOffset - 1), __int128{2} * Rise));
        last = std::min(last, StepAtLeast(__int128{Length} * (2 * highOffset + 1), __int128{2} * Rise) - 1);
    }

private:
    // The quotient rounded up, kept to [-1, Length + 1]: outside that the steps do not exist.
    std::int64_t StepAtLeast(__int128 dividend, __int128 divisor) const
    {
        return static_cast<std::int64_t>(std::clamp<__int128>(CeilDivide(dividend, divisor), -1, __int128{Length} + 1));
    }
};

// The box a solid horizontal or vertical line covers, Right and Bottom just outside; false
// for a slanted or dotted line, which has to be stepped. A line of no length covers an empty
// box.
inline bool StraightLineBox(const LineShape& line, ClipBox& box)
{
    std::int64_t width = std::max<std::int64_t>(line.Width, 1);
    std::int64_t before = width / 2;
    std::int64_t after = (width - 1) / 2;
    bool horizontal = line.Y0 == line.Y1;
    bool vertical = line.X0 == line.X1;
    if (horizontal && vertical) {
        box = {};
        return true;
    }
    if ((!horizontal && !vertical) || (line.Dotted && width == 1))
        return false;
    // The path runs from the start to just before the end.
    auto path = [](std::int64_t start, std::int64_t end, std::int64_t& first, std::int64_t& last) {
        first = end > start ? start : end + 1;
        last = end > start ? end - 1 : start;
    };
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (horizontal) {
        path(line.X0, line.X1, first, last);
        box = {first - before, line.Y0 - before, last + after + 1, line.Y0 + after + 1};
    } else {
        path(line.Y0, line.Y1, first, last);
        box = {line.X0 - before, first - before, line.X0 + after + 1, last + after + 1};
    }
    return true;
}

// Calls sink(y, left, right) for each run of covered pixels of a row, left to right - 1, all
// inside the clip box; every covered pixel is reported exactly once.
template <typename SpanSink> void ForEachLineSpan(const LineShape& line, const ClipBox& clip, SpanSink&& sink)
{
    if (clip.IsEmpty())
        return;
    ClipBox straight;
    if (StraightLineBox(line, straight)) {
        std::int64_t left = std::max(straight.Left, clip.Left);
        std::int64_t right = std::min(straight.Right, clip.Right);
        std::int64_t bottom = std::min(straight.Bottom, clip.Bottom);
        for (std::int64_t y = std::max(straight.Top, clip.Top); y < bottom && left < right; ++y)
            sink(static_cast<int>(y), static_cast<int>(left), static_cast<int>(right));
        return;
    }

    LineAxes axes(line);
    std::int64_t width = std::max<std::int64_t>(line.Width, 1);
    std::int64_t before = width / 2;
    std::int64_t after = (width - 1) / 2;
    bool dotted = line.Dotted && width == 1;
    std::int64_t majorLow = axes.XMajor ? clip.Left : clip.Top;
    std::int64_t majorHigh = (axes.XMajor ? clip.Right : clip.Bottom) - 1;
    std::int64_t minorLow = axes.XMajor ? clip.Top : clip.Left;
    std::int64_t minorHigh = (axes.XMajor ? clip.Bottom : clip.Right) - 1;

    // The pixels at one major coordinate, minor coordinates first to last, already clipped.
    auto emit = [&](std::int64_t major, std::int64_t minorFirst, std::int64_t minorLast) {
        if (axes.XMajor) {
            for (std::int64_t y = minorFirst; y <= minorLast; ++y)
                sink(static_cast<int>(y), static_cast<int>(major), static_cast<int>(major) + 1);
        } else {
            sink(static_cast<int>(major), static_cast<int>(minorFirst), static_cast<int>(minorLast) + 1);
        }
    };

    if (width == 1) {
        std::int64_t first = 0;
        std::int64_t last = axes.Length - 1;
        axes.KeepMajorWithin(majorLow, majorHigh, first, last);
        if (axes.Rise == 0) {
            if (axes.Minor0 < minorLow || axes.Minor0 > minorHigh)
                return;
        } else {
            axes.KeepMinorWithin(minorLow, minorHigh, first, last);
        }
        if (first > last)
            return;
        // Bresenham's error term from step first on.
        std::int64_t twiceLength = 2 * axes.Length;
        __int128 start = __int128{2} * first * axes.Rise + axes.Length;
        auto offset = static_cast<std::int64_t>(start / twiceLength);
        auto error = static_cast<std::int64_t>(start % twiceLength);
        for (std::int64_t step = first; step <= last; ++step) {
            if (!dotted || (step & 1) == 0) {
                std::int64_t minor = axes.Minor0 + axes.MinorStep * offset;
                emit(axes.MajorAt(step), minor, minor);
            }
            error += 2 * axes.Rise;
            if (error >= twiceLength) {
                error -= twiceLength;
                ++offset;
            }
        }
        return;
    }

    // A wide slanted line: at each major coordinate the squares of the steps within reach
    // cover one run of the minor axis.
    std::int64_t majorStart = axes.Major0;
    std::int64_t majorEnd = axes.MajorAt(axes.Length - 1);
    std::int64_t majorMin = std::min(majorStart, majorEnd);
    std::int64_t majorMax = std::max(majorStart, majorEnd);
    std::int64_t majorFirst = std::max(majorMin - before, majorLow);
    std::int64_t majorLast = std::min(majorMax + after, majorHigh);
    for (std::int64_t major = majorFirst; major <= majorLast; ++major) {
        std::int64_t first = 0;
        std::int64_t last = axes.Length - 1;
        axes.KeepMajorWithin(major - after, major + before, first, last);
        if (first > last)
            continue;
        std::int64_t a = axes.MinorAt(first);
        std::int64_t b = axes.MinorAt(last);
        std::int64_t minorFirst = std::max(std::min(a, b) - before, minorLow);
        std::int64_t minorLast = std::min(std::max(a, b) + after, minorHigh);
        if (minorFirst <= minorLast)
            emit(major, minorFirst, minorLast);
    }
}
