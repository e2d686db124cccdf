// SPDX-License-Identifier: MIT
#include "calstrip/model/DaySet.h"

#include <algorithm>
#include <iterator>

using namespace std::chrono;

namespace calstrip {

// The runs are disjoint and sorted by their first days, so by their last days too.
DaySet::RunMap::const_iterator DaySet::FirstEndingFrom(sys_days day) const
{
    // Only the run just before the first one starting after day can still reach it. With runs 3-5
    // and 9-12, day 5 gives 3-5 and day 6 gives 9-12.
    auto run = FRuns.upper_bound(day);
    if (run != FRuns.begin() && std::prev(run)->second >= day)
        --run;
    return run;
}

void DaySet::Insert(RunMap::const_iterator hint, DayRange run)
{
    // emplace_hint adds nothing when the first day is already a key, yet the count would still
    // grow, so callers erase the runs they replace first.
    FRuns.emplace_hint(hint, run.First, run.Last);
    FDayCount += run.DayCount();
}

DaySet::RunMap::const_iterator DaySet::Erase(RunMap::const_iterator run)
{
    // Counted before the erase, which invalidates run.
    FDayCount -= DayRange{run->first, run->second}.DayCount();
    return FRuns.erase(run);
}

bool DaySet::Add(DayRange range)
{
    range = DayRange::Between(range.First, range.Last);
    // The runs it meets or touches: from the first that ends the day before it or later to
    // the last that starts the day after it or earlier.
    auto run = FirstEndingFrom(range.First - days{1});
    // Testing one run is enough: if it ends just before range, no other can start on range.First
    // without touching it.
    if (run != FRuns.end() && run->first <= range.First && range.Last <= run->second)
        return false;
    DayRange joined = range;
    // Adding day 4 to 1-3 and 5-6 leaves the single run 1-6.
    while (run != FRuns.end() && run->first <= range.Last + days{1}) {
        joined.First = std::min(joined.First, run->first);
        joined.Last = std::max(joined.Last, run->second);
        run = Erase(run);
    }
    Insert(run, joined);
    return true;
}

bool DaySet::Remove(DayRange range)
{
    range = DayRange::Between(range.First, range.Last);
    bool changed = false;
    auto run = FirstEndingFrom(range.First);
    while (run != FRuns.end() && run->first <= range.Last) {
        const DayRange removed{run->first, run->second};
        // The pieces left over go in before run, which already points past the erased one, so the
        // loop never meets them. Taking 4-6 out of 1-10 leaves 1-3 and 7-10.
        run = Erase(run);
        if (removed.First < range.First)
            Insert(run, {removed.First, range.First - days{1}});
        if (removed.Last > range.Last)
            Insert(run, {range.Last + days{1}, removed.Last});
        changed = true;
    }
    return changed;
}

bool DaySet::Clear()
{
    if (FRuns.empty())
        return false;
    FRuns.clear();
    FDayCount = 0;
    return true;
}

std::optional<DayRange> DaySet::RunAt(sys_days day) const
{
    const auto run = FirstEndingFrom(day);
    if (run == FRuns.end() || run->first > day)
        return std::nullopt;
    return DayRange{run->first, run->second};
}

DayMask DaySet::DaysIn(year_month month) const
{
    DayMask mask;
    if (!month.ok())
        return mask;
    const sys_days first{month / 1};
    const sys_days last{month / std::chrono::last};
    // Each run is cut to the month before its days are numbered from 1: 28 January to 3 February
    // gives days 1 to 3 of February.
    for (auto run = FirstEndingFrom(first); run != FRuns.end() && run->first <= last; ++run)
        mask.Add(static_cast<unsigned>((std::max(run->first, first) - first).count()) + 1,
                 static_cast<unsigned>((std::min(run->second, last) - first).count()) + 1);
    return mask;
}

std::vector<DayRange> DaySet::Runs() const
{
    std::vector<DayRange> runs;
    runs.reserve(FRuns.size());
    ForEachRun([&](DayRange run) { runs.push_back(run); });
    return runs;
}

std::optional<DayRange> DaySet::LastRun() const
{
    if (FRuns.empty())
        return std::nullopt;
    const auto& [first, last] = *FRuns.rbegin();
    return DayRange{first, last};
}

}  // namespace calstrip
