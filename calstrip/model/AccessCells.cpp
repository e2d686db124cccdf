// SPDX-License-Identifier: MIT
#include "calstrip/model/AccessCells.h"

namespace calstrip {

// Cells come in slot order, and slots without a label are skipped, so a cell's index can be lower
// than its slot's number. The layout's month length filters the days, so month must be the one it
// was made for.
std::vector<AccessCell> AccessCells(const StripLayout& layout, std::chrono::year_month month)
{
    std::vector<AccessCell> cells;
    const SlotLabels& labels = layout.Labels();
    for (int slot = 0; slot < layout.Slots().Count(); ++slot) {
        if (labels.Labelled(slot, layout.MonthLength()))
            cells.push_back(
                {month / std::chrono::day{static_cast<unsigned>(labels.DayOf(slot))}, layout.SlotColumn(slot)});
    }
    return cells;
}

std::optional<int> CellOfDay(const StripLayout& layout, int day)
{
    const std::optional<int> slot = layout.SlotOfDay(day);
    if (!slot)
        return std::nullopt;
    // Counting the labelled slots before the day's own, by the same test as AccessCells, gives the
    // day's index in that list.
    int cell = 0;
    for (int before = 0; before < *slot; ++before)
        cell += layout.Labels().Labelled(before, layout.MonthLength()) ? 1 : 0;
    return cell;
}

}  // namespace calstrip
