// SPDX-License-Identifier: MIT
#include "StripWords.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <calstrip/DateStrip.h>

namespace calstrip {

namespace {

// One field of a date format: a run of one pattern letter, or literal text.
struct FormatPart {
    QChar field;  // 'y', 'M', 'd' or 'a' ... ; null for literal text
    int length = 0;
    QString text;  // the literal text, quotes removed
};

QList<FormatPart> formatParts(const QString& format)
{
    QList<FormatPart> parts;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            // 'quoted text', with '' standing for one quote.
            QString text;
            for (++i; i < format.size(); ++i) {
                if (format[i] == u'\'') {
                    if (i + 1 < format.size() && format[i + 1] == u'\'') {
                        text += u'\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += format[i];
            }
            parts.append({QChar(), 0, text});
        } else if (c.isLetter() && c.unicode() < 0x80) {
            qsizetype end = i;
            while (end < format.size() && format[end] == c)
                ++end;
            parts.append({c, static_cast<int>(end - i), {}});
            i = end;
        } else {
            if (parts.isEmpty() || !parts.last().field.isNull())
                parts.append(FormatPart{});
            parts.last().text += c;
            ++i;
        }
    }
    return parts;
}

// A literal that belongs to the field before it, as 年 and 月 do: no blank or punctuation.
bool isSuffix(const QString& text) { return !text.isEmpty() && text[0].isLetter(); }

// The first count user-perceived characters of text.
QString firstCharacters(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int n = 0; n < count && end >= 0 && end < text.size(); ++n)
        end = finder.toNextBoundary();
    return end < 0 ? text : text.left(end);
}

}  // namespace

QString monthCaption(const QLocale& locale, int year, int month)
{
    QLocale numbers = locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    const QList<FormatPart> parts = formatParts(locale.dateFormat(QLocale::LongFormat));
    // The span from the first year or month field to the last, with the suffix after it.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].field == u'y' || parts[i].field == u'M') {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first < 0 || parts[first].field == parts[last].field)
        return locale.standaloneMonthName(month) + u' ' + numbers.toString(year);
    if (last + 1 < parts.size() && parts[last + 1].field.isNull() && isSuffix(parts[last + 1].text))
        ++last;

    QString caption;
    for (qsizetype i = first; i <= last; ++i) {
        const FormatPart& part = parts[i];
        if (part.field == u'y') {
            caption += numbers.toString(year);
        } else if (part.field == u'M') {
            caption += part.length >= 3
                ? locale.standaloneMonthName(month, part.length == 3 ? QLocale::ShortFormat : QLocale::LongFormat)
                : numbers.toString(month);
        } else if (part.field.isNull()) {
            // A literal after a day field goes with the day ("d, ", "d. ").
            if (i == 0 || parts[i - 1].field != u'd')
                caption += part.text;
        }
    }
    return caption.simplified();
}

namespace {

// A text that can stand for a day's name: one with a letter. Some locales' narrow names
// are the days' numbers in the week ("1" to "7"), which name no day to a reader.
bool namesADay(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The locale's narrow name of day, or the first name of these that holds a letter: the
// standalone narrow name, the first character of the short name, the English narrow name.
QString narrowName(const QLocale& locale, int day, const QString& shortName)
{
    const QString candidates[] = {
        locale.dayName(day, QLocale::NarrowFormat),
        locale.standaloneDayName(day, QLocale::NarrowFormat),
        firstCharacters(shortName, 1),
    };
    for (const QString& candidate : candidates)
        if (namesADay(candidate))
            return candidate;
    return QLocale(QLocale::English).dayName(day, QLocale::NarrowFormat);
}

}  // namespace

std::array<QString, 7> weekdayLabels(const QLocale& widgetLocale, const QFontMetrics& metrics, int width)
{
    // The C locale's narrow names are digits: it names the days as English does.
    const QLocale locale = widgetLocale.language() == QLocale::C ? QLocale(QLocale::English) : widgetLocale;
    std::array<QString, 7> shortNames;
    std::array<QString, 7> twoLetters;
    std::array<QString, 7> narrowNames;
    bool shortFit = true;
    bool twoLettersFit = true;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const auto index = static_cast<std::size_t>(day - 1);
        shortNames[index] = locale.dayName(day, QLocale::ShortFormat);
        const QString& name = shortNames[index];
        const bool cased = !name.isEmpty() && (name[0].isUpper() || name[0].isLower());
        twoLetters[index] = firstCharacters(name, 2);
        narrowNames[index] = narrowName(locale, day, name);
        shortFit = shortFit && metrics.horizontalAdvance(name) <= width;
        twoLettersFit = twoLettersFit && cased && metrics.horizontalAdvance(twoLetters[index]) <= width;
    }
    return shortFit ? shortNames : twoLettersFit ? twoLetters : narrowNames;
}

StripWords stripWords(const QLocale& locale)
{
    StripWords words;
    for (int month = 1; month <= 12; ++month)
        words.months[static_cast<std::size_t>(month - 1)] = locale.standaloneMonthName(month);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        words.weekdays[static_cast<std::size_t>(day - 1)] = locale.dayName(day);
    words.previousMonth = calstrip::DateStrip::tr("Previous month");
    words.nextMonth = calstrip::DateStrip::tr("Next month");
    words.today = calstrip::DateStrip::tr("today");
    words.selected = calstrip::DateStrip::tr("selected");
    words.notSelected = calstrip::DateStrip::tr("not selected");
    return words;
}

}  // namespace calstrip
