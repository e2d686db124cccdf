// SPDX-License-Identifier: MIT
#pragma once
// A range of whole days, First to Last, both included.

#include <algorithm>
#include <chrono>
#include <optional>

namespace calstrip {

struct DayRange {
    std::chrono::sys_days First;
    std::chrono::sys_days Last;

    // The days from the earlier of two days to the later.
    static DayRange Between(std::chrono::sys_days a, std::chrono::sys_days b)
    {
        const auto [first, last] = std::minmax(a, b);
        return {first, last};
    }
    static DayRange Of(std::chrono::sys_days day) { return {day, day}; }

    bool Contains(std::chrono::sys_days day) const { return First <= day && day <= Last; }
    long long DayCount() const { return static_cast<long long>((Last - First).count()) + 1; }
    // The part of the range within first..last, or none.
    std::optional<DayRange> ClippedTo(std::chrono::sys_days first, std::chrono::sys_days last) const
    {
        const DayRange clipped{std::max(First, first), std::min(Last, last)};
        if (clipped.Last < clipped.First)
            return std::nullopt;
        return clipped;
    }

    friend bool operator==(const DayRange&, const DayRange&) = default;
};

}  // namespace calstrip
