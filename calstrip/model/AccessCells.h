// SPDX-License-Identifier: MIT
#pragma once
// The cells a screen reader is told of for a strip that shows a month: one for each slot
// that shows its day's labels, in the order of the slots, with its day and its column as
// shown (a mirrored strip's first cell is at its right). The words for them are the access
// adapters' own.

#include <chrono>
#include <optional>
#include <vector>

#include "calstrip/model/Box.h"
#include "calstrip/model/StripLayout.h"

namespace calstrip {

struct AccessCell {
    std::chrono::year_month_day Date;
    Box Area;

    friend bool operator==(const AccessCell&, const AccessCell&) = default;
};

std::vector<AccessCell> AccessCells(const StripLayout& layout, std::chrono::year_month month);
// The index of the first cell that shows day, or none.
std::optional<int> CellOfDay(const StripLayout& layout, int day);

}  // namespace calstrip
