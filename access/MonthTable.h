// SPDX-License-Identifier: MIT
#pragma once
// One month's table of a strip that shows several months: a child of the strip's accessible,
// named by its month's caption, whose children are that month's day cells, a row each, as the
// table of a strip of one month has them. It reads the strip live through the strip's
// accessible, so it always tells the month at its place.

#include <QAccessibleInterface>
#include <QHash>

#include "access/DayTable.h"

namespace calstrip::access {

class StripAccessible;

class MonthTable : public QAccessibleInterface, public DayTable {
public:
    MonthTable(StripAccessible& strip, int table);
    ~MonthTable() override;

    int Table() const { return FTable; }
    // The strip's cell index of this month's first cell, and the count of its cells.
    int FirstCell() const;
    int CellCount() const;
    // The child that shows the strip's cell index, which is one of this month's.
    QAccessibleInterface* Cell(int index) const;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return CellCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override;
    int columnCount() const override { return 1; }
    int rowCount() const override { return CellCount(); }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    void DropCells();

    StripAccessible& FStrip;
    int FTable;
    // The cells made so far, by row; Qt's cache owns them.
    mutable QHash<int, QAccessible::Id> FCells;
};

}  // namespace calstrip::access
