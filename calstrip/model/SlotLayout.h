// SPDX-License-Identifier: MIT
#pragma once
// Day slots side by side along the strip: slot i spans the columns [Left(i), Right(i)), and
// each slot starts where the one before it ends.

#include <optional>

namespace calstrip {

class SlotLayout {
public:
    SlotLayout() = default;

    // count slots of width pixels each, the first starting at left.
    static SlotLayout Fixed(int left, int width, int count);
    // count slots that fill [left, right) exactly: each is (right - left) / count wide, and
    // the pixels left over widen one slot each, spread evenly along the row.
    static SlotLayout Spread(int left, int right, int count);

    int Count() const { return FCount; }
    // The width of every slot of a fixed layout, of the narrower ones of a spread one.
    int Width() const { return FWidth; }
    int Left(int slot) const;
    int Right(int slot) const { return Left(slot + 1); }
    // The end of the last slot.
    int End() const { return Left(FCount); }
    // The slot that holds column x, or nullopt outside every slot.
    std::optional<int> SlotAt(int x) const;

private:
    int FLeft = 0;
    int FWidth = 0;
    int FCount = 0;
    int FExtra = 0;  // pixels spread over the slots, one each
};

}  // namespace calstrip
