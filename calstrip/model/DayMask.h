// SPDX-License-Identifier: MIT
#pragma once
// The days of one month that a selection covers, one bit a day, and its runs of
// consecutive days.

#include <algorithm>
#include <bit>
#include <cstdint>

namespace calstrip {

class DayMask {
public:
    // Adds the days first..last of 1..31, bounds included; an empty or reversed span adds
    // nothing.
    void Add(unsigned first, unsigned last)
    {
        first = std::max(first, 1u);
        last = std::min(last, 31u);
        if (first > last)
            return;
        const unsigned count = last - first + 1;
        const std::uint32_t span = count == 32 ? ~0u : (std::uint32_t{1} << count) - 1;
        FBits |= span << (first - 1);
    }
    bool Has(unsigned day) const { return day >= 1 && day <= 31 && (FBits >> (day - 1) & 1u) != 0; }
    bool Empty() const { return FBits == 0; }
    // The days of this mask that other does not hold.
    DayMask Without(DayMask other) const
    {
        DayMask rest;
        rest.FBits = FBits & ~other.FBits;
        return rest;
    }

    // Calls f(first, last) for each run of consecutive days, from the earliest.
    template <typename F> void ForEachRun(F f) const
    {
        std::uint32_t bits = FBits;
        while (bits != 0) {
            const unsigned first = static_cast<unsigned>(std::countr_zero(bits));
            const unsigned length = static_cast<unsigned>(std::countr_one(bits >> first));
            f(first + 1, first + length);
            bits &= length + first >= 32 ? 0u : ~0u << (first + length);
        }
    }

    friend bool operator==(DayMask, DayMask) = default;

private:
    std::uint32_t FBits = 0;
};

}  // namespace calstrip
