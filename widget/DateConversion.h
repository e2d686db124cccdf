// SPDX-License-Identifier: MIT
#pragma once
// The one way dates cross between Qt and the model: a QDate and the calendar's days through
// the Julian day, which both count in the proleptic Gregorian calendar (QDate's year -1 is
// the model's year 0). The model's days lie in 0001-01-01 .. 9999-12-31.

#include <QDate>
#include <algorithm>
#include <chrono>
#include <optional>

#include "calstrip/model/DateDomain.h"

namespace calstrip {

// The Julian day of 1970-01-01, the day sys_days counts from.
inline constexpr qint64 UnixEpochJulianDay = 2440588;

// The day of a valid date; none for an invalid one. A date outside the domain comes as the
// day just beyond the domain's nearer end, so that the model drops or clips it as it would
// the date itself, and no count of days overflows.
inline std::optional<std::chrono::sys_days> toSysDays(QDate date)
{
    if (!date.isValid())
        return std::nullopt;
    const qint64 before = FirstDomainDay.time_since_epoch().count() - 1;
    const qint64 after = LastDomainDay.time_since_epoch().count() + 1;
    const qint64 day = std::clamp(date.toJulianDay() - UnixEpochJulianDay, before, after);
    return std::chrono::sys_days{std::chrono::days{static_cast<std::chrono::days::rep>(day)}};
}

// The date of a day; a year_month_day converts to sys_days on the way.
inline QDate toQDate(std::chrono::sys_days day)
{
    return QDate::fromJulianDay(static_cast<qint64>(day.time_since_epoch().count()) + UnixEpochJulianDay);
}

}  // namespace calstrip
