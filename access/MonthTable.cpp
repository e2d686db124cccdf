// SPDX-License-Identifier: MIT
#include "access/MonthTable.h"

#include "access/StripAccessible.h"
#include "access/StripChildren.h"

namespace calstrip::access {

// Presents one month of a strip of several months as a table of one column, with a row for each
// day. Row i is the strip's cell FirstCell() + i; that start and the cell count are asked of
// StripAccess on each call, so the table follows the strip by itself. child() makes a row's
// DayAccessible when first asked, hands it to Qt's cache and keeps its id in FCells. A model reset
// sent by the strip's accessible drops those cells, and later calls make new ones.
MonthTable::MonthTable(StripAccessible& strip, int table)
    : FStrip(strip)
    , FTable(table)
{
}

// The cells keep a pointer to this table as their parent, so they go before it does.
MonthTable::~MonthTable() { DropCells(); }

int MonthTable::FirstCell() const { return FStrip.Access().FirstCellOf(FTable); }

int MonthTable::CellCount() const
{
    const StripAccess& access = FStrip.Access();
    // The next month's start ends this one: starts at 31 and 59 give 28 cells. For the last month,
    // StripAccess has to answer for one place past the end.
    return access.FirstCellOf(FTable + 1) - access.FirstCellOf(FTable);
}

QAccessibleInterface* MonthTable::Cell(int index) const { return child(index - FirstCell()); }

bool MonthTable::isValid() const { return FStrip.isValid() && FTable < FStrip.Access().TableCount(); }

QWindow* MonthTable::window() const { return FStrip.window(); }

QAccessibleInterface* MonthTable::parent() const { return &FStrip; }

QAccessibleInterface* MonthTable::child(int index) const
{
    if (index < 0 || index >= CellCount())
        return nullptr;
    if (const auto found = FCells.constFind(index); found != FCells.constEnd())
        return QAccessible::accessibleInterface(*found);
    // The cell gets the strip's index, not its row, since it reads its day from the strip: row 2
    // of a month that starts at 31 is cell 33.
    auto* made = new DayAccessible(FStrip, FirstCell() + index, const_cast<MonthTable*>(this));
    FCells.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int MonthTable::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = FCells.constBegin(); it != FCells.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

QAccessibleInterface* MonthTable::childAt(int x, int y) const
{
    const int count = CellCount();
    for (int i = 0; i < count; ++i)
        if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y))
            return cell;
    return nullptr;
}

QAccessibleInterface* MonthTable::focusChild() const
{
    if (!FStrip.HasFocus())
        return nullptr;
    const int first = FirstCell();
    const int count = CellCount();
    for (int i = 0; i < count; ++i)
        if (FStrip.Access().Cell(first + i).focused)
            return child(i);
    return nullptr;
}

QString MonthTable::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    return QString::fromStdString(FStrip.Access().TableName(FTable));
}

// From its first day's box to its last's.
QRect MonthTable::rect() const
{
    const int count = CellCount();
    // With no cells, the index of the last one below would be first - 1.
    if (!isValid() || count == 0)
        return {};
    const StripAccess& access = FStrip.Access();
    const int first = FirstCell();
    return FStrip.ScreenRect(access.Cell(first).box).united(FStrip.ScreenRect(access.Cell(first + count - 1).box));
}

QAccessible::State MonthTable::state() const
{
    QAccessible::State state;
    state.invisible = FStrip.state().invisible;
    state.multiSelectable = FStrip.Access().MultiSelectable();
    return state;
}

void* MonthTable::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the table base, which the caller expects behind the void
    // pointer.
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

QAccessibleInterface* MonthTable::cellAt(int row, int column) const { return column == 0 ? child(row) : nullptr; }

QList<QAccessibleInterface*> MonthTable::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    const int first = FirstCell();
    const int count = CellCount();
    for (int i = 0; i < count; ++i)
        if (FStrip.Access().Cell(first + i).selected)
            cells.append(child(i));
    return cells;
}

void MonthTable::modelChange(QAccessibleTableModelChangeEvent* event)
{
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset)
        DropCells();
}

void MonthTable::DropCells()
{
    for (const QAccessible::Id id : std::as_const(FCells))
        QAccessible::deleteAccessibleInterface(id);
    FCells.clear();
}

}  // namespace calstrip::access
