// SPDX-License-Identifier: MIT
// The selection of a strip's state, and the pending range that a gesture commits to it.
#include <algorithm>
#include <utility>

#include "calstrip/model/StripState.h"

using namespace std::chrono;

namespace calstrip {

namespace {

std::optional<DayRange> InDomain(DayRange range)
{
    return DayRange::Between(range.First, range.Last).ClippedTo(FirstDomainDay, LastDomainDay);
}

}  // namespace

bool StripState::Replace(DaySet selection)
{
    if (selection == FSelection)
        return false;
    FSelection = std::move(selection);
    return true;
}

bool StripState::Commit(DayRange range, bool adds)
{
    const std::optional<DayRange> held = range.ClippedTo(FMinimum, FMaximum);
    if (!held || FMode == SelectionMode::None)
        return false;
    if (FMode == SelectionMode::Multiple && adds)
        return FSelection.Add(*held);
    DaySet single;
    single.Add(*held);
    return Replace(std::move(single));
}

StateChanges StripState::AssignRanges(const std::vector<DayRange>& ranges)
{
    DaySet selection;
    if (FMode == SelectionMode::Multiple) {
        for (const DayRange& range : ranges)
            if (const std::optional<DayRange> kept = InDomain(range))
                selection.Add(*kept);
    } else if (FMode == SelectionMode::Single) {
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            if (const std::optional<DayRange> kept = InDomain(*range)) {
                selection.Add(*kept);
                break;
            }
        }
    }
    StateChanges changes;
    changes.Selection = Replace(std::move(selection));
    return changes;
}

StateChanges StripState::AddRange(DayRange range)
{
    const std::optional<DayRange> kept = InDomain(range);
    if (!kept || FMode == SelectionMode::None)
        return StateChanges::Refusal();
    StateChanges changes;
    if (FMode == SelectionMode::Multiple) {
        changes.Selection = FSelection.Add(*kept);
    } else {
        DaySet single;
        single.Add(*kept);
        changes.Selection = Replace(std::move(single));
    }
    return changes;
}

StateChanges StripState::RemoveRange(DayRange range)
{
    StateChanges changes;
    changes.Selection = FSelection.Remove(range);
    return changes;
}

StateChanges StripState::ClearSelection()
{
    StateChanges changes;
    changes.Selection = FSelection.Clear();
    return changes;
}

StateChanges StripState::RemoveRunAt(sys_days day)
{
    StateChanges changes;
    if (const std::optional<DayRange> run = FSelection.RunAt(day))
        changes.Selection = FSelection.Remove(*run);
    return changes;
}

StateChanges StripState::ToggleDay(sys_days day)
{
    StateChanges changes;
    FGestureStart = day;
    if (FSelection.Contains(day))
        changes.Selection = FSelection.Remove(DayRange::Of(day));
    else
        changes.Selection = Commit(DayRange::Of(day), true);
    changes.Refused = !changes.Selection;
    return changes;
}

std::optional<DayRange> StripState::Pending() const
{
    if (!FAnchor)
        return std::nullopt;
    return DayRange::Between(*FAnchor, FDragEnd.value_or(Focus()));
}

DayMask StripState::PendingIn(year_month month) const
{
    const std::optional<DayRange> pending = Pending();
    return pending ? HeldDaysIn(*pending, month) : DayMask{};
}

void StripState::DropPending()
{
    FAnchor.reset();
    FDragEnd.reset();
}

StateChanges StripState::StartDrag(sys_days day)
{
    if (FMode == SelectionMode::None || day < FMinimum || day > FMaximum)
        return StateChanges::Refusal();
    const Look before = Take();
    SetFocus(day);
    FAnchor = day;
    FDragEnd = day;
    return Since(before);
}

StateChanges StripState::FollowDrag(sys_days day)
{
    if (!Dragging())
        return {};
    const Look before = Take();
    FDragEnd = day;
    return Since(before);
}

StateChanges StripState::FinishDrag(bool adds)
{
    if (!Dragging())
        return {};
    return CommitPending(adds);
}

StateChanges StripState::CommitPending(bool adds)
{
    const std::optional<DayRange> pending = Pending();
    if (!pending)
        return {};
    const Look before = Take();
    FGestureStart = FAnchor;
    DropPending();
    const bool selection = Commit(*pending, adds);
    StateChanges changes = Since(before);
    changes.Selection = selection;
    return changes;
}

StateChanges StripState::CancelPending()
{
    const Look before = Take();
    DropPending();
    return Since(before);
}

StateChanges StripState::CommitOrSelectFocus(bool adds)
{
    if (FAnchor)
        return CommitPending(adds);
    StateChanges changes;
    FGestureStart = Focus();
    changes.Selection = Commit(DayRange::Of(Focus()), adds);
    return changes;
}

}  // namespace calstrip
