// SPDX-License-Identifier: MIT
// What a strip's state lets be selected: the days that can be selected and the lengths of a
// gesture's range.
#include <algorithm>
#include <utility>

#include "calstrip/model/StripState.h"

using namespace std::chrono;

namespace calstrip {

DayMask StripState::UntakableIn(year_month month) const
{
    DayMask untakable = FSelectable.UnselectableIn(month);
    if (!month.ok())
        return untakable;
    const sys_days first{month / 1};
    const sys_days last{month / std::chrono::last};
    // With the minimum on 10 March the difference is 9, so days 1 to 9 are marked. A minimum past
    // the month is cut to the day after its end, which marks the whole month and no more.
    if (FMinimum > first)
        untakable.Add(1, static_cast<unsigned>((std::min(FMinimum, last + days{1}) - first).count()));
    // With the maximum on 20 March the difference is 19, so the run starts at day 21. A maximum
    // before the month is cut to the day before its first, and -1 + 2 starts the run at 1.
    if (FMaximum < last)
        untakable.Add(static_cast<unsigned>((std::max(FMaximum, first - days{1}) - first).count() + 2), 31);
    return untakable;
}

bool StripState::RemoveAll(const DaySet& days)
{
    bool changed = false;
    // Remove stands first in the ||: the other way round, the first run that changed something
    // would keep the later ones from being removed.
    days.ForEachRun([&](DayRange run) { changed = FSelection.Remove(run) || changed; });
    return changed;
}

StateChanges StripState::SetSelectable(sys_days day, bool selectable)
{
    StateChanges changes;
    FSelectable.SetSelectable(day, selectable);
    if (!selectable)
        changes.Selection = FSelection.Remove(DayRange::Of(day));
    return changes;
}

StateChanges StripState::SetSelectablePredicate(SelectableDays::Predicate predicate)
{
    FSelectable.SetPredicate(std::move(predicate));
    StateChanges changes;
    changes.Selection = RemoveAll(FSelectable.UnselectableAmong(FSelection));
    return changes;
}

StateChanges StripState::SetMinimumLength(int length)
{
    const Look before = Take();
    FMinimumLength = std::max(length, 0);
    // A maximum of 0 means no limit, so it must not be raised to the minimum.
    if (FMaximumLength != 0 && FMinimumLength > FMaximumLength)
        FMaximumLength = FMinimumLength;
    return Since(before);
}

StateChanges StripState::SetMaximumLength(int length)
{
    const Look before = Take();
    FMaximumLength = std::max(length, 0);
    if (FMaximumLength != 0 && FMinimumLength > FMaximumLength)
        FMinimumLength = FMaximumLength;
    return Since(before);
}

StateChanges StripState::SetUnit(SelectionUnit unit)
{
    if (unit != SelectionUnit::Days && unit != SelectionUnit::Weeks)
        return StateChanges::Refusal();
    const Look before = Take();
    FUnit = unit;
    return Since(before);
}

StateChanges StripState::SetWeekStart(weekday day)
{
    if (!day.ok())
        return StateChanges::Refusal();
    const Look before = Take();
    FWeekStart = day;
    return Since(before);
}

DayRange StripState::InUnits(DayRange range) const
{
    if (FUnit == SelectionUnit::Days)
        return range;
    // Weekday differences run from 0 to 6, so both ends go back to their week's start. With weeks
    // from Monday, Wednesday goes back 2 days, and a last day on Tuesday goes back 1 and on 6, to
    // Sunday.
    const sys_days first = range.First - (weekday{range.First} - FWeekStart);
    const sys_days last = range.Last - (weekday{range.Last} - FWeekStart) + days{6};
    return {ClampToDomain(first), ClampToDomain(last)};
}

// The maximum counts from the anchor held to the bounds, so that a range started outside
// them takes as many days within them as one started on the bound.
sys_days StripState::WithinMaximum(sys_days anchor, sys_days day) const
{
    if (FMaximumLength == 0)
        return day;
    const sys_days from = std::clamp(anchor, FMinimum, FMaximum);
    if (FUnit == SelectionUnit::Days) {
        const days reach{FMaximumLength - 1};
        return std::clamp(day, from - reach, from + reach);
    }
    // A maximum of 20 days holds 2 weeks. One under 7 still gives 1 here, so that the pending
    // range has a week to show; Commit() checks the real length.
    const int weeks = std::max(FMaximumLength / 7, 1);
    const sys_days weekStart = from - (weekday{from} - FWeekStart);
    return std::clamp(day, weekStart - days{7 * (weeks - 1)}, weekStart + days{7 * weeks - 1});
}

}  // namespace calstrip
