// SPDX-License-Identifier: MIT
#pragma once
// The children of a strip's accessible table: an arrow button with its press action, and
// a day cell named by its full date, with a toggle action where the strip is interactive.
// A day's description tells what its name does not: "today", and where a user selects days
// whether it is selected ("today, not selected"), so that a screen reader that says no
// selected state for table cells still tells it with each day and when it changes.
// Both read the strip live through their table, so they always tell what is on show. With
// several months shown, a day is a child of its month's table (MonthTable).

#include <QAccessibleInterface>

#include "calstrip/access/StripAccess.h"

namespace calstrip::access {

class MonthTable;
class StripAccessible;

// What both children are: leaves of the table, with no object of their own.
class StripChild : public QAccessibleInterface {
public:
    explicit StripChild(StripAccessible& table)
        : FTable(table)
    {
    }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }

protected:
    StripAccessible& FTable;
};

class ArrowAccessible : public StripChild, public QAccessibleActionInterface {
public:
    ArrowAccessible(StripAccessible& table, Arrow arrow);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Arrow FArrow;
};

class DayAccessible : public StripChild, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    // index is the strip's cell index; month the table of several months' strip it is in.
    DayAccessible(StripAccessible& table, int index, MonthTable* month = nullptr);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    DayCell Day() const;

    int FIndex;
    MonthTable* FMonth;
};

}  // namespace calstrip::access
