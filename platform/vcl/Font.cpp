// SPDX-License-Identifier: MIT
#include "platform/vcl/Font.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/rtl/IntegerDivision.h"

namespace {

// value * numerator / denominator rounded half away from zero, kept within +-INT_MAX so that
// its negation is an int too.
int MulDiv(int value, int numerator, int denominator)
{
    std::int64_t result = RoundDivide<std::int64_t>(std::int64_t{value} * numerator, denominator);
    return static_cast<int>(
        std::clamp<std::int64_t>(result, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

}  // namespace

void TFont::Assign(const TPersistent* Source)
{
    auto font = dynamic_cast<const TFont*>(Source);
    if (!font) {
        TPersistent::Assign(Source);  // raises EConvertError naming what could not be assigned
        return;
    }
    FName = font->FName;
    FHeight = font->FHeight;
    FStyle = font->FStyle;
    FColor = font->FColor;
}

int TFont::Size() const { return -MulDiv(FHeight, 72, PixelsPerInch); }

void TFont::SetSize(int points) { FHeight = -MulDiv(points, PixelsPerInch, 72); }
