# SPDX-License-Identifier: MIT
import pytest
from PyQt6.QtCore import QByteArray, QDataStream, QDate, QIODevice, QSettings

import PyQt6.QtCore
import calstrip
from calstrip import DateRange, rangesVariant

JULY_10_14 = DateRange(QDate(2026, 7, 10), QDate(2026, 7, 14))


def test_a_range_is_a_value_with_first_and_last_dates():
    same = DateRange(QDate(2026, 7, 10), QDate(2026, 7, 14))
    assert (JULY_10_14.first, JULY_10_14.last) == (QDate(2026, 7, 10), QDate(2026, 7, 14))
    assert JULY_10_14 == same and not JULY_10_14 != same
    assert JULY_10_14 != DateRange(QDate(2026, 7, 10), QDate(2026, 7, 15))
    assert DateRange(QDate(2026, 7, 9), QDate(2026, 7, 30)) < JULY_10_14
    assert len({JULY_10_14, same}) == 1
    assert JULY_10_14.dayCount() == 5 and JULY_10_14.contains(QDate(2026, 7, 12))
    assert not DateRange().isValid() and DateRange().dayCount() == 0


def test_repr_reads_back_as_the_same_range():
    text = repr(JULY_10_14)
    assert text == "calstrip.DateRange(PyQt6.QtCore.QDate(2026, 7, 10), PyQt6.QtCore.QDate(2026, 7, 14))"
    assert eval(text, {"calstrip": calstrip, "PyQt6": PyQt6}) == JULY_10_14
    assert repr(DateRange()) == "calstrip.DateRange(PyQt6.QtCore.QDate(), PyQt6.QtCore.QDate())"


@pytest.mark.parametrize(
    "text, expected",
    [
        ("2026-07-10/2026-07-14", JULY_10_14),
        ("2026-07-14/2026-07-10", DateRange()),
        (" 2026-07-10/2026-07-14", DateRange()),
        ("2026-07-10", DateRange()),
        ("", DateRange()),
    ],
)
def test_the_text_form_reads_only_the_iso_interval(text, expected):
    assert DateRange.fromString(text) == expected


def test_str_is_the_text_form():
    assert str(JULY_10_14) == JULY_10_14.toString() == "2026-07-10/2026-07-14"
    assert str(DateRange()) == ""


def test_a_stream_gives_back_the_range_and_says_when_its_data_ends_early():
    data = QByteArray()
    QDataStream(data, QIODevice.OpenModeFlag.WriteOnly) << JULY_10_14
    read = DateRange()
    stream = QDataStream(data)
    stream >> read
    assert read == JULY_10_14 and stream.status() == QDataStream.Status.Ok

    cut = DateRange()
    short = QDataStream(data.left(4))
    short >> cut
    assert cut == DateRange() and short.status() == QDataStream.Status.ReadPastEnd


def test_settings_keep_a_list_of_ranges(tmp_path):
    ranges = [JULY_10_14, DateRange(QDate(2026, 8, 3), QDate(2026, 8, 3))]
    path = str(tmp_path / "leave.ini")
    QSettings(path, QSettings.Format.IniFormat).setValue("leave", rangesVariant(ranges))
    assert QSettings(path, QSettings.Format.IniFormat).value("leave") == ranges


@pytest.mark.parametrize("bad", [[JULY_10_14, "2026-07-10/2026-07-14"], [QDate(2026, 7, 10)], [None]])
def test_a_list_with_anything_but_ranges_is_refused(bad):
    with pytest.raises(TypeError, match="DateRange"):
        rangesVariant(bad)


def test_dates_must_be_dates():
    with pytest.raises(TypeError):
        DateRange(2026, 7)
