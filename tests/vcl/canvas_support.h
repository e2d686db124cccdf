// SPDX-License-Identifier: MIT
#pragma once
// Helpers of the canvas tests: pictures of surface regions and noisy backgrounds.

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vcl/Canvas.h"

// The region's rows, one character a pixel as the legend names it, '?' for other pixels.
inline std::vector<std::string> Picture(const TSurface& surface, const TRect& region,
                                        const std::map<std::uint32_t, char>& legend)
{
    std::vector<std::string> rows;
    for (int y = region.Top; y < region.Bottom; ++y) {
        std::string row;
        for (int x = region.Left; x < region.Right; ++x) {
            auto named = legend.find(surface.Pixel(x, y));
            row += named == legend.end() ? '?' : named->second;
        }
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> Picture(const TSurface& surface, const std::map<std::uint32_t, char>& legend)
{
    return Picture(surface, {0, 0, surface.Width(), surface.Height()}, legend);
}

// A surface of random pixels, the same for the same seed.
inline TSurface NoiseSurface(int width, int height, unsigned seed)
{
    TSurface surface(width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            surface.SetPixel(x, y, random() & 0xFFFFFF);
    }
    return surface;
}

inline bool SamePixels(const TSurface& a, const TSurface& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
        }
    }
    return true;
}

// The surface with each pixel doubled into a 2 x 2 block, as a nearest-neighbour scaling.
inline TSurface Doubled(const TSurface& surface)
{
    TSurface doubled(surface.Width() * 2, surface.Height() * 2);
    for (int y = 0; y < doubled.Height(); ++y)
        for (int x = 0; x < doubled.Width(); ++x)
            doubled.SetPixel(x, y, surface.Pixel(x / 2, y / 2));
    return doubled;
}

// The pixels of the surface that hold the value.
inline std::int64_t CountOf(const TSurface& surface, std::uint32_t pixel)
{
    std::int64_t count = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x)
            count += surface.Pixel(x, y) == pixel;
    }
    return count;
}

using PixelSet = std::set<std::pair<int, int>>;

// The pixels where two surfaces of one size differ.
inline PixelSet ChangedPixels(const TSurface& before, const TSurface& after)
{
    PixelSet changed;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            if (before.Pixel(x, y) != after.Pixel(x, y))
                changed.insert({x, y});
        }
    }
    return changed;
}

// A canvas with a black pen on a white surface of the given size.
class CanvasOnWhite : public testing::Test {
protected:
    CanvasOnWhite(int width, int height)
    {
        Use(width, height);
        Canvas.Pen.Color = clBlack;
    }
    void Use(int width, int height)
    {
        Surface = TSurface(width, height, 0xFFFFFF);
        Canvas.SetSurface(&Surface);
    }

    TSurface Surface;
    TCanvas Canvas;
};
