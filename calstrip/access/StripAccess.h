// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader is told about a strip, whichever face it has: its name (the month
// caption), the day cells on show with their dates, states and boxes, and the two arrow
// buttons. Boxes are in the strip's own coordinates. A toolkit's accessibility adapter reads
// a strip through this and nothing else.

#include <chrono>
#include <string>
#include <vector>

#include "calstrip/access/DateWords.h"
#include "calstrip/model/Arrow.h"

namespace calstrip::access {

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(int x, int y) const { return left <= x && x < left + width && top <= y && y < top + height; }
    friend bool operator==(const Box&, const Box&) = default;
};

using calstrip::Arrow;

struct DayCell {
    std::chrono::year_month_day date;
    Box box;
    bool selected = false;
    bool focused = false;
    bool today = false;
    bool unavailable = false;  // the day cannot be selected
};

class StripAccess {
public:
    virtual ~StripAccess() = default;

    // The caption on show: "July 1996".
    virtual std::string Name() const = 0;
    // The words for the names of the days and of the buttons.
    virtual const DateWords& Words() const = 0;
    // A day's full name, as a screen reader says it: "Wednesday, July 3, 1996".
    virtual std::string DayName(std::chrono::year_month_day date) const { return FullDateName(date, Words()); }
    // Whether several ranges can be selected at once.
    virtual bool MultiSelectable() const = 0;
    // Whether the cells take the focus and a toggle action; otherwise they only show.
    virtual bool Interactive() const = 0;
    // Whether a user can select days here, so that each day tells whether it is selected.
    virtual bool UserSelectable() const { return Interactive(); }
    // Whether the table has a row a day, so that a screen reader entering a row tells one
    // day; otherwise it is one row of all the days, a column a day, as the classic strip has it.
    virtual bool RowPerDay() const { return true; }
    // The tables the cells are told in: a strip of several months has one a month, each
    // named by its month, its cells following those of the table before it; a strip of one
    // month is its one table itself. FirstCellOf(TableCount()) is CellCount().
    virtual int TableCount() const { return 1; }
    virtual std::string TableName(int) const { return Name(); }
    virtual int FirstCellOf(int table) const { return table <= 0 ? 0 : CellCount(); }

    // The cells on show, by day (from the left, or the right in a mirrored strip); index is
    // in [0, CellCount()).
    virtual int CellCount() const = 0;
    virtual DayCell Cell(int index) const = 0;
    // Every cell at once, for a face that lays them all out in one go.
    virtual std::vector<DayCell> AllCells() const
    {
        std::vector<DayCell> cells;
        const int count = CellCount();
        for (int i = 0; i < count; ++i)
            cells.push_back(Cell(i));
        return cells;
    }
    // Selects the cell's day, or takes it alone out of the selection; only for an
    // interactive strip.
    virtual void ToggleCell(int index) = 0;

    virtual Box ArrowBox(Arrow arrow) const = 0;
    virtual bool ArrowEnabled(Arrow arrow) const = 0;
    // Presses the arrow as the mouse does. An error goes to the strip's error handling,
    // never to the caller.
    virtual void PressArrow(Arrow arrow) = 0;
};

}  // namespace calstrip::access
