// SPDX-License-Identifier: MIT
#pragma once
// A set of days kept as its maximal runs of consecutive days: sorted, disjoint, and never
// touching (a day added next to a run joins it). Adding or removing a range costs
// O(log n + k) for n runs of which it meets k; the days of one month, O(log n).

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "calstrip/model/DayMask.h"
#include "calstrip/model/DayRange.h"

namespace calstrip {

class DaySet {
public:
    // Each answers whether the set changed. A range whose last day is before its first is
    // taken from the earlier day to the later.
    bool Add(DayRange range);
    bool Remove(DayRange range);
    bool Clear();

    bool Empty() const { return FRuns.empty(); }
    std::size_t RunCount() const { return FRuns.size(); }
    long long DayCount() const { return FDayCount; }
    bool Contains(std::chrono::sys_days day) const { return RunAt(day).has_value(); }
    // The run that holds day.
    std::optional<DayRange> RunAt(std::chrono::sys_days day) const;
    // The days of month in the set.
    DayMask DaysIn(std::chrono::year_month month) const;

    // Calls f(DayRange) for each run, from the earliest.
    template <typename F> void ForEachRun(F f) const
    {
        for (const auto& [first, last] : FRuns)
            f(DayRange{first, last});
    }
    // Calls f(DayRange) for each run that holds a day of range, whole, from the earliest.
    template <typename F> void ForEachRunMeeting(DayRange range, F f) const
    {
        range = DayRange::Between(range.First, range.Last);
        for (auto run = FirstEndingFrom(range.First); run != FRuns.end() && run->first <= range.Last; ++run)
            f(DayRange{run->first, run->second});
    }
    std::vector<DayRange> Runs() const;
    std::optional<DayRange> LastRun() const;

    friend bool operator==(const DaySet&, const DaySet&) = default;

private:
    using RunMap = std::map<std::chrono::sys_days, std::chrono::sys_days>;  // first day -> last day
    // The first run that ends on or after day.
    RunMap::const_iterator FirstEndingFrom(std::chrono::sys_days day) const;
    void Insert(RunMap::const_iterator hint, DayRange run);
    RunMap::const_iterator Erase(RunMap::const_iterator run);

    RunMap FRuns;
    long long FDayCount = 0;
};

}  // namespace calstrip
