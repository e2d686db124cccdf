// SPDX-License-Identifier: MIT
#pragma once
// The strip's words in a locale: the caption's month and year in the order the locale
// writes them, the weekday labels that fit a slot, and the words a screen reader speaks.

#include <QFontMetrics>
#include <QLocale>
#include <QString>
#include <array>

namespace calstrip {

// The locale's standalone month name and the year, ordered and joined as in the locale's
// long date format without its day and weekday: "July 1996", "Juli 1996", "1996年7月".
QString monthCaption(const QLocale& locale, int year, int month);

// The weekdays, Monday first, as slots width pixels wide show them, all in one form: the
// locale's short names when all fit, else their first two letters in a script with letter
// case ("Mo", as the classic strip shows them) when all of those fit, else the narrow names.
// No name is ever a digit: where the locale's narrow name holds no letter (some number the
// days of the week) a letter takes its place. The C locale names the days as English does.
std::array<QString, 7> weekdayLabels(const QLocale& locale, const QFontMetrics& metrics, int width);

// What a screen reader says of the strip, in the widget's language.
struct StripWords {
    std::array<QString, 12> months;  // standalone names, January first
    std::array<QString, 7> weekdays;  // full names, Monday first
    QString previousMonth;
    QString nextMonth;
    QString today;
    QString selected;
    QString notSelected;

    friend bool operator==(const StripWords&, const StripWords&) = default;
};

StripWords stripWords(const QLocale& locale);

}  // namespace calstrip
