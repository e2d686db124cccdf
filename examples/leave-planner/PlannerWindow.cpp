// SPDX-License-Identifier: MIT
#include "PlannerWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTableView>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <calstrip/DateStrip.h>
#include <calstrip/DateStripDelegate.h>

#include "LeaveTable.h"

namespace {

// Connects a table, its strip delegate and a detail strip so that leave edited in either place
// ends up in LeaveTable, which load and save exchange with QSettings. Choosing a row loads that
// person's ranges into the detail strip; a selection made there goes back through setLeave, and
// the resulting dataChanged reloads the strip if it covers the chosen row. The equality check in
// setLeave ends that round trip.
QString rangesText(const QList<calstrip::DateRange>& ranges)
{
    QStringList texts;
    for (const calstrip::DateRange& range : ranges)
        texts.append(range.toString());
    return texts.isEmpty() ? QStringLiteral("-") : texts.join(QStringLiteral(", "));
}

}  // namespace

PlannerWindow::PlannerWindow(int year, const QStringList& people, QWidget* parent)
    : QMainWindow(parent)
    , m_year(year)
    , m_holidays(publicHolidays(year))
    , m_table(new QTableView)
    , m_delegate(new calstrip::DateStripDelegate(this))
    , m_chosen(new QLabel)
    , m_detail(new calstrip::DateStrip)
{
    // The holidays are captured by value, so the copies of this predicate given to the model, the
    // strip and the delegate do not depend on the window's member.
    const auto workingDay = [holidays = m_holidays](QDate date) { return isWorkingDay(date, holidays); };
    m_leave = new LeaveTable(people, workingDay, this);

    m_detail->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
    m_detail->setMonthsShown(3);
    m_detail->setSelectablePredicate(workingDay);
    QTextCharFormat holidayFormat;
    holidayFormat.setFontItalic(true);
    for (const Holiday& holiday : std::as_const(m_holidays)) {
        holidayFormat.setToolTip(holiday.name);
        m_detail->setDateTextFormat(holiday.date, holidayFormat);
    }

    m_delegate->setSelectablePredicate(workingDay);
    // Sets the starting month by hand, as the connection made further down passes on only later
    // page changes.
    m_delegate->setCurrentPage(m_detail->yearShown(), m_detail->monthShown());
    // The model comes before the column resize modes, which need existing columns, and before
    // selectionModel() is connected, since setModel installs a new selection model.
    m_table->setModel(m_leave);
    m_table->setItemDelegateForColumn(LeaveTable::Leave, m_delegate);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_table->verticalHeader()->hide();
    // Rows are as tall as the detail strip would like to be, leaving room for a strip in each.
    m_table->verticalHeader()->setDefaultSectionSize(m_detail->sizeHint().height());
    m_table->horizontalHeader()->setSectionResizeMode(LeaveTable::Leave, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(LeaveTable::WorkingDays, QHeaderView::ResizeToContents);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_chosen);
    layout->addWidget(m_detail);
    // The buddy makes the mnemonic in the label's text move the focus to the detail strip.
    m_chosen->setBuddy(m_detail);
    setCentralWidget(central);
    setWindowTitle(tr("Leave planner %1").arg(year));

    connect(m_detail, &calstrip::DateStrip::currentPageChanged, m_delegate,
            &calstrip::DateStripDelegate::setCurrentPage);
    connect(m_detail, &calstrip::DateStrip::selectionChanged, this, &PlannerWindow::takeDetailSelection);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PlannerWindow::showChosenPerson);
    connect(m_leave, &LeaveTable::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                const int row = chosenRow();
                // With no row chosen, row is -1 and the test fails.
                if (topLeft.row() <= row && row <= bottomRight.row())
                    showChosenPerson();
            });
    // Comes after the connections, so that the first choice already fills the label and the detail
    // strip.
    choosePerson(0);
}

void PlannerWindow::choosePerson(int row) { m_table->setCurrentIndex(m_leave->index(row, LeaveTable::Person)); }

QStringList PlannerWindow::summaryLines() const
{
    QStringList lines;
    for (int row = 0; row < m_leave->rowCount(); ++row) {
        lines.append(tr("%1: %2 (working days: %3)")
                         .arg(m_leave->person(row), rangesText(m_leave->leave(row)))
                         .arg(m_leave->workingDaysTaken(row)));
    }
    return lines;
}

void PlannerWindow::load(const QSettings& settings)
{
    for (int row = 0; row < m_leave->rowCount(); ++row) {
        const QVariant stored = settings.value(leaveKey(row));
        // A key that was never saved yields an invalid variant, which does not convert, and the
        // row keeps what it has.
        if (stored.canConvert<QList<calstrip::DateRange>>())
            m_leave->setLeave(row, stored.value<QList<calstrip::DateRange>>());
    }
}

void PlannerWindow::save(QSettings& settings) const
{
    // People without leave are written too, so an emptied list replaces the one stored earlier.
    for (int row = 0; row < m_leave->rowCount(); ++row)
        settings.setValue(leaveKey(row), QVariant::fromValue(m_leave->leave(row)));
}

// Each year's leave under a key of its own: a planner of another year, whose strips hold
// only that year, never writes over it.
QString PlannerWindow::leaveKey(int row) const
{
    // The key uses the name, not the row, so reordering the team keeps everyone's leave while
    // renaming a person starts an empty entry. The name is inserted last, so a percent sign in it
    // is not taken for a placeholder.
    return QStringLiteral("leave/%1/%2").arg(m_year).arg(m_leave->person(row));
}

int PlannerWindow::chosenRow() const { return m_table->currentIndex().row(); }

void PlannerWindow::showChosenPerson()
{
    const int row = chosenRow();
    if (row < 0)
        return;
    m_chosen->setText(tr("&Leave of %1").arg(m_leave->person(row)));
    // If the strip reports this as a new selection, takeDetailSelection writes it back to the same
    // row.
    m_detail->setSelectedRanges(m_leave->leave(row));
}

// The detail strip keeps only the days that can be taken, within the year: what it holds is
// the chosen person's leave.
void PlannerWindow::takeDetailSelection()
{
    const int row = chosenRow();
    if (row >= 0)
        m_leave->setLeave(row, m_detail->selectedRanges());
}
