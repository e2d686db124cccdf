// SPDX-License-Identifier: MIT
#pragma once
// The ratio of device pixels to logical pixels, and how logical coordinates land on device
// pixels: a logical edge e lies at device edge round(e * ratio) (halves rounded up), so the
// logical pixel x covers the device pixels from Edge(x) to Edge(x + 1) - 1 and neighbouring
// boxes meet with no gap or overlap at any ratio. The ratio is kept as a multiple of 1/1024,
// so that every mapping is exact integer arithmetic.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/rtl/IntegerDivision.h"
#include "platform/vcl/raster/Paint.h"

class DeviceScale {
public:
    // The ratios a canvas draws at; anything outside, or no number, counts as 1.
    static constexpr double Smallest = 0.25;
    static constexpr double Largest = 16;

    DeviceScale() = default;
    explicit DeviceScale(double ratio)
    {
        if (ratio >= Smallest && ratio <= Largest)
            FNumerator = std::max<std::int64_t>(1, std::llround(ratio * Denominator));
    }

    double Ratio() const { return static_cast<double>(FNumerator) / Denominator; }
    bool IsOne() const { return FNumerator == Denominator; }
    friend bool operator==(const DeviceScale&, const DeviceScale&) = default;

    // The device edge of a logical edge.
    std::int64_t Edge(std::int64_t logical) const
    {
        if (IsOne())
            return logical;
        return FloorDivide<std::int64_t>(2 * logical * FNumerator + Denominator, 2 * Denominator);
    }
    // The logical pixel whose device pixels hold the device pixel: the last x with
    // Edge(x) <= device.
    std::int64_t PixelOf(std::int64_t device) const
    {
        if (IsOne())
            return device;
        return CeilDivide<std::int64_t>(Denominator * (2 * device + 1), 2 * FNumerator) - 1;
    }
    // A logical length of at least one pixel (a pen's width) in device pixels, rounded, at
    // least 1, the same wherever it stands.
    std::int64_t Length(std::int64_t logical) const
    {
        return std::max<std::int64_t>(1, Edge(std::max<std::int64_t>(logical, 1)));
    }
    // The device box of a logical box.
    ClipBox Box(const ClipBox& logical) const
    {
        return {Edge(logical.Left), Edge(logical.Top), Edge(logical.Right), Edge(logical.Bottom)};
    }
    // The logical pixels that touch the device box.
    ClipBox LogicalBox(const ClipBox& device) const
    {
        return {PixelOf(device.Left), PixelOf(device.Top), PixelOf(device.Right - 1) + 1,
                PixelOf(device.Bottom - 1) + 1};
    }

private:
    static constexpr std::int64_t Denominator = 1024;
    std::int64_t FNumerator = Denominator;
};

// The ratio at which to show a surface drawn at `ratio`: the ratio itself, so that the window
// system copies its pixels one to one (the scale holds it only to 1/1024), or 1 where the
// canvas draws at 1 for want of a usable ratio.
inline double ShownRatio(double ratio) { return DeviceScale(ratio).IsOne() ? 1.0 : ratio; }
