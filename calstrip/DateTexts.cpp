// SPDX-License-Identifier: MIT
// Calendar arithmetic, and the strip's texts read into its model and written from it.

#include <optional>
#include <string>

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/rtl/SysUtils.h"

using namespace std::chrono;

// A text longer than a String holds is no date: cut, it could name another one.
std::optional<sys_days> TCalstrip::ReadDay(std::string_view text)
{
    if (text.size() > String::capacity)
        return std::nullopt;
    const std::optional<TDateTime> value = TryStrToDate(text, Regional());
    return value ? DayOf(*value) : std::nullopt;
}

std::optional<year_month_day> TCalstrip::ReadDate(std::string_view text)
{
    const std::optional<sys_days> day = ReadDay(text);
    return day ? std::optional<year_month_day>(*day) : std::nullopt;
}

bool TCalstrip::IsLeapYear(std::uint16_t year) { return std::chrono::year{year}.is_leap(); }

std::int16_t TCalstrip::DaysInMonth(std::uint16_t month, std::uint16_t year)
{
    std::int16_t days = static_cast<std::int16_t>(DaysPerMonth[month]);
    if (month == 2 && IsLeapYear(year))
        ++days;
    return days;
}

const TCalstrip::Model& TCalstrip::Current() const
{
    if (FModel.regionalVersion != RegionalVersion())
        ReadAll();
    return FModel;
}

// Under new settings CurrentDate's text may name another date, or none; the caption stays
// as it was written.
void TCalstrip::ReadAll() const
{
    FModel.regionalVersion = RegionalVersion();
    FModel.shownDate = ReadDate(FCurrentDate);
    FModel.startBound = ReadDay(FStartDate);
    FModel.endBound = ReadDay(FEndDate);
    ReadEntries(*FSelectedStartDate, 0);
    ReadEntries(*FSelectedEndDate, 0);
}

// Only the entries from first on are read: an entry added to a list costs one reading.
void TCalstrip::ReadEntries(const TDateList& list, int first) const
{
    std::vector<calstrip::StoredRanges::Entry> tail;
    tail.reserve(static_cast<std::size_t>(list.Count() - first));
    for (int i = first; i < list.Count(); ++i)
        tail.push_back(ReadDay(list.Line(i)));
    if (&list == FSelectedStartDate.get())
        FModel.ranges.ReplaceStartsFrom(static_cast<std::size_t>(first), std::move(tail));
    else
        FModel.ranges.ReplaceEndsFrom(static_cast<std::size_t>(first), std::move(tail));
}

year_month_day TCalstrip::ShownDate() const
{
    const std::optional<year_month_day>& shown = Current().shownDate;
    if (!shown)
        ThrowNotADate(FCurrentDate);
    return *shown;
}

void TCalstrip::ShowDate(sys_days date)
{
    const year_month_day shown{date};
    FModel.shownDate = shown;
    FCurrentDate = DateToStr(DateValueOf(date));
    FMonthCaption = CaptionOf(shown);
    Invalidate();
}

ShortString<20> TCalstrip::CaptionOf(year_month_day date)
{
    return ShortString<20>(MonthNames[static_cast<unsigned>(date.month())].str() + " "
                           + IntToStr(static_cast<int>(date.year())));
}

String TCalstrip::SlotDateText(std::int16_t day) const
{
    if (day == 0)
        day = 1;
    const year_month_day shown = ShownDate();
    return String(NumericDateText(static_cast<int>(shown.year()),
                                  static_cast<int>(static_cast<unsigned>(shown.month())), day, Regional()));
}

std::int16_t TCalstrip::DateTextToSlotDay(std::string_view text) const
{
    if (FCurrentDate.empty())
        return -1;
    const year_month_day shown = ShownDate();
    const std::optional<year_month_day> date = ReadDate(text);
    if (!date || date->year() != shown.year() || date->month() != shown.month())
        return -1;
    return static_cast<std::int16_t>(static_cast<unsigned>(date->day()));
}
