// SPDX-License-Identifier: MIT
#include <calstrip/DateRange.h>

#include <QDebug>
#include <QList>
#include <QStringView>
#include <optional>

namespace calstrip {

namespace {

// QVariant reads a stored value by its type's name: the names are known before any user
// code runs, in the shared library and in a program linked with the static one (which
// links this file with the stream operators the types' QMetaType calls).
void registerRangeTypes()
{
    qRegisterMetaType<DateRange>();
    qRegisterMetaType<QList<DateRange>>();
}
Q_CONSTRUCTOR_FUNCTION(registerRangeTypes)

constexpr int firstYear = 1;
constexpr int lastYear = 9999;
constexpr qsizetype isoDateLength = 10;  // YYYY-MM-DD

bool isWrittenYear(QDate date) { return firstYear <= date.year() && date.year() <= lastYear; }

// The number the ASCII digits of text give, or nothing when any of its characters is not one.
std::optional<int> digitsValue(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The date "YYYY-MM-DD" names, or an invalid one for any other text.
QDate isoDate(QStringView text)
{
    if (text.size() != isoDateLength || text[4] != u'-' || text[7] != u'-')
        return {};
    const auto year = digitsValue(text.mid(0, 4));
    const auto month = digitsValue(text.mid(5, 2));
    const auto day = digitsValue(text.mid(8, 2));
    if (!year || !month || !day || *year < firstYear)
        return {};
    return QDate(*year, *month, *day);
}

// A date QDataStream read that no QDate can be (its day number out of range): only a null
// date is invalid when written.
bool isCorrupt(QDate date) { return !date.isValid() && date != QDate(); }

}  // namespace

QString DateRange::toString() const
{
    if (!isValid() || !isWrittenYear(first) || !isWrittenYear(last))
        return {};
    return first.toString(Qt::ISODate) + u'/' + last.toString(Qt::ISODate);
}

DateRange DateRange::fromString(const QString& text)
{
    const QStringView view(text);
    if (view.size() != 2 * isoDateLength + 1 || view[isoDateLength] != u'/')
        return {};
    const DateRange range{isoDate(view.first(isoDateLength)), isoDate(view.last(isoDateLength))};
    return range.isValid() ? range : DateRange();
}

// Writes a range as DateRange(1996-07-03, 1996-07-05) for debug output; the saver then gives the
// stream its own formatting back.
QDebug operator<<(QDebug debug, const DateRange& range)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "DateRange(" << range.first.toString(Qt::ISODate) << ", "
                              << range.last.toString(Qt::ISODate) << ')';
    return debug;
}

QDataStream& operator<<(QDataStream& out, const DateRange& range) { return out << range.first << range.last; }

QDataStream& operator>>(QDataStream& in, DateRange& range)
{
    DateRange read;
    in >> read.first >> read.last;
    if (in.status() == QDataStream::Ok && (isCorrupt(read.first) || isCorrupt(read.last)))
        in.setStatus(QDataStream::ReadCorruptData);
    range = in.status() == QDataStream::Ok ? read : DateRange();
    return in;
}

}  // namespace calstrip
