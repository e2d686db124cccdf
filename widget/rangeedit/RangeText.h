// SPDX-License-Identifier: MIT
#pragma once
// The texts of a range of days in a form field: written as "first – last" in a display
// format, read in that format or in ISO 8601.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <calstrip/DateRange.h>

namespace calstrip {

// How the dates of a text are written and read.
struct DateTextForm {
    QLocale locale;
    QString format;  // as QLocale::toString() takes it
    QDate centuryOf;  // a two-digit year falls in this date's century
    QStringList joiningWords;  // words that join two dates besides the dashes ("to")
};

// The longest text read; a longer one is refused before any of it is looked at.
inline constexpr qsizetype maxRangeTextLength = 256;

enum class RangeTextFault {
    None,
    Empty,
    TooLong,
    NoFirstDate,  // nothing before the separator
    NoLastDate,  // nothing after it
    NotADate  // a side that reads as no date; RangeReading::unread says which
};

struct RangeReading {
    DateRange range;  // valid when fault is None: first <= last
    RangeTextFault fault = RangeTextFault::None;
    QString unread;  // the text that did not read
};

// The range text names: "first – last" with an en dash, a hyphen between blanks or a
// joining word as separator, "first/last" in ISO 8601 (YYYY-MM-DD), or a single date for
// one day, with blanks around any of them. Either side may be written in ISO 8601. A last
// date before the first is turned round.
RangeReading readRangeText(QStringView text, const DateTextForm& form);

// The date text names in form (the display format or ISO 8601), or an invalid date.
QDate readDateText(QStringView text, const DateTextForm& form);

// "first – last" in form's format; the first date alone for a one-day range, empty for an
// invalid range.
QString writeRangeText(const DateRange& range, const DateTextForm& form);

// True when format holds a two-digit year (yy) outside its quoted texts.
bool hasTwoDigitYear(const QString& format);

}  // namespace calstrip
