// SPDX-License-Identifier: MIT
#pragma once
// What one operation on a strip's state changed, so that a face tells its listeners once the
// whole change is done, and only of what changed.

namespace calstrip {

struct StateChanges {
    bool Page = false;
    bool Minimum = false;
    bool Maximum = false;
    bool Mode = false;
    bool Selection = false;
    bool Pending = false;
    bool Focus = false;
    bool MinimumLength = false;
    bool MaximumLength = false;
    bool Unit = false;
    bool WeekStart = false;
    bool MonthsShown = false;
    // Nothing was done: a bound, the mode or an input the state cannot take stopped it (a
    // key move at a bound, which the widget beeps at).
    bool Refused = false;

    static StateChanges Refusal()
    {
        StateChanges changes;
        changes.Refused = true;
        return changes;
    }
    bool Any() const
    {
        return Page || Minimum || Maximum || Mode || Selection || Pending || Focus || MinimumLength || MaximumLength
            || Unit || WeekStart || MonthsShown;
    }

    friend bool operator==(const StateChanges&, const StateChanges&) = default;
};

}  // namespace calstrip
