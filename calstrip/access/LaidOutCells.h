// SPDX-License-Identifier: MIT
#pragma once
// A strip that the model lays out, as a screen reader is told of it, whichever face it has:
// a cell for each of the layout's AccessCells with its date, its box and the states the face
// marks, and each arrow's box where a press hits it.

#include <chrono>
#include <optional>
#include <vector>

#include "calstrip/access/StripAccess.h"
#include "calstrip/model/DayMask.h"
#include "calstrip/model/StripLayout.h"

namespace calstrip::access {

// What the face holds of the days of the month on show.
struct DayMarks {
    DayMask selected;
    DayMask unavailable;  // the days that cannot be selected, where the face has such days
    std::optional<std::chrono::sys_days> focus;
    std::optional<std::chrono::sys_days> today;
};

Box BoxOf(const calstrip::Box& box);

// The cells of a strip laid out by layout that shows month, and cell index of them, in
// [0, CellCount(layout, month)).
int CellCount(const StripLayout& layout, std::chrono::year_month month);
DayCell CellAt(const StripLayout& layout, std::chrono::year_month month, int index, const DayMarks& marks);
std::vector<DayCell> CellsOf(const StripLayout& layout, std::chrono::year_month month, const DayMarks& marks);

Box ArrowBoxOf(const StripLayout& layout, Arrow arrow);

}  // namespace calstrip::access
