// SPDX-License-Identifier: MIT
#include "platform/rtl/RegionalSettings.h"

#include <optional>
#include <utility>

#include "platform/rtl/AsciiCase.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/InputExcerpt.h"
#include "platform/rtl/TextLines.h"

namespace {

std::string_view Trim(std::string_view text)
{
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool HasControlCharacter(std::string_view line)
{
    for (unsigned char c : line) {
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return true;
    }
    return false;
}

// Windows profiles drop one pair of quotes around a value.
std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Text-to-date skips spaces and reads digits, so neither can separate its numbers.
bool CanSeparateDates(char c) { return c > ' ' && c < 0x7f && !(c >= '0' && c <= '9'); }

struct ProfileLine {
    enum Kind { Blank, Section, Key, Malformed } kind = Blank;
    std::string_view name{};
    std::string_view value{};
};

ProfileLine ParseLine(std::string_view line)
{
    line = WithoutCarriageReturn(line);
    if (HasControlCharacter(line))
        return {ProfileLine::Malformed};
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return {ProfileLine::Blank};
    if (line.front() == '[') {
        if (line.back() != ']')
            return {ProfileLine::Malformed};
        return {ProfileLine::Section, Trim(line.substr(1, line.size() - 2))};
    }
    auto equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return {ProfileLine::Malformed};
    return {ProfileLine::Key, Trim(line.substr(0, equals)), Unquoted(Trim(line.substr(equals + 1)))};
}

std::string MalformedLinesWarning(int count, int firstLine)
{
    if (count == 1)
        return "line " + std::to_string(firstLine) + " is no section, key=value or comment; skipped it";
    return std::to_string(count) + " lines are no section, key=value or comment (the first is line "
        + std::to_string(firstLine) + "); skipped them";
}

// The strip writes dates in the short date format and reads them back: a format whose
// dates do not read back (one without a day, say) would leave no date readable.
bool DatesReadBack(const RegionalSettings& settings)
{
    auto year = static_cast<std::uint16_t>(static_cast<int>(ReadClock().date.year()));
    for (auto [month, day] : {std::pair{7, 13}, std::pair{12, 3}}) {
        TDateTime date = EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day));
        if (TryStrToDate(DateToStr(date, settings), settings) != date)
            return false;
    }
    return true;
}

void AddProblem(std::string& problems, const std::string& problem)
{
    if (!problems.empty())
        problems += "; ";
    problems += problem;
}

}  // namespace

RegionalSettings ParseProfile(std::string_view text, std::string& warning)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    std::optional<std::string_view> shortDate, separator;
    bool inIntl = false;
    int lineNumber = 0, malformedCount = 0, firstMalformed = 0;
    for (TextLines lines(text); !lines.AtEnd();) {
        auto line = ParseLine(lines.Next());
        ++lineNumber;

        if (line.kind == ProfileLine::Malformed) {
            if (malformedCount++ == 0)
                firstMalformed = lineNumber;
        } else if (line.kind == ProfileLine::Section) {
            inIntl = SameAsciiText(line.name, "intl");
        } else if (line.kind == ProfileLine::Key && inIntl) {
            if (SameAsciiText(line.name, "sShortDate") && !shortDate)
                shortDate = line.value;
            else if (SameAsciiText(line.name, "sDate") && !separator)
                separator = line.value;
        }
    }

    RegionalSettings settings;
    std::string problems;
    if (malformedCount > 0)
        problems = MalformedLinesWarning(malformedCount, firstMalformed);
    if (shortDate && !shortDate->empty())
        settings.ShortDateFormat = std::string(*shortDate);
    if (separator && !separator->empty()) {
        if (CanSeparateDates(separator->front())) {
            settings.DateSeparator = separator->front();
        } else {
            AddProblem(problems,
                       "sDate=" + InputExcerpt(*separator) + " cannot separate the numbers of a date; using '/'");
        }
    }
    if (!DatesReadBack(settings)) {
        AddProblem(problems,
                   "dates written as sShortDate=" + InputExcerpt(settings.ShortDateFormat)
                       + " do not read back; using m/d/yy");
        settings.ShortDateFormat = RegionalSettings().ShortDateFormat;
    }
    warning = problems;
    return settings;
}
