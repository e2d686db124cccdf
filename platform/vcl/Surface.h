// SPDX-License-Identifier: MIT
#pragma once
// A 32-bit pixel surface, 0x00RRGGBB a pixel, rows top to bottom.

#include <cstdint>
#include <vector>

// The colour of a surface pixel, 0x00RRGGBB.
struct TPixelColor {
    std::uint32_t RGB = 0;

    // Every channel inverted: inverting twice gives the colour back.
    constexpr TPixelColor Inverted() const { return {RGB ^ 0xFFFFFF}; }
    friend constexpr bool operator==(TPixelColor, TPixelColor) = default;
};

class TSurface {
public:
    // The most pixels a surface holds (64 MiB of them). A larger size keeps its width and
    // only the rows that fit: a control as tall as 32767 pixels cannot ask for gigabytes,
    // and what is drawn below the last row is clipped like anything outside.
    static constexpr std::int64_t MaximumPixels = std::int64_t{1} << 24;

    TSurface() = default;
    // A negative width or height is taken as 0.
    TSurface(int width, int height, std::uint32_t fill = 0);
    TSurface(const TSurface&) = default;
    TSurface(TSurface&&) noexcept = default;
    TSurface& operator=(const TSurface& other);
    TSurface& operator=(TSurface&&) noexcept = default;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Changes the size, keeping the pixels of the part both sizes share; new pixels are 0.
    void Resize(int width, int height);

    // Pixel access without a range check: the caller keeps to 0 <= x < Width and
    // 0 <= y < Height.
    std::uint32_t Pixel(int x, int y) const { return FPixels[Index(x, y)]; }
    void SetPixel(int x, int y, std::uint32_t pixel) { FPixels[Index(x, y)] = pixel; }

    std::uint32_t* Row(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
    const std::uint32_t* Row(int y) const { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
    const std::uint32_t* Data() const { return FPixels.data(); }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * FWidth + x; }
    void ResizeInPlace(int width, int height);
    void ResizeInNewBuffer(int width, int height);
    // Under AddressSanitizer, marks the buffer past the pixels unaddressable (or addressable
    // again, before the pixels grow into it).
    void MarkSpareCapacity(bool unaddressable);

    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint32_t> FPixels;
};
