// SPDX-License-Identifier: MIT
// Resizing keeps the pixels both sizes share and clears the rest, whether the surface keeps
// its buffer or takes a new one.

#include <gtest/gtest.h>

#include "platform/rtl/AddressSanitizer.h"
#include "platform/vcl/Surface.h"

namespace {

std::uint32_t Marked(int x, int y) { return 0x010000u * static_cast<std::uint32_t>(y + 1) + x + 1; }

void Mark(TSurface& surface)
{
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            surface.SetPixel(x, y, Marked(x, y));
}

}  // namespace

TEST(Surface, ResizingKeepsTheSharedPixelsAndClearsTheNewOnes)
{
    struct Size {
        int width, height;
    };
    // Each step from the one before: one-pixel steps either way, a wider and lower size in
    // the same buffer, a narrower and taller one, a much smaller and a much larger one.
    const Size steps[] = {{100, 50}, {99, 50}, {100, 50}, {100, 49}, {110, 45},  {90, 55},   {100, 50},  {100, 50},
                          {10, 3},   {0, 5},   {7, 0},    {7, 9},    {300, 200}, {298, 201}, {301, 199}, {299, 200}};
    TSurface surface;
    for (Size step : steps) {
        Mark(surface);
        int oldWidth = surface.Width(), oldHeight = surface.Height();
        surface.Resize(step.width, step.height);
        ASSERT_EQ(surface.Width(), step.width);
        ASSERT_EQ(surface.Height(), step.height);
        for (int y = 0; y < step.height; ++y)
            for (int x = 0; x < step.width; ++x) {
                std::uint32_t expected = x < oldWidth && y < oldHeight ? Marked(x, y) : 0;
                ASSERT_EQ(surface.Pixel(x, y), expected) << "at " << x << "," << y << " from " << oldWidth << " x "
                                                         << oldHeight << " to " << step.width << " x " << step.height;
            }
    }
}

TEST(Surface, ANearbySizeKeepsTheBuffer)
{
    TSurface surface(624, 70);
    const std::uint32_t* buffer = surface.Data();
    for (int width = 623; width >= 600; --width)
        surface.Resize(width, 70);
    surface.Resize(624, 69);
    surface.Resize(624, 70);
    EXPECT_EQ(surface.Data(), buffer) << "a one-pixel step of the width snap allocates nothing";
}

// A surface that keeps a larger buffer has the bounds of its pixels all the same: a write
// just past them is caught as on a buffer of their size.
TEST(Surface, AWritePastThePixelsOfAKeptBufferIsCaught)
{
#ifndef CALSTRIP_ADDRESS_SANITIZER
    GTEST_SKIP() << "needs AddressSanitizer";
#endif
    auto writePast = [](TSurface& surface) {
        volatile std::uint32_t* past = surface.Row(surface.Height());
        *past = 1;
    };
    TSurface surface(624, 70);
    surface.Resize(600, 70);
    surface.SetPixel(599, 69, 1);
    EXPECT_DEATH(writePast(surface), "use-after-poison") << "shrunk in its buffer";
    surface.Resize(624, 70);
    surface.SetPixel(623, 69, 1);
    surface = TSurface(10, 10);
    surface = TSurface(600, 60);
    const TSurface small(8, 8);
    surface = small;
    EXPECT_DEATH(writePast(surface), "use-after-poison") << "a smaller surface copied into the buffer";
}
