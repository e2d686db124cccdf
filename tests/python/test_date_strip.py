# SPDX-License-Identifier: MIT
import gc

import pytest
from PyQt6.QtCore import QDate, Qt

from calstrip import DateRange, DateStrip
from conftest import day_point


def july(first, last):
    return DateRange(QDate(2026, 7, first), QDate(2026, 7, last))


def drag(qtbot, strip, first, last, modifier=Qt.KeyboardModifier.NoModifier):
    start, end = day_point(strip, QDate(2026, 7, first)), day_point(strip, QDate(2026, 7, last))
    qtbot.mousePress(strip, Qt.MouseButton.LeftButton, modifier, start)
    qtbot.mouseMove(strip, end)
    qtbot.mouseRelease(strip, Qt.MouseButton.LeftButton, modifier, end)


def test_a_drag_selects_the_days_it_covers_with_one_signal(qtbot, strip):
    changes = []
    strip.selectionChanged.connect(lambda: changes.append(strip.selectedRanges()))
    drag(qtbot, strip, 10, 14)
    assert strip.selectedRanges() == [july(10, 14)]
    assert changes == [[july(10, 14)]]

    drag(qtbot, strip, 20, 21, Qt.KeyboardModifier.ControlModifier)
    assert strip.selectedRanges() == [july(10, 14), july(20, 21)]
    assert len(changes) == 2


def test_a_click_names_its_day(qtbot, strip):
    with qtbot.waitSignal(strip.clicked, timeout=1000) as clicked:
        qtbot.mouseClick(strip, Qt.MouseButton.LeftButton, pos=day_point(strip, QDate(2026, 7, 3)))
    assert clicked.args == [QDate(2026, 7, 3)]


def test_selection_changed_comes_once_per_change_and_not_without_one(strip):
    count = []
    strip.selectionChanged.connect(lambda: count.append(1))
    steps = [
        (lambda: strip.setSelectedRanges([july(1, 3), july(2, 5)]), 1),
        (lambda: strip.setSelectedRanges([july(1, 5)]), 0),
        (lambda: strip.addRange(july(4, 9)), 1),
        (lambda: strip.removeRange(july(20, 22)), 0),
        (lambda: strip.removeRange(july(3, 3)), 1),
        (lambda: strip.clearSelection(), 1),
        (lambda: strip.clearSelection(), 0),
    ]
    for step, expected in steps:
        count.clear()
        step()
        assert len(count) == expected


def test_the_range_list_is_a_python_list_normalised_by_the_strip(strip):
    strip.setSelectedRanges([july(14, 10), july(12, 20), DateRange(), july(25, 25)])
    ranges = strip.selectedRanges()
    assert type(ranges) is list
    assert ranges == [july(10, 20), july(25, 25)]
    assert strip.selectedDayCount() == 12
    strip.setSelectedRanges(ranges)
    assert strip.selectedRanges() == ranges


def test_enums_are_python_enums_and_their_signals_carry_them(strip):
    modes = []
    strip.selectionModeChanged.connect(modes.append)
    strip.setSelectionMode(DateStrip.SelectionMode.SingleRange)
    assert strip.selectionMode() is DateStrip.SelectionMode.SingleRange
    assert modes == [DateStrip.SelectionMode.SingleRange]
    strip.setSelectionUnit(DateStrip.SelectionUnit.Weeks)
    assert strip.selectionUnit() is DateStrip.SelectionUnit.Weeks
    with pytest.raises(TypeError):
        strip.setSelectionMode(2)


def test_properties_are_qt_properties(qtbot):
    strip = DateStrip(monthsShown=3, minimumRangeLength=2)
    qtbot.addWidget(strip)
    assert strip.monthsShown() == 3 and strip.property("monthsShown") == 3
    assert strip.setProperty("maximumDate", QDate(2026, 12, 31))
    assert strip.maximumDate() == QDate(2026, 12, 31)
    assert strip.property("minimumRangeLength") == 2


def test_the_predicate_is_a_python_callable_the_strip_keeps(strip):
    strip.setSelectedRanges([july(9, 13)])
    strip.setSelectablePredicate(lambda date: date.dayOfWeek() < 6)
    gc.collect()
    assert strip.selectedRanges() == [july(9, 10), july(13, 13)]
    assert not strip.isDateSelectable(QDate(2026, 7, 11))
    assert strip.isDateSelectable(QDate(2026, 7, 13))
    strip.setSelectablePredicate(None)
    assert strip.isDateSelectable(QDate(2026, 7, 11))


def test_a_predicate_that_raises_is_reported_and_counts_the_day_as_selectable(qtbot, strip):
    def predicate(date):
        if date.day() == 13:
            raise ValueError("no answer for the 13th")
        return date.day() != 14

    # Each question about the 13th raises again (a paint asks too): the predicate goes
    # before the capture ends.
    with qtbot.captureExceptions() as exceptions:
        strip.setSelectablePredicate(predicate)
        strip.setSelectedRanges([july(12, 15)])
        selectable = strip.isDateSelectable(QDate(2026, 7, 13))
        strip.repaint()
        selected = strip.selectedRanges()
        strip.setSelectablePredicate(None)
    assert selectable
    assert selected == [july(12, 13), july(15, 15)]
    assert exceptions and all(kind is ValueError for kind, _, _ in exceptions)
    assert "13th" in str(exceptions[0][1])


@pytest.mark.parametrize("bad", [5, "not callable"])
def test_a_predicate_must_be_callable(strip, bad):
    with pytest.raises(TypeError):
        strip.setSelectablePredicate(bad)
