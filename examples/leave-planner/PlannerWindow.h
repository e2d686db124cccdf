// SPDX-License-Identifier: MIT
#pragma once
// A team's leave for one year: a table with a strip per person (all in the month the detail
// strip starts at) and, below it, a detail strip of three months with the leave of the person
// chosen in the table. Weekends and public holidays cannot be taken; the holidays carry their
// names as tool tips. Leave is edited in either place: in the table (double-click a row's
// strip) or in the detail strip.

#include <QMainWindow>

#include "Holidays.h"

class QLabel;
class QSettings;
class QTableView;
class LeaveTable;
namespace calstrip {
class DateStrip;
class DateStripDelegate;
}  // namespace calstrip

class PlannerWindow : public QMainWindow {
    Q_OBJECT

public:
    PlannerWindow(int year, const QStringList& people, QWidget* parent = nullptr);

    calstrip::DateStrip& detailStrip() { return *m_detail; }
    QTableView& table() { return *m_table; }
    // Makes row the person the detail strip shows.
    void choosePerson(int row);
    // A line a person: the name, the ranges of leave and the working days they take.
    QStringList summaryLines() const;

    void load(const QSettings& settings);
    void save(QSettings& settings) const;

private:
    QString leaveKey(int row) const;
    int chosenRow() const;
    void showChosenPerson();
    void takeDetailSelection();

    int m_year;
    QList<Holiday> m_holidays;
    LeaveTable* m_leave;
    QTableView* m_table;
    calstrip::DateStripDelegate* m_delegate;
    QLabel* m_chosen;
    calstrip::DateStrip* m_detail;
};
