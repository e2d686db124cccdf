// SPDX-License-Identifier: MIT
#pragma once
// The public holidays of a year and the working days between them: the days a planner lets
// people take as leave.

#include <QDate>
#include <QList>
#include <QString>

struct Holiday {
    QDate date;
    QString name;
};

// New Year's Day, Good Friday, Easter Monday, Labour Day, Christmas Day and Boxing Day.
QList<Holiday> publicHolidays(int year);

// Monday to Friday and not one of holidays.
bool isWorkingDay(QDate date, const QList<Holiday>& holidays);
