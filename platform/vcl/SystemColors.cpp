// SPDX-License-Identifier: MIT
#include "platform/vcl/SystemColors.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/rtl/AsciiCase.h"
#include "platform/rtl/InputExcerpt.h"
#include "platform/rtl/ProfileLine.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/rtl/TextLines.h"

namespace {

// Turns profile text into a table of colours and holds the table in force for the program.
// ParseSystemColors starts from the classic table and overwrites the entries that a [colors]
// section sets to valid values; ReadSystemColors applies it to the file at a path, and
// SystemColors to the program's own profile on first use. That result stays in SchemeInForce, so a
// SetSystemColors made before the first SystemColors means the profile is not consulted there.
// ClassicScheme and ProfileKeys are matched by position, so an entry moved in one must move in the
// other.
constexpr TSystemColorScheme ClassicScheme = {
    0xC0C0C0,  // clScrollBar
    0x008080,  // clBackground
    0x000080,  // clActiveCaption
    0x808080,  // clInactiveCaption
    0xC0C0C0,  // clMenu
    0xFFFFFF,  // clWindow
    0x000000,  // clWindowFrame
    0x000000,  // clMenuText
    0x000000,  // clWindowText
    0xFFFFFF,  // clCaptionText
    0xC0C0C0,  // clActiveBorder
    0xC0C0C0,  // clInactiveBorder
    0x808080,  // clAppWorkSpace
    0x000080,  // clHighlight
    0xFFFFFF,  // clHighlightText
    0xC0C0C0,  // clBtnFace
    0x808080,  // clBtnShadow
    0x808080,  // clGrayText
    0x000000,  // clBtnText
    0xC0C0C0,  // clInactiveCaptionText
    0xFFFFFF,  // clBtnHighlight
};

// The profile's key of each system colour index.
constexpr std::array<const char*, SystemColorCount> ProfileKeys = {
    "Scrollbar",    "Background",        "ActiveTitle",   "InactiveTitle", "Menu",         "Window",
    "WindowFrame",  "MenuText",          "WindowText",    "TitleText",     "ActiveBorder", "InactiveBorder",
    "AppWorkspace", "Hilight",           "HilightText",   "ButtonFace",    "ButtonShadow", "GrayText",
    "ButtonText",   "InactiveTitleText", "ButtonHilight",
};

// Empty until SystemColors fills it or SetSystemColors stores a scheme. SystemColors returns a
// reference into it, so a later SetSystemColors changes what holders of that reference see.
std::optional<TSystemColorScheme> SchemeInForce;

// "R G B", each a decimal number from 0 to 255, separated by spaces or tabs.
std::optional<std::uint32_t> ParseColor(std::string_view text)
{
    std::uint32_t pixel = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int channel = 0; channel < 3; ++channel) {
        const char* start = at;
        while (at < end && (*at == ' ' || *at == '\t'))
            ++at;
        // Blanks are optional before the first number but required before the others, so
        // "192,192,192" is turned down here at its first comma.
        if (channel > 0 && at == start)
            return std::nullopt;
        unsigned value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // from_chars reports an error for a missing number, a sign or a value too large for
        // unsigned; the second test catches what fits but exceeds a channel, such as 256.
        if (error != std::errc() || value > 255)
            return std::nullopt;
        // Red ends up in the highest byte: "0 128 128" goes through 0x00 and 0x80 to 0x008080.
        pixel = pixel << 8 | value;
        at = next;
    }
    while (at < end && (*at == ' ' || *at == '\t'))
        ++at;
    // Anything but blanks after the third number, a fourth number included, makes the whole value
    // invalid.
    if (at != end)
        return std::nullopt;
    return pixel;
}

int IndexOfKey(std::string_view key)
{
    for (int index = 0; index < SystemColorCount; ++index) {
        if (SameAsciiText(key, ProfileKeys[static_cast<std::size_t>(index)]))
            return index;
    }
    return -1;
}

}  // namespace

const TSystemColorScheme& ClassicSystemColors() { return ClassicScheme; }

TSystemColorScheme ParseSystemColors(std::string_view profile, std::string& warning)
{
    TSystemColorScheme scheme = ClassicScheme;
    std::array<bool, SystemColorCount> set{};
    bool inColors = false;
    int rejected = 0;
    std::string firstRejected;
    for (TextLines lines(WithoutByteOrderMark(profile)); !lines.AtEnd();) {
        const ProfileLine line = ParseProfileLine(lines.Next());
        // Every section line switches this on or off, so keys before the first section are ignored
        // and a second [colors] section is read as well.
        if (line.kind == ProfileLine::Section)
            inColors = SameAsciiText(line.name, "colors");
        if (line.kind != ProfileLine::Key || !inColors)
            continue;
        const int index = IndexOfKey(line.name);
        // The first value of a key counts, as for the profile's other sections.
        if (index < 0 || set[static_cast<std::size_t>(index)])
            continue;
        // Marked before the value is parsed, so an invalid first value still uses up its key: a
        // later valid line for it is ignored and the classic colour stays.
        set[static_cast<std::size_t>(index)] = true;
        if (const std::optional<std::uint32_t> pixel = ParseColor(line.value)) {
            scheme[static_cast<std::size_t>(index)] = *pixel;
        } else if (rejected++ == 0) {
            firstRejected = InputExcerpt(line.name) + "=" + InputExcerpt(line.value);
        }
    }
    // Cleared on every call, so a string the caller uses again does not carry over an earlier
    // warning.
    warning.clear();
    if (rejected == 1)
        warning = "[colors] " + firstRejected + " is no colour (red green blue, each 0 to 255); using the default";
    else if (rejected > 1)
        warning = "[colors] " + std::to_string(rejected) + " values are no colour (red green blue, each 0 to 255; "
            + "the first is " + firstRejected + "); using the defaults";
    return scheme;
}

TSystemColorScheme ReadSystemColors(const std::string& path, std::string& warning)
{
    warning.clear();
    std::string problem;
    // An empty path counts as no file and is not opened; the reason a read failed stays in problem
    // and is not passed on.
    const std::optional<std::string> text = path.empty() ? std::nullopt : ReadProfileFile(path, problem);
    if (!text)
        return ClassicScheme;
    std::string parseWarning;
    TSystemColorScheme scheme = ParseSystemColors(*text, parseWarning);
    if (!parseWarning.empty())
        warning = ProfileWarning(path, parseWarning);
    return scheme;
}

const TSystemColorScheme& SystemColors()
{
    if (!SchemeInForce) {
        std::string warning;
        const ProfileFile& profile = ProgramProfile();
        // Without profile text the warning stays empty, so the test below serves both cases.
        SchemeInForce = profile.Text ? ParseSystemColors(*profile.Text, warning) : ClassicScheme;
        if (!warning.empty())
            std::fprintf(stderr, "calstrip: %s\n", ProfileWarning(profile.Path, warning).c_str());
    }
    return *SchemeInForce;
}

void SetSystemColors(const TSystemColorScheme& scheme) { SchemeInForce = scheme; }
