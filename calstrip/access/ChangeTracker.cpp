// SPDX-License-Identifier: MIT
#include "calstrip/access/ChangeTracker.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace calstrip::access {

// The first look is taken here, so the first call of Look reports only what changed after
// construction.
ChangeTracker::ChangeTracker(const StripAccess& access)
    : FLast(Take(access))
{
}

ChangeTracker::Snapshot ChangeTracker::Take(const StripAccess& access)
{
    Snapshot snapshot;
    snapshot.name = access.Name();
    for (const DayCell& cell : access.AllCells())
        snapshot.cells.push_back({cell.date, cell.selected, cell.focused});
    snapshot.previousEnabled = access.ArrowEnabled(Arrow::Previous);
    snapshot.nextEnabled = access.ArrowEnabled(Arrow::Next);
    return snapshot;
}

StripChanges ChangeTracker::Look(const StripAccess& access)
{
    Snapshot now = Take(access);
    StripChanges changes;
    changes.nameChanged = now.name != FLast.name;
    // Only the dates and the number of cells decide a reset, not selection or focus. When there is
    // none, both lists have equal length, which makes FLast.cells[i] a valid index in the loop
    // below.
    changes.cellsReset = !std::equal(now.cells.begin(), now.cells.end(), FLast.cells.begin(), FLast.cells.end(),
                                     [](const CellState& a, const CellState& b) { return a.date == b.date; });
    for (std::size_t i = 0; i < now.cells.size(); ++i) {
        const CellState& cell = now.cells[i];
        // After a reset the old cells no longer line up, so a focused cell counts as newly focused
        // even if its date had the focus before.
        const bool wasFocused = !changes.cellsReset && FLast.cells[i].focused;
        if (cell.focused && !wasFocused)
            changes.focusMoved = static_cast<int>(i);
        if (changes.cellsReset || cell.selected == FLast.cells[i].selected)
            continue;
        (cell.selected ? changes.selected : changes.unselected).push_back(static_cast<int>(i));
    }
    if (now.previousEnabled != FLast.previousEnabled)
        changes.arrowsChanged.push_back(Arrow::Previous);
    if (now.nextEnabled != FLast.nextEnabled)
        changes.arrowsChanged.push_back(Arrow::Next);
    // FLast is replaced last, since the comparisons above read it; an exception before this line
    // keeps the earlier look for the next call.
    FLast = std::move(now);
    return changes;
}

}  // namespace calstrip::access
