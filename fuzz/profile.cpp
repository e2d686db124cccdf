// SPDX-License-Identifier: MIT
// The regional profile's reader, on any text.
//
// The settings that come out are always usable: a short date format that is not empty, whose
// dates read back (checked on the first and last day of each month of the clock's year), and
// a separator that can separate numbers. The warning is one line. Settings written back
// as a profile read back as themselves, with no warning.

#include <chrono>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/RegionalSettings.h"

namespace {

constexpr std::chrono::year ClockYear{1996};

bool CanSeparateNumbers(char c) { return c > ' ' && c < 0x7f && !(c >= '0' && c <= '9'); }

bool IsOneLine(std::string_view text)
{
    for (unsigned char c : text) {
        if (c == '\n' || c == '\r')
            return false;
    }
    return true;
}

// A value that a profile line holds as it stands: no blank at either end and no quotes
// around it, which the reader trims and drops.
bool StandsInAProfile(std::string_view value)
{
    if (value.empty() || value.front() == ' ' || value.front() == '\t' || value.back() == ' ' || value.back() == '\t')
        return false;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return false;
    for (unsigned char c : value) {
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FixClock(ClockReading{ClockYear / 7 / 3, std::chrono::hours{12}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string warning;
    RegionalSettings settings = ParseProfile(text, warning);
    Expect(!settings.ShortDateFormat.empty(), "the short date format is not empty");
    Expect(CanSeparateNumbers(settings.DateSeparator), "the separator can separate numbers",
           std::string_view(&settings.DateSeparator, 1));
    Expect(IsOneLine(warning), "the warning is one line", warning);
    for (unsigned month = 1; month <= 12; ++month) {
        auto last = std::chrono::year_month_day_last{ClockYear / std::chrono::month{month} / std::chrono::last};
        for (std::chrono::year_month_day day :
             {ClockYear / std::chrono::month{month} / 1, std::chrono::year_month_day{last}}) {
            TDateTime date = DateValueOf(std::chrono::sys_days{day});
            std::string text = DateToStr(date, settings);
            Expect(TryStrToDate(text, settings) == date,
                   "the first and last day of every month of the clock's year, "
                   "written in the format, read back",
                   text);
        }
    }

    if (!StandsInAProfile(settings.ShortDateFormat))
        return 0;
    std::string written = "[intl]\nsShortDate=" + settings.ShortDateFormat + "\nsDate=" + settings.DateSeparator + "\n";
    std::string again;
    RegionalSettings reread = ParseProfile(written, again);
    Expect(again.empty(), "written settings read back without a warning", again);
    Expect(reread.ShortDateFormat == settings.ShortDateFormat && reread.DateSeparator == settings.DateSeparator,
           "written settings read back as themselves", written);
    return 0;
}
