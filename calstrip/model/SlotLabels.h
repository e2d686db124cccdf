// SPDX-License-Identifier: MIT
#pragma once
// Which day each slot of a row is labelled with. The first slot counts from a start day,
// each next slot one more, and the count wraps to 1 after a wrap day: with start 25 and wrap
// 31 the slots show 25 to 31, then 1, 2 and on. A slot shows its labels only while its day is
// in the month, and never the wrap day itself when the count started there or later. Every
// slot has a separator at its left but the first one of a count that starts at 1.

#include <optional>

namespace calstrip {

class SlotLabels {
public:
    // Start and wrap are days of 1 to 31; anything below 1 is taken as 1.
    SlotLabels(int start, int wrap);

    // The day slot shows, counted as above.
    int DayOf(int slot) const;
    bool HasSeparator(int slot) const { return slot != 0 || FStart != 1; }
    // Whether slot shows its labels in a month of monthLength days.
    bool Labelled(int slot, int monthLength) const;
    // The first of slotCount slots that shows day with its labels, or none.
    std::optional<int> SlotOf(int day, int monthLength, int slotCount) const;

private:
    int FStart;
    int FWrap;
};

}  // namespace calstrip
