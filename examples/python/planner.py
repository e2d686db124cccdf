#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A leave planner for a team, in Python with PyQt6.

A table with a strip per person (all in the month the detail strip starts at) and, below
it, a detail strip of three months with the leave of the person chosen in the table.
Weekends and public holidays cannot be taken; the holidays carry their names as tool tips.
Leave is edited in either place: in the table (double-click a row's strip) or in the detail
strip, and kept with QSettings between runs. With --self-test it plans leave for 2026
through the API, prints each person's leave and ends; with --picture FILE it saves a
picture of that plan instead.
"""

import sys
from typing import Callable, List, NamedTuple

from PyQt6.QtCore import QAbstractTableModel, QCoreApplication, QDate, QModelIndex, QSettings, Qt
from PyQt6.QtGui import QTextCharFormat
from PyQt6.QtWidgets import QAbstractItemView, QApplication, QHeaderView, QLabel, QMainWindow, QTableView, QVBoxLayout, QWidget

from calstrip import DateRange, DateStrip, DateStripDelegate, rangesVariant

TEAM = ["Ana", "Ben", "Chloé", "Dev", "Emil"]


class Holiday(NamedTuple):
    date: QDate
    name: str


def easter_sunday(year: int) -> QDate:
    """Easter Sunday in the Gregorian calendar (the anonymous algorithm of 1876)."""
    a, b, c = year % 19, year // 100, year % 100
    d, e = b // 4, b % 4
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = c // 4, c % 4
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    return QDate(year, (h + l - 7 * m + 114) // 31, (h + l - 7 * m + 114) % 31 + 1)


def public_holidays(year: int) -> List[Holiday]:
    def tr(text: str) -> str:
        return QCoreApplication.translate("Holidays", text)

    easter = easter_sunday(year)
    return [
        Holiday(QDate(year, 1, 1), tr("New Year's Day")),
        Holiday(easter.addDays(-2), tr("Good Friday")),
        Holiday(easter.addDays(1), tr("Easter Monday")),
        Holiday(QDate(year, 5, 1), tr("Labour Day")),
        Holiday(QDate(year, 12, 25), tr("Christmas Day")),
        Holiday(QDate(year, 12, 26), tr("Boxing Day")),
    ]


def is_working_day(date: QDate, holidays: List[Holiday]) -> bool:
    return date.dayOfWeek() < Qt.DayOfWeek.Saturday.value and all(h.date != date for h in holidays)


class LeaveTable(QAbstractTableModel):
    """A row a person: the name, the leave (as the delegate reads it) and the working days
    the leave takes."""

    PERSON, LEAVE, WORKING_DAYS = range(3)

    def __init__(self, people: List[str], working_day: Callable[[QDate], bool], parent=None):
        super().__init__(parent)
        self._people = list(people)
        self._leave: List[List[DateRange]] = [[] for _ in people]
        self._working_day = working_day

    def rowCount(self, parent=QModelIndex()):
        return 0 if parent.isValid() else len(self._people)

    def columnCount(self, parent=QModelIndex()):
        return 0 if parent.isValid() else 3

    def data(self, index, role=Qt.ItemDataRole.DisplayRole):
        if not index.isValid():
            return None
        row, column = index.row(), index.column()
        if column == self.PERSON and role == Qt.ItemDataRole.DisplayRole:
            return self._people[row]
        if column == self.LEAVE and role == Qt.ItemDataRole.EditRole:
            return rangesVariant(self._leave[row])
        if column == self.WORKING_DAYS:
            if role == Qt.ItemDataRole.DisplayRole:
                return self.working_days_taken(row)
            if role == Qt.ItemDataRole.TextAlignmentRole:
                return Qt.AlignmentFlag.AlignRight | Qt.AlignmentFlag.AlignVCenter
        return None

    def setData(self, index, value, role=Qt.ItemDataRole.EditRole):
        if not index.isValid() or index.column() != self.LEAVE or role != Qt.ItemDataRole.EditRole:
            return False
        if not isinstance(value, list) or not all(isinstance(r, DateRange) for r in value):
            return False
        self.set_leave(index.row(), value)
        return True

    def flags(self, index):
        flags = super().flags(index)
        if index.column() == self.LEAVE:
            flags |= Qt.ItemFlag.ItemIsEditable
        return flags

    def headerData(self, section, orientation, role=Qt.ItemDataRole.DisplayRole):
        if orientation != Qt.Orientation.Horizontal or role != Qt.ItemDataRole.DisplayRole:
            return super().headerData(section, orientation, role)
        return [self.tr("Person"), self.tr("Leave"), self.tr("Working days")][section]

    def person(self, row: int) -> str:
        return self._people[row]

    def leave(self, row: int) -> List[DateRange]:
        return list(self._leave[row])

    def set_leave(self, row: int, leave: List[DateRange]) -> None:
        if self._leave[row] == leave:
            return
        self._leave[row] = list(leave)
        self.dataChanged.emit(self.index(row, self.LEAVE), self.index(row, self.WORKING_DAYS))

    def working_days_taken(self, row: int) -> int:
        days = 0
        for leave in self._leave[row]:
            day = leave.first
            while leave.contains(day):
                days += 1 if self._working_day(day) else 0
                day = day.addDays(1)
        return days


class PlannerWindow(QMainWindow):
    def __init__(self, year: int, people: List[str], parent=None):
        super().__init__(parent)
        self._year = year
        holidays = public_holidays(year)

        def working_day(date: QDate) -> bool:
            return is_working_day(date, holidays)

        self.leave_table = LeaveTable(people, working_day, self)
        self.table = QTableView()
        self.delegate = DateStripDelegate(self)
        self._chosen = QLabel()
        self.detail = DateStrip()

        self.detail.setDateRange(QDate(year, 1, 1), QDate(year, 12, 31))
        self.detail.setMonthsShown(3)
        self.detail.setSelectablePredicate(working_day)
        holiday_format = QTextCharFormat()
        holiday_format.setFontItalic(True)
        for holiday in holidays:
            holiday_format.setToolTip(holiday.name)
            self.detail.setDateTextFormat(holiday.date, holiday_format)

        self.delegate.setSelectablePredicate(working_day)
        self.delegate.setCurrentPage(self.detail.yearShown(), self.detail.monthShown())
        self.table.setModel(self.leave_table)
        self.table.setItemDelegateForColumn(LeaveTable.LEAVE, self.delegate)
        self.table.setSelectionBehavior(QAbstractItemView.SelectionBehavior.SelectRows)
        self.table.setSelectionMode(QAbstractItemView.SelectionMode.SingleSelection)
        self.table.setEditTriggers(
            QAbstractItemView.EditTrigger.DoubleClicked | QAbstractItemView.EditTrigger.EditKeyPressed
        )
        self.table.verticalHeader().hide()
        self.table.verticalHeader().setDefaultSectionSize(self.detail.sizeHint().height())
        header = self.table.horizontalHeader()
        header.setSectionResizeMode(LeaveTable.LEAVE, QHeaderView.ResizeMode.Stretch)
        header.setSectionResizeMode(LeaveTable.WORKING_DAYS, QHeaderView.ResizeMode.ResizeToContents)

        central = QWidget()
        layout = QVBoxLayout(central)
        layout.addWidget(self.table, 1)
        layout.addWidget(self._chosen)
        layout.addWidget(self.detail)
        self._chosen.setBuddy(self.detail)
        self.setCentralWidget(central)
        self.setWindowTitle(self.tr("Leave planner %1").replace("%1", str(year)))

        self.detail.currentPageChanged.connect(self.delegate.setCurrentPage)
        self.detail.selectionChanged.connect(self._take_detail_selection)
        self.table.selectionModel().currentRowChanged.connect(self._show_chosen_person)
        self.leave_table.dataChanged.connect(self._leave_changed)
        self.choose_person(0)

    def choose_person(self, row: int) -> None:
        """Makes row the person the detail strip shows."""
        self.table.setCurrentIndex(self.leave_table.index(row, LeaveTable.PERSON))

    def summary_lines(self) -> List[str]:
        """A line a person: the name, the ranges of leave and the working days they take."""
        lines = []
        for row in range(self.leave_table.rowCount()):
            texts = ", ".join(leave.toString() for leave in self.leave_table.leave(row)) or "-"
            days = self.leave_table.working_days_taken(row)
            lines.append(f"{self.leave_table.person(row)}: {texts} (working days: {days})")
        return lines

    def load(self, settings: QSettings) -> None:
        for row in range(self.leave_table.rowCount()):
            stored = settings.value(self._leave_key(row))
            if isinstance(stored, list) and all(isinstance(r, DateRange) for r in stored):
                self.leave_table.set_leave(row, stored)

    def save(self, settings: QSettings) -> None:
        for row in range(self.leave_table.rowCount()):
            settings.setValue(self._leave_key(row), rangesVariant(self.leave_table.leave(row)))

    def _leave_key(self, row: int) -> str:
        # Each year's leave under a key of its own: a planner of another year, whose strips
        # hold only that year, never writes over it.
        return f"leave/{self._year}/{self.leave_table.person(row)}"

    def _chosen_row(self) -> int:
        return self.table.currentIndex().row()

    def _show_chosen_person(self) -> None:
        row = self._chosen_row()
        if row < 0:
            return
        self._chosen.setText(self.tr("&Leave of %1").replace("%1", self.leave_table.person(row)))
        self.detail.setSelectedRanges(self.leave_table.leave(row))

    def _leave_changed(self, top_left: QModelIndex, bottom_right: QModelIndex) -> None:
        if top_left.row() <= self._chosen_row() <= bottom_right.row():
            self._show_chosen_person()

    def _take_detail_selection(self) -> None:
        # The detail strip keeps only the days that can be taken, within the year: what it
        # holds is the chosen person's leave.
        row = self._chosen_row()
        if row >= 0:
            self.leave_table.set_leave(row, self.detail.selectedRanges())


def plan_example(window: PlannerWindow) -> None:
    """Two weeks across the end of July for Ana, the days around Christmas for Ben, a week
    in August for Dev. Weekends and holidays in those ranges are not taken."""
    detail = window.detail
    window.choose_person(0)
    detail.addRange(DateRange(QDate(2026, 7, 27), QDate(2026, 8, 7)))
    window.choose_person(1)
    detail.addRange(DateRange(QDate(2026, 12, 21), QDate(2026, 12, 31)))
    window.choose_person(3)
    detail.addRange(DateRange(QDate(2026, 8, 10), QDate(2026, 8, 14)))
    window.choose_person(0)
    detail.setCurrentPage(2026, 7)


def main(argv: List[str]) -> int:
    application = QApplication(argv)
    application.setOrganizationName("calstrip")
    application.setApplicationName("leave-planner")
    arguments = application.arguments()

    if "--self-test" in arguments:
        window = PlannerWindow(2026, TEAM)
        plan_example(window)
        for line in window.summary_lines():
            print(line)
        return 0
    if "--picture" in arguments:
        at = arguments.index("--picture")
        if at + 1 >= len(arguments):
            print("planner: --picture needs a file name", file=sys.stderr)
            return 2
        window = PlannerWindow(2026, TEAM)
        plan_example(window)
        window.resize(1620, 660)
        window.show()
        if not window.grab().save(arguments[at + 1]):
            print(f"planner: cannot write {arguments[at + 1]}", file=sys.stderr)
            return 1
        return 0

    window = PlannerWindow(QDate.currentDate().year(), TEAM)
    settings = QSettings()
    window.load(settings)
    window.resize(1620, 660)
    window.show()
    status = application.exec()
    window.save(settings)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
