// SPDX-License-Identifier: MIT
#include "platform/vcl/Surface.h"

#include <algorithm>

namespace {

// The rows of a surface of this width and height that fit within MaximumPixels.
int FittingHeight(int width, int height)
{
    height = std::max(height, 0);
    if (width <= 0)
        return height;
    return static_cast<int>(std::min<std::int64_t>(height, TSurface::MaximumPixels / width));
}

}  // namespace

TSurface::TSurface(int width, int height, std::uint32_t fill)
    : FWidth(std::max(width, 0))
    , FHeight(FittingHeight(FWidth, height))
    , FPixels(static_cast<std::size_t>(FWidth) * FHeight, fill)
{
}

void TSurface::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = FittingHeight(width, height);
    if (width == FWidth && height == FHeight)
        return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
    int sharedWidth = std::min(width, FWidth);
    int sharedHeight = std::min(height, FHeight);
    for (int y = 0; y < sharedHeight; ++y)
        std::copy_n(Row(y), sharedWidth, pixels.data() + static_cast<std::size_t>(y) * width);
    FPixels = std::move(pixels);
    FWidth = width;
    FHeight = height;
}
