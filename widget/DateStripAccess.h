// SPDX-License-Identifier: MIT
#pragma once
// The widget as a screen reader reads it: the month caption as its name (with several months
// shown, a table for each, named by its caption), the cells of the model's layout (one a
// day of each month shown) with their full dates, their selected and focused
// states, "today" and whether the day is selected in their description, a toggle for each
// cell, and the arrows, unusable at a bound. Qt's accessibility bridges reach it through the
// factory that every DateStrip installs.

#include <QString>

#include "StripSegments.h"

#include "calstrip/access/LaidOutCells.h"
#include "calstrip/access/StripAccess.h"

class QAccessibleInterface;
class QObject;

namespace calstrip {

class DateStripPrivate;

class DateStripAccess final : public access::StripAccess {
public:
    explicit DateStripAccess(DateStripPrivate& strip);

    std::string Name() const override;
    // The words of the widget's look, in its locale and the language of the translation
    // loaded.
    const access::DateWords& Words() const override;
    // The locale's long date ("Mittwoch, 3. Juli 1996"); in the C locale the English name.
    std::string DayName(std::chrono::year_month_day date) const override;
    bool MultiSelectable() const override;
    bool Interactive() const override { return true; }
    // Not in NoSelection mode, where no day is ever selected.
    bool UserSelectable() const override;
    int TableCount() const override;
    std::string TableName(int table) const override;
    int FirstCellOf(int table) const override;
    int CellCount() const override;
    access::DayCell Cell(int index) const override;
    std::vector<access::DayCell> AllCells() const override;
    void ToggleCell(int index) override;
    access::Box ArrowBox(access::Arrow arrow) const override;
    bool ArrowEnabled(access::Arrow arrow) const override;
    void PressArrow(access::Arrow arrow) override;

private:
    access::DayMarks Marks(std::chrono::year_month month) const;
    // The cells of the month of segment, in the strip's coordinates.
    std::vector<access::DayCell> CellsOf(const StripSegments& shape, int segment) const;

    DateStripPrivate& FStrip;
    mutable access::DateWords FWords;
};

// The accessible interface of a DateStrip; none for any other object.
QAccessibleInterface* dateStripAccessible(const QString& className, QObject* object);

}  // namespace calstrip
