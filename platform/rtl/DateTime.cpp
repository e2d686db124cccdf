// SPDX-License-Identifier: MIT
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/SysUtils.h"

// Converts between day counts and calendar dates through the chrono day types. A value with no
// calendar day decodes to zeros, while an impossible date raises on encoding; the current date and
// time come from ReadClock, so a fixed clock governs them too.
void DecodeDate(TDateTime date, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day)
{
    auto whole = DayOf(date);
    if (!whole) {
        year = month = day = 0;
        return;
    }
    std::chrono::year_month_day calendar{*whole};
    year = static_cast<std::uint16_t>(static_cast<int>(calendar.year()));
    month = static_cast<std::uint16_t>(static_cast<unsigned>(calendar.month()));
    day = static_cast<std::uint16_t>(static_cast<unsigned>(calendar.day()));
}

TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day)
{
    auto value = DateValueOf(year, month, day);
    if (!value)
        throw EConvertError("Invalid argument to date encode");
    return *value;
}

int DayOfWeek(TDateTime date)
{
    auto whole = DayOf(date);
    if (!whole)
        return 0;
    // c_encoding counts Sunday as 0, hence the 1 added.
    return static_cast<int>(std::chrono::weekday{*whole}.c_encoding()) + 1;
}

TDateTime Date() { return DateValueOf(std::chrono::sys_days{ReadClock().date}); }

TDateTime Now()
{
    // Read once, so that date and time cannot straddle midnight.
    auto moment = ReadClock();
    return DateValueOf(std::chrono::sys_days{moment.date}) + moment.timeOfDay.count() / 86400.0;
}
