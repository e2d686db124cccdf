// SPDX-License-Identifier: MIT
#include "RangeText.h"

#include <QCalendar>
#include <QList>
#include <optional>

namespace calstrip {

namespace {

constexpr QChar enDash = u'\u2013';
constexpr qsizetype isoDateLength = 10;  // YYYY-MM-DD

// Where a separator stands in a text and how long it is.
struct Separator {
    qsizetype at;
    qsizetype length;
};

bool isBlankAt(QStringView text, qsizetype at) { return at < 0 || at >= text.size() || text[at].isSpace(); }

// Every place where a separator may join two dates: an en dash, a hyphen with a blank (or
// an end of the text) on both sides, a joining word with blanks around it.
QList<Separator> separators(QStringView text, const QStringList& words)
{
    QList<Separator> found;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == enDash) {
            found.append({at, 1});
            continue;
        }
        if (!isBlankAt(text, at - 1))
            continue;
        if (text[at] == u'-' && isBlankAt(text, at + 1)) {
            found.append({at, 1});
            continue;
        }
        for (const QString& word : words) {
            if (!word.isEmpty() && text.sliced(at).startsWith(word, Qt::CaseInsensitive)
                && isBlankAt(text, at + word.size())) {
                found.append({at, word.size()});
                break;
            }
        }
    }
    return found;
}

bool isIsoShaped(QStringView text)
{
    if (text.size() != isoDateLength)
        return false;
    for (qsizetype at = 0; at < isoDateLength; ++at) {
        const bool dash = at == 4 || at == 7;
        if (dash ? text[at] != u'-' : text[at] < u'0' || text[at] > u'9')
            return false;
    }
    return true;
}

// The slash of an ISO 8601 interval: the only one in the text, with a date of that form on
// at least one side.
std::optional<Separator> isoSlash(QStringView text)
{
    const qsizetype at = text.indexOf(u'/');
    if (at < 0 || text.indexOf(u'/', at + 1) >= 0)
        return std::nullopt;
    if (!isIsoShaped(text.first(at).trimmed()) && !isIsoShaped(text.sliced(at + 1).trimmed()))
        return std::nullopt;
    return Separator{at, 1};
}

// The format with each two-digit year (yy) outside quotes made a four-digit one.
QString widenedYear(const QString& format)
{
    QString widened;
    bool quoted = false;
    for (qsizetype at = 0; at < format.size();) {
        if (format[at] == u'\'')
            quoted = !quoted;
        if (quoted || format[at] != u'y') {
            widened += format[at++];
            continue;
        }
        qsizetype run = 0;
        while (at + run < format.size() && format[at + run] == u'y')
            ++run;
        widened += QString(run == 2 ? 4 : run, u'y');
        at += run;
    }
    return widened;
}

// A date in the display format. Qt reads a two-digit year into the 1900s; it goes into the
// century of form.centuryOf instead. 29 February of a year 00 reads in the Julian calendar,
// where 1900 had it, so that it is a date wherever the century has one.
QDate readShownDate(const QString& text, const DateTextForm& form)
{
    if (!hasTwoDigitYear(form.format))
        return form.locale.toDate(text, form.format);
    QCalendar::YearMonthDay parts;
    if (const QDate read = form.locale.toDate(text, form.format); read.isValid()) {
        parts = {read.year(), read.month(), read.day()};
    } else {
        const QCalendar julian(QCalendar::System::Julian);
        const QDate leapDay = form.locale.toDate(text, form.format, julian);
        if (!leapDay.isValid())
            return form.locale.toDate(text, widenedYear(form.format));
        parts = julian.partsFromDate(leapDay);
    }
    const int reference = form.centuryOf.isValid() ? form.centuryOf.year() : QDate::currentDate().year();
    const int century = reference - reference % 100;
    return QDate(century + parts.year % 100, parts.month, parts.day);
}

}  // namespace

bool hasTwoDigitYear(const QString& format) { return widenedYear(format) != format; }

QDate readDateText(QStringView text, const DateTextForm& form)
{
    if (isIsoShaped(text))
        return QDate::fromString(text.toString(), QStringLiteral("yyyy-MM-dd"));
    return readShownDate(text.toString(), form);
}

RangeReading readRangeText(QStringView text, const DateTextForm& form)
{
    if (text.size() > maxRangeTextLength)
        return {{}, RangeTextFault::TooLong, {}};
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {{}, RangeTextFault::Empty, {}};

    QList<Separator> candidates = separators(trimmed, form.joiningWords);
    if (candidates.isEmpty()) {
        if (const auto slash = isoSlash(trimmed))
            candidates.append(*slash);
    }
    if (candidates.isEmpty()) {
        const QDate day = readDateText(trimmed, form);
        if (!day.isValid())
            return {{}, RangeTextFault::NotADate, trimmed.toString()};
        return {{day, day}, RangeTextFault::None, {}};
    }

    // The first separator with a date on either side joins them; else the first fault.
    std::optional<RangeReading> fault;
    for (const Separator& separator : candidates) {
        const QStringView left = trimmed.first(separator.at).trimmed();
        const QStringView right = trimmed.sliced(separator.at + separator.length).trimmed();
        RangeReading reading;
        if (left.isEmpty()) {
            reading.fault = RangeTextFault::NoFirstDate;
        } else if (right.isEmpty()) {
            reading.fault = RangeTextFault::NoLastDate;
        } else {
            const QDate first = readDateText(left, form);
            const QDate last = readDateText(right, form);
            if (first.isValid() && last.isValid())
                return {{std::min(first, last), std::max(first, last)}, RangeTextFault::None, {}};
            reading = {{}, RangeTextFault::NotADate, (first.isValid() ? right : left).toString()};
        }
        if (!fault)
            fault = reading;
    }
    return *fault;
}

QString writeRangeText(const DateRange& range, const DateTextForm& form)
{
    if (!range.isValid())
        return {};
    const QString first = form.locale.toString(range.first, form.format);
    if (range.first == range.last)
        return first;
    return first + u' ' + enDash + u' ' + form.locale.toString(range.last, form.format);
}

}  // namespace calstrip
