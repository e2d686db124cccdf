// SPDX-License-Identifier: MIT
#include "calstrip/model/SelectableDays.h"

#include <algorithm>
#include <utility>

using namespace std::chrono;

namespace calstrip {

bool SelectableDays::SetSelectable(sys_days day, bool selectable)
{
    // The set holds the days that cannot be selected, so allowing a day removes it.
    const bool changed = selectable ? FUnselectable.Remove(DayRange::Of(day)) : FUnselectable.Add(DayRange::Of(day));
    if (changed)
        FKept.clear();
    return changed;
}

void SelectableDays::SetPredicate(Predicate predicate)
{
    FPredicate = std::move(predicate);
    // Dropped each time, as two predicates cannot be compared.
    FKept.clear();
}

bool SelectableDays::Selectable(sys_days day) const
{
    // The set is asked first, so the predicate is not called for a day it already holds.
    return !FUnselectable.Contains(day) && (!FPredicate || FPredicate(day));
}

DayMask SelectableDays::UnselectableIn(year_month month) const
{
    if (!month.ok())
        return {};
    const auto kept = std::find_if(FKept.begin(), FKept.end(), [&](const MonthKept& k) { return k.month == month; });
    if (kept != FKept.end())
        return kept->unselectable;
    DayMask unselectable = FUnselectable.DaysIn(month);
    if (FPredicate) {
        const sys_days first{month / 1};
        const unsigned length = static_cast<unsigned>((month / last).day());
        for (unsigned day = 1; day <= length; ++day)
            if (!unselectable.Has(day) && !FPredicate(first + days{day - 1}))
                unselectable.Add(day, day);
    }
    // A month found above keeps its place, so the one dropped is the one worked out longest ago.
    if (FKept.size() == KeptMonths)
        FKept.erase(FKept.begin());
    FKept.push_back({month, unselectable});
    return unselectable;
}

DaySet SelectableDays::SelectablePart(DayRange range) const
{
    DaySet part;
    ForEachSelectableRun(range, [&](DayRange run) { part.Add(run); });
    return part;
}

DaySet SelectableDays::UnselectableAmong(const DaySet& days) const
{
    DaySet unselectable;
    days.ForEachRun([&](DayRange run) {
        // The whole run goes in, then its selectable parts come out: 1-10 with only day 4 barred
        // adds 1-10, removes 1-3 and 5-10, and leaves 4.
        unselectable.Add(run);
        ForEachSelectableRun(run, [&](DayRange kept) { unselectable.Remove(kept); });
    });
    return unselectable;
}

}  // namespace calstrip
