// SPDX-License-Identifier: MIT
#include "access/StripChildren.h"

#include <QStringList>

#include "access/MonthTable.h"
#include "access/StripAccessible.h"

namespace calstrip::access {

// Answers for the arrows and days of a strip by asking it anew on each call. A child keeps just a
// reference to the strip's accessible, its arrow or cell index and, for a day among several
// months, its month's table. Names, boxes and states come from StripAccess, with boxes turned into
// screen coordinates by ScreenRect(). Actions go the other way, through StripAccessible::Act(),
// which changes the strip and then reports the outcome. The strip's accessible has to outlive its
// children.
QWindow* StripChild::window() const { return FTable.window(); }

QAccessibleInterface* StripChild::parent() const { return &FTable; }

ArrowAccessible::ArrowAccessible(StripAccessible& table, Arrow arrow)
    : StripChild(table)
    , FArrow(arrow)
{
}

bool ArrowAccessible::isValid() const { return FTable.isValid(); }

QString ArrowAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return {};
    const DateWords& words = FTable.Access().Words();
    return QString::fromStdString(FArrow == Arrow::Previous ? words.previousMonth : words.nextMonth);
}

QRect ArrowAccessible::rect() const { return FTable.ScreenRect(FTable.Access().ArrowBox(FArrow)); }

QAccessible::State ArrowAccessible::state() const
{
    QAccessible::State state;
    state.disabled = !FTable.Access().ArrowEnabled(FArrow);
    // An arrow has no widget of its own, so it is hidden when the strip is.
    state.invisible = FTable.state().invisible;
    return state;
}

void* ArrowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList ArrowAccessible::actionNames() const
{
    if (!FTable.Access().ArrowEnabled(FArrow))
        return {};
    return {pressAction()};
}

void ArrowAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction())
        return;
    // The arrow is copied into the action, because a slot reached by the press may delete the
    // strip and this object with it; nothing here may be used after the call.
    FTable.Act([arrow = FArrow](StripAccess& strip) { strip.PressArrow(arrow); });
}

DayAccessible::DayAccessible(StripAccessible& table, int index, MonthTable* month)
    : StripChild(table)
    , FIndex(index)
    , FMonth(month)
{
}

QAccessibleInterface* DayAccessible::parent() const
{
    if (FMonth)
        return FMonth;
    return &FTable;
}

// A cell can outlast its day for a moment: when 31 days give way to 30, the cell with index 30
// turns invalid until it is dropped.
bool DayAccessible::isValid() const { return FTable.isValid() && FIndex < FTable.Access().CellCount(); }

DayCell DayAccessible::Day() const { return FTable.Access().Cell(FIndex); }

int DayAccessible::columnIndex() const { return FTable.Access().RowPerDay() ? 0 : FIndex; }

int DayAccessible::rowIndex() const
{
    // Rows count from the month's start: cell 40 of the strip is row 9 in a month that starts at
    // 31.
    if (FMonth)
        return FIndex - FMonth->FirstCell();
    return FTable.Access().RowPerDay() ? FIndex : 0;
}

QString DayAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const StripAccess& access = FTable.Access();
    if (t == QAccessible::Name)
        return QString::fromStdString(access.DayName(Day().date));
    if (t != QAccessible::Description)
        return {};
    const DayCell day = Day();
    const DateWords& words = access.Words();
    QStringList marks;
    if (day.today)
        marks.append(QString::fromStdString(words.today));
    if (access.UserSelectable())
        marks.append(QString::fromStdString(day.selected ? words.selected : words.notSelected));
    // Empty for a day that is not today in a strip whose days a user cannot select.
    return marks.join(QStringLiteral(", "));
}

QRect DayAccessible::rect() const { return isValid() ? FTable.ScreenRect(Day().box) : QRect(); }

QAccessible::State DayAccessible::state() const
{
    QAccessible::State state;
    // Returns before Day() is called, since the strip has no cell at this index any more.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const DayCell day = Day();
    // A day that cannot be selected is told as unavailable; the focus can still rest on it.
    state.disabled = day.unavailable;
    state.selectable = !day.unavailable;
    state.selected = day.selected;
    state.invisible = FTable.state().invisible;
    if (FTable.Access().Interactive()) {
        state.focusable = true;
        // The strip may mark a focus day while another widget has the keyboard, so both are
        // needed.
        state.focused = day.focused && FTable.HasFocus();
    }
    return state;
}

void* DayAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    // A strip that is not interactive offers no actions, so its days do not show the toggle.
    if (type == QAccessible::ActionInterface && FTable.Access().Interactive())
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool DayAccessible::isSelected() const { return isValid() && Day().selected; }

// The same table that rowIndex() counts in: the month's, or else the strip's.
QAccessibleInterface* DayAccessible::table() const { return parent(); }

QStringList DayAccessible::actionNames() const { return {toggleAction()}; }

void DayAccessible::doAction(const QString& actionName)
{
    // The strip may have come to show fewer days since the listener got this cell.
    if (actionName != toggleAction() || !isValid())
        return;
    FTable.Act([index = FIndex](StripAccess& strip) { strip.ToggleCell(index); });
}

}  // namespace calstrip::access
