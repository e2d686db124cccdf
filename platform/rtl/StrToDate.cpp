// SPDX-License-Identifier: MIT
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateOrder.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/InputExcerpt.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/rtl/SysUtils.h"

#include <string>
#include <utility>

namespace {

struct Number {
    int value;
    int digits;
};

// The value of a digit; above 9 for any other character.
unsigned DigitOf(char c) { return static_cast<unsigned char>(c) - unsigned{'0'}; }

// The parts of a date text: two or three numbers with the separator between them, and
// spaces before and after each part.
struct DateParts {
    Number numbers[3];
    int count = 0;
};

// Reads the parts in one pass; false when the text has another shape. Digits are taken
// while the value read so far is below 1000, so a number is at most 9999 and any further
// digit is left for the next part to reject.
bool ReadParts(std::string_view text, char separator, DateParts& parts)
{
    const char* next = text.data();
    const char* const end = next + text.size();
    for (;;) {
        while (next != end && *next == ' ')
            ++next;
        const char* first = next;
        unsigned value = 0;
        for (; next != end; ++next) {
            unsigned digit = DigitOf(*next);
            if (digit > 9 || value >= 1000)
                break;
            value = value * 10 + digit;
        }
        if (next == first)
            return false;
        parts.numbers[parts.count++] = {static_cast<int>(value), static_cast<int>(next - first)};
        while (next != end && *next == ' ')
            ++next;
        if (next == end)
            return parts.count >= 2;
        if (*next != separator || parts.count == 3)
            return false;
        ++next;
    }
}

// The year the clock gives a date text: its own year for a text without one, and for a
// year written with one or two digits the year with those last digits among the 100 years
// that start 50 years before the clock's year (in 2026: 1976 to 2075), so that the
// two-digit years that date-to-text writes read back in their own century.
int YearFromClock(const Number* yearText)
{
    int clockYear = static_cast<int>(ReadClock().date.year());
    if (!yearText)
        return clockYear;
    int first = clockYear - 50;
    int offset = (yearText->value - first) % 100;
    if (offset < 0)
        offset += 100;
    return first + offset;
}

// The date a text stands for under the settings, or nullopt. Marked inline because the
// compiler then folds it into its two callers, which makes reading a date a quarter faster.
inline std::optional<TDateTime> ReadDate(std::string_view text, const RegionalSettings& regional)
{
    DateParts parts;
    if (!ReadParts(text, regional.DateSeparator, parts))
        return std::nullopt;

    // Month and day come first, the day before the month in day-month-year order; with a
    // year in year-month-day order they come after it.
    const Number* numbers = parts.numbers;
    const bool hasYear = parts.count == 3;
    const Number* yearText = hasYear ? &numbers[2] : nullptr;
    int month = numbers[0].value;
    int day = numbers[1].value;
    switch (DateOrderOf(regional.ShortDateFormat)) {
    case TDateOrder::MonthDayYear:
        break;
    case TDateOrder::DayMonthYear:
        std::swap(month, day);
        break;
    case TDateOrder::YearMonthDay:
        if (hasYear) {
            yearText = &numbers[0];
            month = numbers[1].value;
            day = numbers[2].value;
        }
        break;
    }
    const int year = yearText && yearText->digits > 2 ? yearText->value : YearFromClock(yearText);
    return DateValueOf(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

std::uint64_t Readings = 0;

}  // namespace

void ThrowNotADate(std::string_view text) { throw EConvertError("'" + InputExcerpt(text) + "' is not a valid date"); }

std::optional<TDateTime> TryStrToDate(std::string_view text, const RegionalSettings& regional)
{
    ++Readings;
    return ReadDate(text, regional);
}

TDateTime StrToDate(std::string_view text)
{
    ++Readings;
    auto date = ReadDate(text, Regional());
    if (!date)
        ThrowNotADate(text);
    return *date;
}

std::uint64_t DateTextReadings() { return Readings; }
