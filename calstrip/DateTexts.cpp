// SPDX-License-Identifier: MIT
// Calendar arithmetic and the date texts of the month on show.

#include <optional>
#include <string>

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/rtl/SysUtils.h"

bool TCalstrip::IsLeapYear(std::uint16_t year)
{
    if (year % 4 != 0)
        return false;
    if (year % 100 != 0)
        return true;
    return year % 400 == 0;
}

std::int16_t TCalstrip::DaysInMonth(std::uint16_t month, std::uint16_t year)
{
    std::int16_t days = static_cast<std::int16_t>(DaysPerMonth[month]);
    if (month == 2 && IsLeapYear(year))
        ++days;
    return days;
}

String TCalstrip::SlotDateText(std::int16_t day) const
{
    if (day == 0)
        day = 1;
    std::uint16_t year, month, unusedDay;
    DecodeDate(StrToDate(FCurrentDate), year, month, unusedDay);
    return String(IntToStr(month) + "/" + IntToStr(day) + "/" + IntToStr(year));
}

std::int16_t TCalstrip::DateTextToSlotDay(String text) const
{
    if (FCurrentDate.empty())
        return -1;
    std::uint16_t shownYear, shownMonth, unusedDay;
    DecodeDate(StrToDate(FCurrentDate), shownYear, shownMonth, unusedDay);
    return DayOfTextIn(text, shownYear, shownMonth);
}

std::int16_t TCalstrip::DayOfTextIn(std::string_view text, std::uint16_t year, std::uint16_t month)
{
    std::optional<TDateTime> date = TryStrToDate(text, Regional());
    if (!date)
        return -1;
    std::uint16_t textYear, textMonth, textDay;
    DecodeDate(*date, textYear, textMonth, textDay);
    if (textMonth == month && textYear == year)
        return static_cast<std::int16_t>(textDay);
    return -1;
}

ShortString<20> TCalstrip::MonthCaptionOf(const String& dateText)
{
    std::uint16_t year, month, day;
    DecodeDate(StrToDate(dateText), year, month, day);
    return ShortString<20>(MonthNames[month].str() + " " + IntToStr(year));
}
