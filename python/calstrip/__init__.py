# SPDX-License-Identifier: MIT
"""The calstrip date strip widgets for PyQt6: DateStrip, DateRange, DateRangeEdit and
DateStripDelegate, as the C++ library's namespace calstrip holds them."""

from typing import Iterable

# PyQt6's modules are loaded first, so that the bindings find the Qt types they build on.
from PyQt6.QtCore import QMetaType, QVariant

from ._calstrip import calstrip as _api

DateRange = _api.DateRange
DateRangeEdit = _api.DateRangeEdit
DateStrip = _api.DateStrip
DateStripDelegate = _api.DateStripDelegate

__all__ = ["DateRange", "DateRangeEdit", "DateStrip", "DateStripDelegate", "rangesVariant"]


def rangesVariant(ranges: Iterable[DateRange]) -> QVariant:
    """The ranges as a QVariant holding a QList<calstrip::DateRange>: what a model's data()
    answers for an item that a DateStripDelegate shows (a plain Python list reaches Qt as a
    list of variants, which the delegate does not read)."""
    ranges = list(ranges)
    for value in ranges:
        if not isinstance(value, DateRange):
            raise TypeError(f"rangesVariant takes DateRange values, not {type(value).__name__}")
    variant = QVariant(ranges)
    if not variant.convert(QMetaType.fromName(b"QList<calstrip::DateRange>")):
        raise TypeError("the ranges could not be converted to a QList<calstrip::DateRange>")
    return variant
