// The regional profile's reader, on any text.
//
// The settings that come out are always usable: a short date format that is not empty and
// a separator that can separate numbers. The warning is one line. Settings written back
// as a profile read back as themselves, with no warning.

#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/rtl/RegionalSettings.h"

namespace {

bool CanSeparateNumbers(char c)
{
    return c > ' ' && c < 0x7f && !(c >= '0' && c <= '9');
}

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
    if (value.empty() || value.front() == ' ' || value.front() == '\t' || value.back() == ' '
        || value.back() == '\t')
        return false;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return false;
    for (unsigned char c : value) {
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return false;
    }
    return true;
}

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
