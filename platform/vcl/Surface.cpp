#include "platform/vcl/Surface.h"

#include <algorithm>

TSurface::TSurface(int width, int height, std::uint32_t fill)
    : FWidth(std::max(width, 0))
    , FHeight(std::max(height, 0))
    , FPixels(static_cast<std::size_t>(FWidth) * FHeight, fill)
{
}

void TSurface::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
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
