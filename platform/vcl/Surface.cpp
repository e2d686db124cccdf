// SPDX-License-Identifier: MIT
#include "platform/vcl/Surface.h"

#include <algorithm>

#include "platform/rtl/AddressSanitizer.h"
#ifdef CALSTRIP_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace {

// The most pixels a resized surface leaves unused in its buffer (1 MiB of them).
constexpr std::size_t MaximumUnusedPixels = std::size_t{1} << 18;

// The rows of a surface of this width and height that fit within MaximumPixels.
int FittingHeight(int width, int height)
{
    height = std::max(height, 0);
    if (width <= 0)
        return height;
    return static_cast<int>(std::min<std::int64_t>(height, TSurface::MaximumPixels / width));
}

// count pixels of the fill. Zero pixels, the usual fill, are cleared as one block of memory
// rather than pixel by pixel.
std::vector<std::uint32_t> PixelsOf(std::size_t count, std::uint32_t fill)
{
    return fill == 0 ? std::vector<std::uint32_t>(count) : std::vector<std::uint32_t>(count, fill);
}

}  // namespace

TSurface::TSurface(int width, int height, std::uint32_t fill)
    : FWidth(std::max(width, 0))
    , FHeight(FittingHeight(FWidth, height))
    , FPixels(PixelsOf(static_cast<std::size_t>(FWidth) * FHeight, fill))
{
}

TSurface& TSurface::operator=(const TSurface& other)
{
    // The copy may take the buffer's spare capacity.
    MarkSpareCapacity(false);
    FWidth = other.FWidth;
    FHeight = other.FHeight;
    FPixels = other.FPixels;
    MarkSpareCapacity(true);
    return *this;
}

// A surface that shrinks in place keeps a buffer larger than its pixels: AddressSanitizer is
// told where the pixels end, so that a write past them is caught as on a buffer of their size.
void TSurface::MarkSpareCapacity([[maybe_unused]] bool unaddressable)
{
#ifdef CALSTRIP_ADDRESS_SANITIZER
    std::uint32_t* end = FPixels.data() + FPixels.size();
    std::size_t bytes = (FPixels.capacity() - FPixels.size()) * sizeof(std::uint32_t);
    if (unaddressable)
        ASAN_POISON_MEMORY_REGION(end, bytes);
    else
        ASAN_UNPOISON_MEMORY_REGION(end, bytes);
#endif
}

void TSurface::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = FittingHeight(width, height);
    if (width == FWidth && height == FHeight)
        return;
    std::size_t count = static_cast<std::size_t>(width) * height;
    // A strip snapping its width steps a pixel at a time: a size that still fits the buffer
    // and leaves little of it unused keeps the buffer. A much smaller one gets its own, so a
    // surface once large does not hold that memory for good.
    std::size_t capacity = FPixels.capacity();
    if (count <= capacity && capacity - count <= std::min(count, MaximumUnusedPixels))
        ResizeInPlace(width, height);
    else
        ResizeInNewBuffer(width, height);
    FWidth = width;
    FHeight = height;
}

void TSurface::ResizeInNewBuffer(int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    int sharedWidth = std::min(width, FWidth);
    int sharedHeight = std::min(height, FHeight);
    for (int y = 0; y < sharedHeight; ++y)
        std::copy_n(Row(y), sharedWidth, pixels.data() + static_cast<std::size_t>(y) * width);
    FPixels = std::move(pixels);
}

void TSurface::ResizeInPlace(int width, int height)
{
    std::size_t count = static_cast<std::size_t>(width) * height;
    int sharedWidth = std::min(width, FWidth);
    int sharedHeight = std::min(height, FHeight);
    MarkSpareCapacity(false);
    FPixels.resize(std::max(count, FPixels.size()));
    std::uint32_t* pixels = FPixels.data();
    auto from = [&](int y) { return pixels + static_cast<std::size_t>(y) * FWidth; };
    auto to = [&](int y) { return pixels + static_cast<std::size_t>(y) * width; };
    if (width > FWidth) {
        // Rows move towards the end: the last first, so none is overwritten before it moves.
        // The new pixels right of a row lie past every row still to move.
        for (int y = sharedHeight - 1; y >= 0; --y) {
            std::copy_backward(from(y), from(y) + sharedWidth, to(y) + sharedWidth);
            std::fill(to(y) + sharedWidth, to(y) + width, 0);
        }
    } else if (width < FWidth) {
        // Rows move towards the start: the first first.
        for (int y = 1; y < sharedHeight; ++y)
            std::copy(from(y), from(y) + sharedWidth, to(y));
    }
    std::fill(to(sharedHeight), pixels + count, 0);
    FPixels.resize(count);
    MarkSpareCapacity(true);
}
