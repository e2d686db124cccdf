// SPDX-License-Identifier: MIT
#pragma once

#include <QDataStream>
#include <QDate>
#include <QHashFunctions>
#include <QMetaType>
#include <QString>

#include <calstrip/Export.h>

class QDebug;

namespace calstrip {

/// A range of whole days, from first to last, both included.
///
/// DateStrip keeps its ranges normalised: both dates valid and first <= last. A range that
/// is not valid holds no day: it contains no date, intersects no range and counts 0 days.
///
/// A value like any other: ordered (by first, then last), hashed (QSet, QHash), streamed
/// through QDataStream and kept in a QVariant, so that QSettings saves and reads back a
/// DateRange or a QList<DateRange>:
/// \code
/// settings.setValue("leave", QVariant::fromValue(strip.selectedRanges()));
/// strip.setSelectedRanges(settings.value("leave").value<QList<calstrip::DateRange>>());
/// \endcode
struct DateRange {
    QDate first;
    QDate last;

    /// True when both dates are valid and first is not after last.
    bool isValid() const { return first.isValid() && last.isValid() && first <= last; }
    /// True when date lies in the range.
    bool contains(QDate date) const { return isValid() && first <= date && date <= last; }
    /// The number of days in the range, both ends included; 0 when it is not valid.
    qint64 dayCount() const { return isValid() ? first.daysTo(last) + 1 : 0; }
    /// True when the two ranges have at least one day in common.
    bool intersects(const DateRange& other) const
    {
        return isValid() && other.isValid() && first <= other.last && other.first <= last;
    }

    /// The ISO 8601 interval of the range, as "2026-07-10/2026-07-14". Empty when the range
    /// is not valid or reaches outside the years 0001..9999 (which the form cannot write).
    CALSTRIP_EXPORT QString toString() const;
    /// The range that text writes in the form toString() gives, "YYYY-MM-DD/YYYY-MM-DD" with
    /// both dates valid, in the years 0001..9999, and the first not after the last. Any other
    /// text (blanks around it, a reversed range, a single date, a duration or any other ISO
    /// form) gives an invalid range: check isValid().
    CALSTRIP_EXPORT static DateRange fromString(const QString& text);

    friend bool operator==(const DateRange& a, const DateRange& b) { return a.first == b.first && a.last == b.last; }
    friend bool operator!=(const DateRange& a, const DateRange& b) { return !(a == b); }
    /// By first, then by last.
    friend bool operator<(const DateRange& a, const DateRange& b)
    {
        return a.first < b.first || (a.first == b.first && a.last < b.last);
    }
    friend size_t qHash(const DateRange& range, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, range.first, range.last);
    }
};

/// Writes the range as DateRange(2026-07-10, 2026-07-12).
CALSTRIP_EXPORT QDebug operator<<(QDebug debug, const DateRange& range);

/// Writes the two dates, first then last, as the stream writes a QDate at its version();
/// a range that is not valid is written as it is.
CALSTRIP_EXPORT QDataStream& operator<<(QDataStream& out, const DateRange& range);
/// Reads what operator<< wrote. When the data ends early or holds a date no QDate can be,
/// the stream's status says so (ReadPastEnd, ReadCorruptData) and the range is DateRange().
CALSTRIP_EXPORT QDataStream& operator>>(QDataStream& in, DateRange& range);

}  // namespace calstrip

// Both are registered when the library is loaded, so that QVariant finds them by name when
// it reads a stored one (QSettings, QDataStream).
Q_DECLARE_METATYPE(calstrip::DateRange)
