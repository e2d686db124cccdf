// SPDX-License-Identifier: MIT
#pragma once
// The accessible face of a strip's widget for Qt's accessibility bridges (AT-SPI on Linux):
// a table named by the month caption, whose children are the two arrow buttons (children 0
// and 1) and one cell per day on show (children 2 on, in the strip's order). In the Qt faces
// each day is a row of one column: a screen reader reads a table's row as one record when
// the focus enters it, and a day is one, so entering the strip tells the focus day, not the
// month. The classic strip keeps its one row with a column a day. A strip that shows several
// months is a grouping instead, named by its first and last month, whose children are the
// two arrow buttons and a table for each month (MonthTable), named by the month, with that
// month's days as its rows.
// It reads the strip through a StripAccess only.
//
// Events follow the strip's paints: after a paint it looks at the strip again and reports
// a new month as a name change and a reset of the table (of each month's table, with several
// months; another count of months as a reorder of the strip's children), each day whose selected state
// changed as a selection add or remove and a description change on its cell, a focus day
// that moved (or the strip taking the focus) as a focus event, and an arrow that became
// usable or unusable as a state change.

#include <QAccessibleWidget>
#include <QHash>
#include <functional>
#include <memory>

#include "access/DayTable.h"
#include "calstrip/access/ChangeTracker.h"
#include "calstrip/access/StripAccess.h"

class QObject;

namespace calstrip::access {

class MonthTable;

class StripAccessible : public QAccessibleWidget, public DayTable {
public:
    StripAccessible(QWidget* widget, std::unique_ptr<StripAccess> access);
    ~StripAccessible() override;

    StripAccess& Access() const { return *FAccess; }
    // Whether the strip's widget has the keyboard focus.
    bool HasFocus() const;
    // A box of the strip in screen coordinates.
    QRect ScreenRect(Box box) const;
    // Looks at the strip and reports what changed since the last look.
    void ReportChanges();
    // Carries out a user's action on the strip, then reports what it changed, unless a slot
    // the action reached deleted the strip, and with it this interface and its children.
    void Act(const std::function<void(StripAccess&)>& action);
    // Reports the focused cell as the focus, while the strip has the keyboard focus.
    void ReportFocus();
    // The child that shows cell index, in its month's table where there are several.
    QAccessibleInterface* Cell(int index) const;
    // Whether the strip shows several months, each in a table of its own.
    bool SeveralMonths() const { return FAccess->TableCount() > 1; }

    QAccessible::Role role() const override { return SeveralMonths() ? QAccessible::Grouping : QAccessible::Table; }
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int columnCount() const override { return FAccess->RowPerDay() ? 1 : FAccess->CellCount(); }
    int rowCount() const override { return FAccess->RowPerDay() ? FAccess->CellCount() : 1; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    static constexpr int ArrowCount = 2;
    void DropChildren();
    // The table of month table, with several months shown.
    MonthTable* Month(int table) const;
    void ReportNewCells();

    std::unique_ptr<StripAccess> FAccess;
    ChangeTracker FTracker;
    std::unique_ptr<QObject> FPaintWatcher;
    // The children made so far, by child index; Qt's cache owns them.
    mutable QHash<int, QAccessible::Id> FChildren;
    // The tables the children were made for.
    int FTableCount;
};

}  // namespace calstrip::access
