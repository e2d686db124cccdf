// SPDX-License-Identifier: MIT
#include "calstrip/model/SelectableDays.h"

#include <utility>

using namespace std::chrono;

namespace calstrip {

bool SelectableDays::SetSelectable(sys_days day, bool selectable)
{
    const bool changed = selectable ? FUnselectable.Remove(DayRange::Of(day)) : FUnselectable.Add(DayRange::Of(day));
    if (changed)
        FKept.reset();
    return changed;
}

void SelectableDays::SetPredicate(Predicate predicate)
{
    FPredicate = std::move(predicate);
    FKept.reset();
}

bool SelectableDays::Selectable(sys_days day) const
{
    return !FUnselectable.Contains(day) && (!FPredicate || FPredicate(day));
}

DayMask SelectableDays::UnselectableIn(year_month month) const
{
    if (!month.ok())
        return {};
    if (FKept && FKept->month == month)
        return FKept->unselectable;
    DayMask unselectable = FUnselectable.DaysIn(month);
    if (FPredicate) {
        const sys_days first{month / 1};
        const unsigned length = static_cast<unsigned>((month / last).day());
        for (unsigned day = 1; day <= length; ++day)
            if (!unselectable.Has(day) && !FPredicate(first + days{day - 1}))
                unselectable.Add(day, day);
    }
    FKept = MonthKept{month, unselectable};
    return unselectable;
}

DaySet SelectableDays::SelectablePart(DayRange range) const
{
    range = DayRange::Between(range.First, range.Last);
    DaySet part;
    if (!FPredicate) {
        part.Add(range);
        FUnselectable.ForEachRunMeeting(range, [&](DayRange run) { part.Remove(run); });
        return part;
    }
    std::optional<sys_days> runStart;
    for (sys_days day = range.First; day <= range.Last; day += days{1}) {
        const bool selectable = Selectable(day);
        if (selectable && !runStart)
            runStart = day;
        if (!selectable && runStart) {
            part.Add({*runStart, day - days{1}});
            runStart.reset();
        }
    }
    if (runStart)
        part.Add({*runStart, range.Last});
    return part;
}

DaySet SelectableDays::UnselectableAmong(const DaySet& days) const
{
    DaySet unselectable;
    days.ForEachRun([&](DayRange run) {
        const DaySet selectable = SelectablePart(run);
        unselectable.Add(run);
        selectable.ForEachRun([&](DayRange kept) { unselectable.Remove(kept); });
    });
    return unselectable;
}

}  // namespace calstrip
