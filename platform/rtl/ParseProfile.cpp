// SPDX-License-Identifier: MIT
#include "platform/rtl/RegionalSettings.h"

#include <optional>
#include <utility>

#include "platform/rtl/AsciiCase.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/InputExcerpt.h"
#include "platform/rtl/ProfileLine.h"
#include "platform/rtl/TextLines.h"

namespace {

// Text-to-date skips spaces and reads digits, so neither can separate its numbers.
bool CanSeparateDates(char c) { return c > ' ' && c < 0x7f && !(c >= '0' && c <= '9'); }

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
    // The reader puts a text without a year in the clock's year and a two-digit year near it, so
    // the trial dates lie there too.
    auto year = static_cast<std::uint16_t>(static_cast<int>(ReadClock().date.year()));
    // The two dates show up a swap of month and day: 7/13 read the other way round is no date, and
    // 12/3 becomes another one.
    for (auto [month, day] : {std::pair{7, 13}, std::pair{12, 3}}) {
        TDateTime date = EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day));
        // An empty optional equals no date, so a text that cannot be read fails here just as a
        // wrong date does.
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

// One pass gathers the raw values as views into the text. The checks wait until it ends, because
// the read-back test needs the format and the separator together, whichever of them the profile
// gives first.
RegionalSettings ParseProfile(std::string_view text, std::string& warning)
{
    text = WithoutByteOrderMark(text);
    std::optional<std::string_view> shortDate, separator;
    bool inIntl = false;
    int lineNumber = 0, malformedCount = 0, firstMalformed = 0;
    for (TextLines lines(text); !lines.AtEnd();) {
        auto line = ParseProfileLine(lines.Next());
        // Raised before the line is judged, so that warnings count lines from 1.
        ++lineNumber;

        if (line.kind == ProfileLine::Malformed) {
            if (malformedCount++ == 0)
                firstMalformed = lineNumber;
        } else if (line.kind == ProfileLine::Section) {
            // Set afresh by each section line, so the keys of another section are passed over and
            // a second [intl] section counts again.
            inIntl = SameAsciiText(line.name, "intl");
        } else if (line.kind == ProfileLine::Key && inIntl) {
            // The optional marks the key as seen even when its value is empty: after
            // "sShortDate=", a later "sShortDate=d/m/yy" is ignored and the default format stays.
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
        // Only the first character is judged and kept, so "--" gives '-'; after a rejected one the
        // default separator stays.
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
        // Only the format falls back; a separator accepted above stays in force.
        settings.ShortDateFormat = RegionalSettings().ShortDateFormat;
    }
    warning = problems;
    return settings;
}
