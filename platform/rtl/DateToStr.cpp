// SPDX-License-Identifier: MIT
#include "platform/rtl/AsciiCase.h"
#include "platform/rtl/DateOrder.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Turns dates into text in two ways. DateToStr splits the date value with DecodeDate, then walks
// the short date format: runs of y, m or d go to AppendField, which pads through AppendNumber, and
// other characters are copied, with '/' replaced by the separator. NumericDateText takes only the
// order and the separator from the settings and does not pad. Neither rejects a date: a value
// outside the years 1 to 9999 comes out of DateToStr as zeros, "0/0/00" under "m/d/yy".
void AppendNumber(std::string& text, unsigned value, int minimumDigits)
{
    char digits[8];
    int count = 0;
    // Digits are stored last one first and read backwards below, so zeros added at the end come
    // out in front: 7 with a minimum of 2 is stored as 7, 0 and written "07". Testing after the
    // first digit gives the value 0 its one digit.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count < minimumDigits)
        digits[count++] = '0';
    while (count > 0)
        text += digits[--count];
}

// The number of letters from `start` on that are the same letter as format[start],
// in either case.
std::size_t RunLength(std::string_view format, std::size_t start)
{
    char letter = AsciiLower(format[start]);
    std::size_t end = start + 1;
    while (end < format.size() && AsciiLower(format[end]) == letter)
        ++end;
    return end - start;
}

struct DateFields {
    unsigned year, month, day;
};

// Writes the field a run of y, m or d letters names; false for a run that names none
// (such as "y", "yyy" or "mmm"), which is then copied as it stands.
bool AppendField(std::string& text, char letter, std::size_t run, const DateFields& date)
{
    if (letter == 'm' && run <= 2)
        AppendNumber(text, date.month, static_cast<int>(run));
    else if (letter == 'd' && run <= 2)
        AppendNumber(text, date.day, static_cast<int>(run));
    else if (letter == 'y' && run == 2)
        AppendNumber(text, date.year % 100, 2);
    else if (letter == 'y' && run == 4)
        AppendNumber(text, date.year, 4);
    else
        return false;
    return true;
}

}  // namespace

std::string DateToStr(TDateTime date) { return DateToStr(date, Regional()); }

std::string DateToStr(TDateTime date, const RegionalSettings& regional)
{
    std::string_view format = regional.ShortDateFormat;
    std::uint16_t year, month, day;
    DecodeDate(date, year, month, day);
    DateFields fields{year, month, day};

    std::string text;
    text.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size();) {
        char letter = AsciiLower(format[i]);
        if (letter == 'y' || letter == 'm' || letter == 'd') {
            std::size_t run = RunLength(format, i);
            if (!AppendField(text, letter, run, fields))
                text.append(format.substr(i, run));
            // The whole run is passed over even when it names no field, so "mmm" stays text and is
            // not read again as "mm".
            i += run;
        } else {
            text += format[i] == '/' ? regional.DateSeparator : format[i];
            ++i;
        }
    }
    return text;
}

std::string NumericDateText(int year, int month, int day, const RegionalSettings& regional)
{
    const char separator = regional.DateSeparator;
    switch (DateOrderOf(regional.ShortDateFormat)) {
    case TDateOrder::DayMonthYear:
        return IntToStr(day) + separator + IntToStr(month) + separator + IntToStr(year);
    case TDateOrder::YearMonthDay:
        return IntToStr(year) + separator + IntToStr(month) + separator + IntToStr(day);
    case TDateOrder::MonthDayYear:
        break;
    }
    return IntToStr(month) + separator + IntToStr(day) + separator + IntToStr(year);
}
