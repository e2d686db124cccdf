// SPDX-License-Identifier: MIT
#pragma once
// The presets of a range field: named ranges reckoned from today, and the list a new field
// offers.

#include <QDate>
#include <QList>
#include <QString>
#include <calstrip/DateRange.h>
#include <functional>

namespace calstrip {

struct RangePreset {
    QString name;
    std::function<DateRange(QDate today)> range;
};

// Today, Yesterday, This week, Last week, Last 7 days, This month, Last month, Last 30 days
// and This year, named in the program's language; the weeks begin on the day weekStart
// answers when a preset is reckoned.
QList<RangePreset> defaultRangePresets(std::function<Qt::DayOfWeek()> weekStart);

// What preset gives for today: turned round when its last day is before its first, clipped
// to [min, max]; an invalid range when it gives one, lies wholly outside or throws.
DateRange presetRange(const RangePreset& preset, QDate today, QDate min, QDate max);

// The days range and [min, max] share; an invalid range when there are none.
DateRange clippedRange(DateRange range, QDate min, QDate max);

}  // namespace calstrip
