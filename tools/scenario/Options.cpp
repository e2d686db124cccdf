// SPDX-License-Identifier: MIT
#include "tools/scenario/Options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "platform/rtl/InputExcerpt.h"

// Turns the command line into a TOptions value, or raises std::invalid_argument at the first word
// it cannot accept. ParseOptions walks the words once and passes option values to the date and
// time readers, which share ReadFields for the digits and separators and then check the ranges
// themselves.
const char* const Usage = "usage: scenario [--today YYYY-MM-DD] [--now HH:MM:SS] [SCRIPT | -]\n";

// The fields of a text like 1996-07-03 or 12:00:00: `count` numbers of the given widths
// joined by `separator`.
static bool ReadFields(std::string_view text, char separator, std::initializer_list<int> widths, int* fields)
{
    // For 1996-07-03 with widths 4, 2, 2, at moves through 4, 5, 7, 8 and 10, which is the length.
    // On failure some fields may already be filled.
    std::size_t at = 0;
    int index = 0;
    for (int width : widths) {
        if (index > 0) {
            if (at >= text.size() || text[at] != separator)
                return false;
            ++at;
        }
        if (at + width > text.size())
            return false;
        for (int i = 0; i < width; ++i) {
            if (text[at + i] < '0' || text[at + i] > '9')
                return false;
        }
        // The result needs no check: the loop above has proved that every character is a digit.
        std::from_chars(text.data() + at, text.data() + at + width, fields[index++]);
        at += width;
    }
    return at == text.size();
}

static std::chrono::year_month_day ReadDate(std::string_view text)
{
    int fields[3] = {};
    if (ReadFields(text, '-', {4, 2, 2}, fields)) {
        std::chrono::year_month_day date{std::chrono::year(fields[0]), std::chrono::month(fields[1]),
                                         std::chrono::day(fields[2])};
        // ok() refuses dates such as February 30. It accepts year 0, hence the separate test.
        if (date.ok() && fields[0] >= 1)
            return date;
    }
    throw std::invalid_argument("--today wants a date YYYY-MM-DD, not '" + InputExcerpt(text) + "'");
}

static std::chrono::seconds ReadTime(std::string_view text)
{
    int fields[3] = {};
    if (ReadFields(text, ':', {2, 2, 2}, fields) && fields[0] < 24 && fields[1] < 60 && fields[2] < 60)
        return std::chrono::hours(fields[0]) + std::chrono::minutes(fields[1]) + std::chrono::seconds(fields[2]);
    throw std::invalid_argument("--now wants a time HH:MM:SS, not '" + InputExcerpt(text) + "'");
}

TOptions ParseOptions(int argc, char* argv[])
{
    TOptions options;
    bool scriptGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Advances i, so the loop does not meet the value again as a word of its own. The value
        // may begin with a dash.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc)
                throw std::invalid_argument(std::string(argument) + " needs a value");
            return argv[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else if (argument == "--today") {
            options.Today = ReadDate(value());
        } else if (argument == "--now") {
            options.Now = ReadTime(value());
        } else if (argument.starts_with("-") && argument != "-") {
            throw std::invalid_argument("unknown option " + std::string(argument));
        } else if (scriptGiven) {
            throw std::invalid_argument("one script only, not also " + std::string(argument));
        } else {
            // The flag is needed because "-" is both the default and a word the user may give, so
            // Script alone cannot show that one was given.
            options.Script = argument;
            scriptGiven = true;
        }
    }
    return options;
}
