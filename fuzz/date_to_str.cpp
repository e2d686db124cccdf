// SPDX-License-Identifier: MIT
// Date-to-text under any short date format and date separator, for any date value.
//
// Input lines: the short date format; the date separator (the line's first character, '/'
// when the line is empty); the date value (a decimal number as strtod reads it: NaN,
// infinities and values far outside the calendar included); the clock's year (1996 when
// the line holds no number).
//
// The text is never more than twice as long as the format. When the format is three
// fields (m or mm, d or dd, yy or yyyy, in any order) joined by '/', and the date lies
// in the years 1 to 9999 (for yy: within the two-digit window around the clock's year),
// text-to-date reads the text back as the same day.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/RegionalSettings.h"

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

struct FieldFormat {
    bool readsBack = false;
    bool twoDigitYear = false;
};

// Whether the format is three fields joined by '/', each a run that date-to-text writes
// as a number, in one of the orders that text-to-date reads: month-day-year,
// day-month-year or year-month-day.
FieldFormat FieldsOf(std::string_view format)
{
    std::string lower = Lower(format);
    char order[4] = {};
    FieldFormat result;
    std::size_t start = 0;
    for (int field = 0; field < 3; ++field) {
        std::size_t end = field < 2 ? lower.find('/', start) : lower.size();
        if (end == std::string::npos)
            return {};
        std::string run = lower.substr(start, end - start);
        if (run == "m" || run == "mm" || run == "d" || run == "dd" || run == "yy" || run == "yyyy")
            order[field] = run.front();
        else
            return {};
        result.twoDigitYear = result.twoDigitYear || run == "yy";
        start = end + 1;
    }
    std::string_view fields(order, 3);
    result.readsBack = fields == "mdy" || fields == "dmy" || fields == "ymd";
    return result;
}

bool CanSeparateNumbers(char c) { return c > ' ' && c < 0x7f && !(c >= '0' && c <= '9'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzLines input(data, size);
    RegionalSettings settings = NextSettings(input);
    std::string valueText(input.Next());
    TDateTime value = std::strtod(valueText.c_str(), nullptr);
    int clockYear = std::clamp(input.NextNumber(1996), 1, 9999);

    FixClock(ClockReading{std::chrono::year{clockYear} / 1 / 1, std::chrono::hours{12}});
    SetRegional(settings);

    std::string text = DateToStr(value);
    Expect(DateToStr(value, settings) == text, "the settings given write as the settings in force", text);
    Expect(text.size() <= 2 * settings.ShortDateFormat.size(), "the text is at most twice the format", text);

    FieldFormat fields = FieldsOf(settings.ShortDateFormat);
    auto day = DayOf(value);
    if (!fields.readsBack || !day || !CanSeparateNumbers(settings.DateSeparator))
        return 0;
    std::uint16_t year, month, dayOfMonth;
    DecodeDate(value, year, month, dayOfMonth);
    if (fields.twoDigitYear && (year < clockYear - 50 || year >= clockYear + 50))
        return 0;
    Expect(StrToDate(text) == std::floor(value), "the text reads back as the same day", text);
    return 0;
}
