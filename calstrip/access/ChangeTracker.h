// SPDX-License-Identifier: MIT
#pragma once
// What changed in a strip between two looks, as a screen reader is to hear it: a new name,
// other days on show, cells selected or no longer selected, the focus on another cell, an
// arrow that became usable or unusable.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "calstrip/access/StripAccess.h"

namespace calstrip::access {

struct StripChanges {
    bool nameChanged = false;
    // Other days on show (another month, another layout): the cells are all new, and
    // their selection is not reported cell by cell.
    bool cellsReset = false;
    std::vector<int> selected;
    std::vector<int> unselected;
    // The cell that has the focus now, when it moved there.
    std::optional<int> focusMoved;
    std::vector<Arrow> arrowsChanged;

    bool Empty() const
    {
        return !nameChanged && !cellsReset && selected.empty() && unselected.empty() && !focusMoved
            && arrowsChanged.empty();
    }
};

class ChangeTracker {
public:
    // Takes the first look.
    explicit ChangeTracker(const StripAccess& access);

    // What changed since the last look; this look becomes the last.
    StripChanges Look(const StripAccess& access);

private:
    struct CellState {
        std::chrono::year_month_day date;
        bool selected = false;
        bool focused = false;
    };
    struct Snapshot {
        std::string name;
        std::vector<CellState> cells;
        bool previousEnabled = false;
        bool nextEnabled = false;
    };
    static Snapshot Take(const StripAccess& access);

    Snapshot FLast;
};

}  // namespace calstrip::access
