// SPDX-License-Identifier: MIT
#pragma once
// Ranges of days kept as two parallel lists of dates: entry i of the starts pairs with entry
// i of the ends. An entry may hold no date (its text was none); such a pair covers nothing,
// and while the lists differ in length no pair covers anything. A pair covers the days from
// the earlier of its dates to the later, whatever their order, in every month they reach.

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "calstrip/model/DayMask.h"

namespace calstrip {

class StoredRanges {
public:
    using Entry = std::optional<std::chrono::sys_days>;

    const std::vector<Entry>& Starts() const { return FStarts; }
    const std::vector<Entry>& Ends() const { return FEnds; }

    void AssignStarts(std::vector<Entry> entries);
    void AssignEnds(std::vector<Entry> entries);
    void AppendStart(Entry entry);
    void AppendEnd(Entry entry);
    // Appends a start and an end; on a failure (out of memory) both lists are as they were.
    void AppendPair(Entry start, Entry end);
    void SetStart(std::size_t index, Entry entry);
    void SetEnd(std::size_t index, Entry entry);
    // Keeps the first `first` entries of one list and puts `tail` after them, in time linear
    // in the tail; on a failure (out of memory) the list is as it was.
    void ReplaceStartsFrom(std::size_t first, std::vector<Entry> tail);
    void ReplaceEndsFrom(std::size_t first, std::vector<Entry> tail);
    void Clear();

    // The days of month that the pairs cover. The answer for the last month asked is kept
    // until the ranges change, so repaints of one month cost nothing however many ranges
    // there are.
    DayMask DaysIn(std::chrono::year_month month) const;

private:
    void Changed() { FCachedMonth.reset(); }

    std::vector<Entry> FStarts;
    std::vector<Entry> FEnds;
    mutable std::optional<std::chrono::year_month> FCachedMonth;
    mutable DayMask FCachedDays;
};

}  // namespace calstrip
