// SPDX-License-Identifier: MIT
// Text-to-date under any short date format, date separator and clock year.
//
// Input lines: the short date format; the date separator (the line's first character, '/'
// when the line is empty); the clock's year (1996 when the line holds no number); then
// the date text, which is the rest of the input.
//
// A text is either read as an existing whole day or rejected with EConvertError naming it;
// any other exception ends the run. TryStrToDate under the same settings agrees. A date that was read is written back
// as its three numbers in the format's order with a four-digit year, and must read back as itself.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/InputExcerpt.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The first y, m or d of the format, lower case; 'm' when there is none.
char FirstField(std::string_view format)
{
    for (char c : format) {
        char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == 'y' || lower == 'm' || lower == 'd')
            return lower;
    }
    return 'm';
}

bool CanSeparateNumbers(char c) { return c > ' ' && c < 0x7f && !(c >= '0' && c <= '9'); }

std::string FourDigits(unsigned year)
{
    std::string digits = std::to_string(year);
    return std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
}

std::string FullDateText(TDateTime date, const RegionalSettings& settings)
{
    std::uint16_t year, month, day;
    DecodeDate(date, year, month, day);
    std::string separator(1, settings.DateSeparator);
    std::string y = FourDigits(year), m = std::to_string(month), d = std::to_string(day);
    switch (FirstField(settings.ShortDateFormat)) {
    case 'y':
        return y + separator + m + separator + d;
    case 'd':
        return d + separator + m + separator + y;
    default:
        return m + separator + d + separator + y;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzLines input(data, size);
    RegionalSettings settings = NextSettings(input);
    int clockYear = std::clamp(input.NextNumber(1996), 1, 9999);
    std::string_view text = input.Rest();

    FixClock(ClockReading{std::chrono::year{clockYear} / 1 / 1, std::chrono::hours{12}});
    SetRegional(settings);

    std::optional<TDateTime> tried = TryStrToDate(text, settings);
    TDateTime date;
    try {
        date = StrToDate(text);
    } catch (const EConvertError& error) {
        Expect(!tried, "TryStrToDate reads what StrToDate rejects", text);
        // The message quotes an excerpt of the text, control characters escaped.
        const std::string message = "'" + InputExcerpt(text) + "' is not a valid date";
        Expect(error.what() == message, "the conversion error names the text", error.what());
        return 0;
    }
    Expect(tried == date, "TryStrToDate reads what StrToDate reads, as the same date", text);
    Expect(DayOf(date).has_value(), "a date that was read lies in the years 1 to 9999", text);
    Expect(date == std::floor(date), "a date that was read has no time of day", text);

    if (CanSeparateNumbers(settings.DateSeparator)) {
        std::string written = FullDateText(date, settings);
        Expect(StrToDate(written) == date, "a date written with a four-digit year reads back", written);
    }
    return 0;
}
