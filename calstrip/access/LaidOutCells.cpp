// SPDX-License-Identifier: MIT
#include "calstrip/access/LaidOutCells.h"

#include <cstddef>
#include <vector>

#include "calstrip/model/AccessCells.h"

namespace calstrip::access {

Box BoxOf(const calstrip::Box& box) { return {box.Left, box.Top, box.Width(), box.Height()}; }

int CellCount(const StripLayout& layout, std::chrono::year_month month)
{
    return static_cast<int>(AccessCells(layout, month).size());
}

namespace {

// The two masks know only a day number, so they must describe the same month as the cells. Focus
// and today are full dates and match no cell of another month; left empty, they match none at all.
DayCell Marked(const AccessCell& shown, const DayMarks& marks)
{
    const std::chrono::sys_days day{shown.Date};
    DayCell cell;
    cell.date = shown.Date;
    cell.box = BoxOf(shown.Area);
    cell.selected = marks.selected.Has(static_cast<unsigned>(shown.Date.day()));
    cell.unavailable = marks.unavailable.Has(static_cast<unsigned>(shown.Date.day()));
    cell.focused = marks.focus == day;
    cell.today = marks.today == day;
    return cell;
}

}  // namespace

// The whole list is laid out to fetch one cell, so CellsOf is the cheaper way to read them all. An
// index out of range, a negative one included, makes at() throw std::out_of_range.
DayCell CellAt(const StripLayout& layout, std::chrono::year_month month, int index, const DayMarks& marks)
{
    const std::vector<AccessCell> cells = AccessCells(layout, month);
    return Marked(cells.at(static_cast<std::size_t>(index)), marks);
}

std::vector<DayCell> CellsOf(const StripLayout& layout, std::chrono::year_month month, const DayMarks& marks)
{
    std::vector<DayCell> cells;
    for (const AccessCell& shown : AccessCells(layout, month))
        cells.push_back(Marked(shown, marks));
    return cells;
}

Box ArrowBoxOf(const StripLayout& layout, Arrow arrow)
{
    return BoxOf(layout.ArrowHitBox(arrow == Arrow::Previous ? calstrip::Arrow::Previous : calstrip::Arrow::Next));
}

}  // namespace calstrip::access
