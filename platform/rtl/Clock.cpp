// SPDX-License-Identifier: MIT
#include "platform/rtl/Clock.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <ctime>

namespace {

std::optional<ClockReading> FixedMoment;

ClockReading SystemLocalTime()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        // No local time to be had: fall back to universal time rather than fail.
        auto today = floor<days>(now);
        return {year_month_day{today}, duration_cast<std::chrono::seconds>(now - today)};
    }
    // A leap second (tm_sec 60) would carry the time of day into the next day.
    int second = std::min(local.tm_sec, 59);
    return {year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday,
            std::chrono::seconds{local.tm_hour * 3600 + local.tm_min * 60 + second}};
}

}  // namespace

ClockReading ReadClock() { return FixedMoment ? *FixedMoment : SystemLocalTime(); }

void FixClock(std::optional<ClockReading> moment)
{
    if (moment) {
        int year = static_cast<int>(moment->date.year());
        auto timeOfDay = moment->timeOfDay.count();
        if (year < 1 || year > 9999 || !moment->date.ok() || timeOfDay < 0 || timeOfDay >= 86400)
            throw EConvertError("Invalid argument to fix the clock");
    }
    FixedMoment = moment;
}
