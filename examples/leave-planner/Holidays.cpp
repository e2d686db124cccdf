// SPDX-License-Identifier: MIT
#include "Holidays.h"

#include <QCoreApplication>

namespace {

// Easter Sunday in the Gregorian calendar (the anonymous algorithm of 1876).
QDate easterSunday(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    // h is the number of days from 21 March to the paschal full moon; l and m below then move on
    // to the Sunday after it.
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // As 114 is 3 * 31 + 21, a sum of 0 gives 22 March, the earliest Easter. For 2026, h = 12, l =
    // 2 and m = 0 make 128: month 4, day 5.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QString tr(const char* text) { return QCoreApplication::translate("Holidays", text); }

}  // namespace

QList<Holiday> publicHolidays(int year)
{
    const QDate easter = easterSunday(year);
    return {
        {QDate(year, 1, 1), tr("New Year's Day")},  {easter.addDays(-2), tr("Good Friday")},
        {easter.addDays(1), tr("Easter Monday")},   {QDate(year, 5, 1), tr("Labour Day")},
        {QDate(year, 12, 25), tr("Christmas Day")}, {QDate(year, 12, 26), tr("Boxing Day")},
    };
}

bool isWorkingDay(QDate date, const QList<Holiday>& holidays)
{
    // Qt numbers Monday 1 to Sunday 7, so one comparison covers Saturday and Sunday.
    if (date.dayOfWeek() >= Qt::Saturday)
        return false;
    for (const Holiday& holiday : holidays) {
        if (holiday.date == date)
            return false;
    }
    return true;
}
