# SPDX-License-Identifier: MIT
from PyQt6.QtCore import QDate, Qt
from PyQt6.QtGui import QStandardItemModel
from PyQt6.QtWidgets import QStyleOptionViewItem, QWidget

from calstrip import DateRange, DateRangeEdit, DateStrip, DateStripDelegate, rangesVariant

JULY_6_17 = DateRange(QDate(2026, 7, 6), QDate(2026, 7, 17))


def test_the_delegate_edits_ranges_of_a_python_model(qtbot):
    parent = QWidget()
    qtbot.addWidget(parent)
    model = QStandardItemModel(1, 1)
    index = model.index(0, 0)
    model.setData(index, rangesVariant([JULY_6_17]), Qt.ItemDataRole.EditRole)
    delegate = DateStripDelegate(parent)
    delegate.setCurrentPage(2026, 7)

    editor = delegate.createEditor(parent, QStyleOptionViewItem(), index)
    assert isinstance(editor, DateStrip)
    delegate.setEditorData(editor, index)
    assert editor.selectedRanges() == [JULY_6_17]

    editor.addRange(DateRange(QDate(2026, 7, 20), QDate(2026, 7, 20)))
    delegate.setModelData(editor, model, index)
    assert model.data(index, Qt.ItemDataRole.EditRole) == [JULY_6_17, DateRange(QDate(2026, 7, 20), QDate(2026, 7, 20))]


def test_the_range_field_signals_its_range(qtbot):
    field = DateRangeEdit()
    qtbot.addWidget(field)
    with qtbot.waitSignal(field.rangeChanged, timeout=1000) as changed:
        field.setRange(DateRange(QDate(2026, 7, 17), QDate(2026, 7, 6)))
    assert changed.args == [JULY_6_17]
    assert field.range() == JULY_6_17
    assert isinstance(field.strip(), DateStrip)


def test_a_preset_is_a_python_callable_and_one_that_raises_is_reported(qtbot):
    field = DateRangeEdit()
    qtbot.addWidget(field)
    field.clearPresets()
    asked = []

    def fortnight(today):
        asked.append(today)
        return DateRange(today, today.addDays(13))

    def broken(today):
        raise RuntimeError("no range today")

    field.addPreset("Fortnight", fortnight)
    field.addPreset("Broken", broken)
    field.addPreset("Not a range", lambda today: "2026-07-10/2026-07-14")
    assert field.presetNames() == ["Fortnight", "Broken", "Not a range"]
    field.show()
    qtbot.waitExposed(field)
    with qtbot.captureExceptions() as exceptions:
        field.showPopup()
        field.hidePopup()
    assert asked and asked[0] == QDate.currentDate()
    kinds = {kind for kind, _, _ in exceptions}
    assert kinds == {RuntimeError, TypeError}
