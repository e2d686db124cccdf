// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QMetaType>

#include <calstrip/Export.h>

class QDebug;

namespace calstrip {

/// A range of whole days, from first to last, both included.
///
/// DateStrip keeps its ranges normalised: both dates valid and first <= last.
struct DateRange {
    QDate first;
    QDate last;

    /// True when both dates are valid and first is not after last.
    bool isValid() const { return first.isValid() && last.isValid() && first <= last; }
    /// True when date lies in the range.
    bool contains(QDate date) const { return date.isValid() && first <= date && date <= last; }

    friend bool operator==(const DateRange& a, const DateRange& b) { return a.first == b.first && a.last == b.last; }
    friend bool operator!=(const DateRange& a, const DateRange& b) { return !(a == b); }
};

/// Writes the range as DateRange(2026-07-10, 2026-07-12).
CALSTRIP_EXPORT QDebug operator<<(QDebug debug, const DateRange& range);

}  // namespace calstrip

Q_DECLARE_METATYPE(calstrip::DateRange)
