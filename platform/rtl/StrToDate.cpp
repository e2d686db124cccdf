#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/rtl/SysUtils.h"

#include <string>

namespace {

enum class FieldOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The first y, m or d of the short date format decides; month-day-year without one.
FieldOrder FieldOrderOf(std::string_view format)
{
    for (char c : format) {
        switch (c) {
        case 'y':
        case 'Y':
            return FieldOrder::YearMonthDay;
        case 'm':
        case 'M':
            return FieldOrder::MonthDayYear;
        case 'd':
        case 'D':
            return FieldOrder::DayMonthYear;
        }
    }
    return FieldOrder::MonthDayYear;
}

struct Number {
    int value = 0;
    int digits = 0;
};

// Reads the parts of a date text: numbers and separators, each after any spaces.
class DateTextScanner {
public:
    explicit DateTextScanner(std::string_view text) : FText(text) {}

    // Digits are taken while the value read so far is below 1000, so a number is at
    // most 9999 and any further digit is left for the next part to reject.
    bool ReadNumber(Number& number)
    {
        SkipSpaces();
        number = {};
        while (FPosition < FText.size() && IsDigit(FText[FPosition]) && number.value < 1000) {
            number.value = number.value * 10 + (FText[FPosition] - '0');
            ++number.digits;
            ++FPosition;
        }
        return number.digits > 0;
    }

    bool ReadSeparator(char separator)
    {
        SkipSpaces();
        if (FPosition < FText.size() && FText[FPosition] == separator) {
            ++FPosition;
            return true;
        }
        return false;
    }

    bool OnlySpacesLeft()
    {
        SkipSpaces();
        return FPosition == FText.size();
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpaces()
    {
        while (FPosition < FText.size() && FText[FPosition] == ' ')
            ++FPosition;
    }

    std::string_view FText;
    std::size_t FPosition = 0;
};

int ClockYear()
{
    return static_cast<int>(ReadClock().date.year());
}

// A year written with one or two digits falls in the 100 years that start 50 years
// before the clock's year (in 2026: 1976 to 2075), so that the two-digit years that
// date-to-text writes read back in their own century.
int YearOf(const Number& number)
{
    if (number.digits > 2)
        return number.value;
    int first = ClockYear() - 50;
    int offset = (number.value - first) % 100;
    if (offset < 0)
        offset += 100;
    return first + offset;
}

}

std::optional<TDateTime> TryStrToDate(std::string_view text, const RegionalSettings& regional)
{
    DateTextScanner scanner(text);
    Number numbers[3];
    if (!scanner.ReadNumber(numbers[0]) || !scanner.ReadSeparator(regional.DateSeparator)
        || !scanner.ReadNumber(numbers[1]))
        return std::nullopt;
    bool hasYear = scanner.ReadSeparator(regional.DateSeparator);
    if (hasYear && !scanner.ReadNumber(numbers[2]))
        return std::nullopt;
    if (!scanner.OnlySpacesLeft())
        return std::nullopt;

    FieldOrder order = FieldOrderOf(regional.ShortDateFormat);
    int year, month, day;
    if (!hasYear) {
        year = ClockYear();
        bool dayFirst = order == FieldOrder::DayMonthYear;
        day = numbers[dayFirst ? 0 : 1].value;
        month = numbers[dayFirst ? 1 : 0].value;
    } else if (order == FieldOrder::YearMonthDay) {
        year = YearOf(numbers[0]);
        month = numbers[1].value;
        day = numbers[2].value;
    } else if (order == FieldOrder::MonthDayYear) {
        month = numbers[0].value;
        day = numbers[1].value;
        year = YearOf(numbers[2]);
    } else {
        day = numbers[0].value;
        month = numbers[1].value;
        year = YearOf(numbers[2]);
    }
    return DateValueOf(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

TDateTime StrToDate(std::string_view text)
{
    if (auto date = TryStrToDate(text, Regional()))
        return *date;
    std::string message;
    message.reserve(text.size() + 24);
    message.append("'").append(text).append("' is not a valid date");
    throw EConvertError(message);
}
