// SPDX-License-Identifier: MIT
#pragma once
// The words every paint of a strip asks for, made once for the whole program and kept in
// small caches it shares: forming a caption from the locale's date format and measuring
// the weekday names for a width cost more than drawing them.

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QString>
#include <array>

namespace calstrip {

// The caption of a month in the locale (monthCaption).
QString captionOf(const QLocale& locale, int year, int month);
// The weekdays, Monday first, as slots width pixels wide show them in font (weekdayLabels).
std::array<QString, 7> weekdayLabelsOf(const QLocale& locale, const QFont& font, int width);
// The days the locale does not work, Monday first.
std::array<bool, 7> weekendOf(const QLocale& locale);
// Today's date, read again once a minute and at the local midnight, so that a changed
// clock or time zone shows soon.
QDate today();

}  // namespace calstrip
