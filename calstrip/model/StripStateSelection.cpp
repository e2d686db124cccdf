// SPDX-License-Identifier: MIT
// The selection of a strip's state, and the pending range that a gesture commits to it.
#include <algorithm>
#include <utility>

#include "calstrip/model/StripState.h"

using namespace std::chrono;

namespace calstrip {

namespace {

// The latest run of days alone, as Single mode keeps it.
DaySet LatestRunOf(const DaySet& days)
{
    DaySet latest;
    if (const std::optional<DayRange> run = days.LastRun())
        latest.Add(*run);
    return latest;
}

}  // namespace

bool StripState::Replace(DaySet selection)
{
    // An equal selection counts as no change, so callers can report the answer as it is.
    if (selection == FSelection)
        return false;
    FSelection = std::move(selection);
    return true;
}

DaySet StripState::Allowed(DayRange range) const
{
    DaySet allowed;
    ForEachAllowedRun(range, [&](DayRange run) { allowed.Add(run); });
    return allowed;
}

// A gesture that would take no day, or fewer than the minimum length, changes nothing: a
// stray click does not clear the selection.
bool StripState::Commit(DayRange range, Gesture gesture)
{
    if (FMode == SelectionMode::None)
        return false;
    // The bounds come before the lengths: a week of which only 4 days lie within the bounds counts
    // as 4 below.
    const std::optional<DayRange> held = range.ClippedTo(FMinimum, FMaximum);
    if (!held)
        return false;
    // A removal leaves before the length checks and the selectable days, which limit only what is
    // taken.
    if (gesture == Gesture::Removes)
        return FSelection.Remove(*held);
    if (held->DayCount() < FMinimumLength || (FMaximumLength != 0 && held->DayCount() > FMaximumLength))
        return false;
    const DaySet taken = FSelectable.SelectablePart(*held);
    if (taken.Empty())
        return false;
    // Single mode does the same for Adds and Replaces: where an unselectable day splits the range
    // into 3 to 5 and 7 to 9, only 7 to 9 is kept.
    if (FMode == SelectionMode::Single)
        return Replace(LatestRunOf(taken));
    if (gesture == Gesture::Replaces)
        return Replace(taken);
    bool changed = false;
    taken.ForEachRun([&](DayRange run) { changed = FSelection.Add(run) || changed; });
    return changed;
}

StateChanges StripState::AssignRanges(const std::vector<DayRange>& ranges)
{
    DaySet selection;
    // In None mode neither branch runs, so the empty set clears whatever is selected.
    if (FMode == SelectionMode::Multiple) {
        for (const DayRange& range : ranges)
            ForEachAllowedRun(range, [&](DayRange run) { selection.Add(run); });
    } else if (FMode == SelectionMode::Single) {
        // Goes from the last range backwards until one keeps a day: if the last lies wholly
        // outside the bounds, the one before it is tried.
        for (auto range = ranges.rbegin(); range != ranges.rend() && selection.Empty(); ++range)
            selection = LatestRunOf(Allowed(*range));
    }
    StateChanges changes;
    changes.Selection = Replace(std::move(selection));
    return changes;
}

StateChanges StripState::AddRange(DayRange range)
{
    if (FMode == SelectionMode::Single) {
        const DaySet allowed = Allowed(range);
        if (allowed.Empty())
            return StateChanges::Refusal();
        StateChanges changes;
        changes.Selection = Replace(LatestRunOf(allowed));
        return changes;
    }
    StateChanges changes;
    bool allowed = false;
    if (FMode == SelectionMode::Multiple) {
        ForEachAllowedRun(range, [&](DayRange run) {
            allowed = true;
            changes.Selection = FSelection.Add(run) || changes.Selection;
        });
    }
    // Refused means that no day could be taken, or that the mode is None. Adding days that are all
    // selected already is neither refused nor a change.
    changes.Refused = !allowed;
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
    // ExtensionAnchor() falls back on this day when no range is pending, so a later Shift
    // extension starts here.
    FGestureStart = day;
    if (FSelection.Contains(day))
        changes.Selection = FSelection.Remove(DayRange::Of(day));
    else
        changes.Selection = Commit(DayRange::Of(day), Gesture::Adds);
    // Besides a day that cannot be taken, a minimum length above 1 refuses the toggle, as Commit()
    // gets a single day.
    changes.Refused = !changes.Selection;
    return changes;
}

StateChanges StripState::ToggleFocus()
{
    const DayRange unit = InUnits(DayRange::Of(Focus()));
    StateChanges changes;
    // The focus day alone decides for the whole unit: a week selected in part is removed when the
    // focus day is selected, and filled up otherwise.
    if (FMode == SelectionMode::Multiple)
        changes.Selection = Commit(unit, FSelection.Contains(Focus()) ? Gesture::Removes : Gesture::Adds);
    else
        changes.Selection = Commit(unit, Gesture::Replaces);
    return changes;
}

std::optional<DayRange> StripState::Pending() const
{
    if (!FAnchor)
        return std::nullopt;
    const sys_days end = FDragEnd.value_or(Focus());
    // The length is limited before the range is widened to weeks, as WithinMaximum() already
    // counts in whole weeks. In Days, an anchor on the 10th with a maximum of 3 and the pointer on
    // the 20th gives 10 to 12.
    return InUnits(DayRange::Between(*FAnchor, FGesture == Gesture::Removes ? end : WithinMaximum(*FAnchor, end)));
}

DayMask StripState::PendingIn(year_month month) const
{
    const std::optional<DayRange> pending = Pending();
    if (!pending)
        return {};
    const DayMask days = HeldDaysIn(*pending, month);
    if (FGesture == Gesture::Removes)
        return days;
    return days.Without(FSelectable.UnselectableIn(month));
}

// The three fields go together: a drag end left behind would keep Dragging() true with no range
// pending.
void StripState::DropPending()
{
    FAnchor.reset();
    FDragEnd.reset();
    FGesture = Gesture::Replaces;
}

StateChanges StripState::StartDrag(sys_days day, bool ctrl)
{
    if (FMode == SelectionMode::None)
        return StateChanges::Refusal();
    const Look before = Take();
    day = ClampToDomain(day);
    SetFocus(day);
    // The anchor keeps the day pressed even outside the bounds, where the focus cannot go;
    // Commit() clips the range at the release.
    FAnchor = day;
    FDragEnd = day;
    FGesture = Gesture::Replaces;
    // Decided once, from the day pressed: selected days that the drag crosses later do not change
    // the gesture.
    if (ctrl && FMode == SelectionMode::Multiple)
        FGesture = FSelection.Contains(day) ? Gesture::Removes : Gesture::Adds;
    return Since(before);
}

StateChanges StripState::FollowDrag(sys_days day)
{
    if (!Dragging())
        return {};
    const Look before = Take();
    FDragEnd = ClampToDomain(day);
    return Since(before);
}

StateChanges StripState::FinishDrag(bool ctrl)
{
    // An extension with Shift has an anchor but no drag end, so a stray release does not commit
    // it.
    if (!Dragging())
        return {};
    return CommitPending(ctrl);
}

StateChanges StripState::CommitPending(bool adds)
{
    // The range, the gesture and the anchor are read before DropPending() resets the fields they
    // come from. The pending range is gone afterwards even when Commit() takes nothing.
    const std::optional<DayRange> pending = Pending();
    if (!pending)
        return {};
    const Gesture gesture = adds && FGesture == Gesture::Replaces ? Gesture::Adds : FGesture;
    const Look before = Take();
    FGestureStart = FAnchor;
    DropPending();
    const bool selection = Commit(*pending, gesture);
    StateChanges changes = Since(before);
    // Look holds no selection, so Since() cannot tell that it changed.
    changes.Selection = selection;
    return changes;
}

StateChanges StripState::CancelPending()
{
    const Look before = Take();
    // FGestureStart stays, so the next extension can still start from the last gesture.
    DropPending();
    return Since(before);
}

StateChanges StripState::CommitOrSelectFocus(bool adds)
{
    if (FAnchor)
        return CommitPending(adds);
    StateChanges changes;
    FGestureStart = Focus();
    changes.Selection = Commit(InUnits(DayRange::Of(Focus())), adds ? Gesture::Adds : Gesture::Replaces);
    return changes;
}

}  // namespace calstrip
