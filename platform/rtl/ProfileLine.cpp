// SPDX-License-Identifier: MIT
#include "platform/rtl/ProfileLine.h"

#include "platform/rtl/TextLines.h"

namespace {

// Sorts a profile line into its kind and cuts out its name and value. These are views into the
// caller's text, so they hold only as long as that text does.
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
    // The size check keeps a lone quote, which is both first and last character, from passing as a
    // pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

ProfileLine ParseProfileLine(std::string_view line)
{
    // Comes before the control character check, which would otherwise reject the carriage return
    // of a CRLF line.
    line = WithoutCarriageReturn(line);
    if (HasControlCharacter(line))
        return {ProfileLine::Malformed};
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return {ProfileLine::Blank};
    if (line.front() == '[') {
        // A lone "[" is its own last character and fails here, so the substr below has two
        // brackets to drop.
        if (line.back() != ']')
            return {ProfileLine::Malformed};
        return {ProfileLine::Section, Trim(line.substr(1, line.size() - 2))};
    }
    auto equals = line.find('=');
    // The first = divides the line, so "a=b=c" has the value "b=c"; one at the very front would
    // leave no name.
    if (equals == std::string_view::npos || equals == 0)
        return {ProfileLine::Malformed};
    return {ProfileLine::Key, Trim(line.substr(0, equals)), Unquoted(Trim(line.substr(equals + 1)))};
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    return text;
}
