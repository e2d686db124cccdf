// SPDX-License-Identifier: MIT
#include "LeaveTable.h"

// Holds the team's leave in memory and serves it to Qt views, with the people fixed at
// construction and the working days computed on request through the given predicate. Edits from a
// view arrive in setData and those from code in setLeave, which setData also calls, so a change is
// stored and announced in one place.
LeaveTable::LeaveTable(const QStringList& people, std::function<bool(QDate)> isWorkingDay, QObject* parent)
    : QAbstractTableModel(parent)
    , m_isWorkingDay(std::move(isWorkingDay))
{
    for (const QString& name : people)
        m_people.append({name, {}});
}

// The table is flat: a valid parent is a cell, and cells have no children.
int LeaveTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_people.size()); }

int LeaveTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LeaveTable::data(const QModelIndex& index, int role) const
{
    // Turns away invalid, out-of-range and other models' indexes before the row is used in at().
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Entry& entry = m_people.at(index.row());
    switch (index.column()) {
    case Person:
        return role == Qt::DisplayRole ? QVariant(entry.name) : QVariant();
    case Leave:
        // The ranges go out only under the edit role; there is no display text for this column.
        return role == Qt::EditRole ? QVariant::fromValue(entry.leave) : QVariant();
    case WorkingDays:
        if (role == Qt::DisplayRole)
            return workingDaysTaken(index.row());
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    return {};
}

bool LeaveTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A value of another type is refused here, since value() would otherwise turn it into an empty
    // list and erase the leave.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != Leave || role != Qt::EditRole
        || !value.canConvert<QList<calstrip::DateRange>>())
        return false;
    setLeave(index.row(), value.value<QList<calstrip::DateRange>>());
    return true;
}

Qt::ItemFlags LeaveTable::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == Leave)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant LeaveTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Person:
        return tr("Person");
    case Leave:
        return tr("Leave");
    case WorkingDays:
        return tr("Working days");
    }
    return {};
}

void LeaveTable::setLeave(int row, const QList<calstrip::DateRange>& leave)
{
    Entry& entry = m_people[row];
    // An equal list emits nothing, which stops the loop when a listener of dataChanged writes the
    // same leave back.
    if (entry.leave == leave)
        return;
    entry.leave = leave;
    // The signal spans both columns because the working days derive from the leave.
    emit dataChanged(index(row, Leave), index(row, WorkingDays));
}

int LeaveTable::workingDaysTaken(int row) const
{
    int days = 0;
    for (const calstrip::DateRange& range : m_people.at(row).leave) {
        // Each range is walked day by day on its own, so a day held by two ranges would count
        // twice.
        for (QDate day = range.first; range.contains(day); day = day.addDays(1))
            days += m_isWorkingDay(day) ? 1 : 0;
    }
    return days;
}
