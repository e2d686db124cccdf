// SPDX-License-Identifier: MIT
#include "calstrip/model/SlotLayout.h"

#include <algorithm>

namespace calstrip {

SlotLayout SlotLayout::Fixed(int left, int width, int count)
{
    SlotLayout layout;
    layout.FLeft = left;
    layout.FWidth = std::max(width, 0);
    layout.FCount = std::max(count, 0);
    return layout;
}

SlotLayout SlotLayout::Spread(int left, int right, int count)
{
    SlotLayout layout;
    layout.FLeft = left;
    layout.FCount = std::max(count, 0);
    const int span = std::max(right - left, 0);
    if (layout.FCount > 0) {
        layout.FWidth = span / layout.FCount;
        layout.FExtra = span % layout.FCount;
    }
    return layout;
}

// Slot i gets one of the spread pixels for each whole step of count / extra it has passed,
// so the wider slots lie evenly along the row (Bresenham's rule). A row with none to spread,
// as every fixed one, needs no division: a paint asks for a hundred edges.
int SlotLayout::Left(int slot) const
{
    const long long spread = FExtra > 0 ? static_cast<long long>(slot) * FExtra / FCount : 0;
    return FLeft + slot * FWidth + static_cast<int>(spread);
}

std::optional<int> SlotLayout::SlotAt(int x) const
{
    if (FCount == 0 || x < FLeft || x >= End())
        return std::nullopt;
    // The estimate by the narrow width is never below the slot; walk back to it.
    int slot = FWidth > 0 ? std::min((x - FLeft) / FWidth, FCount - 1) : FCount - 1;
    while (slot > 0 && Left(slot) > x)
        --slot;
    return slot;
}

}  // namespace calstrip
