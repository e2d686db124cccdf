# SPDX-License-Identifier: MIT
import pytest
from PyQt6.QtCore import QDate, QPoint

from calstrip import DateStrip


@pytest.fixture
def strip(qtbot):
    """A strip of July 2026, shown at a width where every day has a slot of its own."""
    widget = DateStrip()
    qtbot.addWidget(widget)
    widget.setCurrentPage(2026, 7)
    widget.resize(900, widget.sizeHint().height())
    widget.show()
    qtbot.waitExposed(widget)
    return widget


def day_point(strip: DateStrip, date: QDate) -> QPoint:
    """The middle of date's slot on the strip, found through dateAt as a user finds it."""
    y = strip.height() * 2 // 3
    xs = [x for x in range(strip.width()) if strip.dateAt(QPoint(x, y)) == date]
    assert xs, f"{date.toString()} has no slot on the strip"
    return QPoint((xs[0] + xs[-1]) // 2, y)
