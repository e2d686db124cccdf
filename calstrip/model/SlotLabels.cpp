// SPDX-License-Identifier: MIT
#include "calstrip/model/SlotLabels.h"

#include <algorithm>

namespace calstrip {

SlotLabels::SlotLabels(int start, int wrap)
    : FStart(std::max(start, 1))
    , FWrap(std::max(wrap, 1))
{
}

// A count that starts past the wrap day wraps in the first slot already. Within its first
// two wraps, where a strip's slots lie, a subtraction takes the place of the division: a
// paint asks for the day of every slot.
int SlotLabels::DayOf(int slot) const
{
    const unsigned wrap = static_cast<unsigned>(FWrap);
    const unsigned first = FStart > FWrap ? 1 : static_cast<unsigned>(FStart);
    unsigned offset = first - 1 + static_cast<unsigned>(std::max(slot, 0));
    if (offset >= wrap)
        offset = offset - wrap < wrap ? offset - wrap : offset % wrap;
    return static_cast<int>(offset) + 1;
}

bool SlotLabels::Labelled(int slot, int monthLength) const
{
    const int day = DayOf(slot);
    return day <= monthLength && (FStart < FWrap || day < FWrap);
}

// Every slot that shows one day is labelled alike, so the first one decides.
std::optional<int> SlotLabels::SlotOf(int day, int monthLength, int slotCount) const
{
    if (day < 1 || day > FWrap)
        return std::nullopt;
    const int first = FStart > FWrap ? 1 : FStart;
    const int slot = ((day - first) % FWrap + FWrap) % FWrap;
    if (slot >= slotCount || !Labelled(slot, monthLength))
        return std::nullopt;
    return slot;
}

}  // namespace calstrip
