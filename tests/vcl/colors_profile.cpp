// SPDX-License-Identifier: MIT
// The system colours from the profile's [colors] section: the values read, the ones passed
// over with a warning, and the scheme in force that colours resolve through.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/vcl/SystemColors.h"

namespace {

// Parses profile text and profile files into colour schemes and checks the colours, the warning
// text and how colour constants resolve. Parsing returns a scheme and sets the warning passed to
// it; only SetSystemColors puts a scheme in force for ColorToPixel. System colour constants are
// negative, and this helper turns one into its slot in a scheme: -16 gives slot 15.
std::uint32_t ColorOf(const TSystemColorScheme& scheme, TColor color)
{
    return scheme[static_cast<std::size_t>(-(color + 1))];
}

TEST(ProfileColors, TheColorsSectionSetsTheColoursItNames)
{
    std::string warning;
    // Section and key names match in any case, lines may end in CR LF, and blanks or tabs may
    // surround the equals sign and part the numbers.
    const TSystemColorScheme scheme = ParseSystemColors("[intl]\nButtonFace=1 1 1\n"
                                                        "[Colors]\r\n"
                                                        "buttonface=10 20 30\r\n"
                                                        "Hilight = 0\t128  255\n"
                                                        "ButtonDkShadow=64 64 64\n"
                                                        "ButtonFace=99 99 99\n"
                                                        "[other]\nWindow=1 2 3\n",
                                                        warning);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(ColorOf(scheme, clBtnFace), 0x0A141Eu) << "the first value of a key counts";
    EXPECT_EQ(ColorOf(scheme, clHighlight), 0x0080FFu);
    EXPECT_EQ(ColorOf(scheme, clWindow), 0xFFFFFFu) << "only the [colors] section counts";
    // The similarly named ButtonDkShadow is set above and must not spill over to this colour.
    EXPECT_EQ(ColorOf(scheme, clBtnShadow), ColorOf(ClassicSystemColors(), clBtnShadow));
}

TEST(ProfileColors, AValueThatIsNoColourKeepsTheDefaultWithOneWarningLine)
{
    // Too few or too many numbers, one above 255, signs, letters, commas, trailing text and
    // nothing at all. No part of such a value is used: the colour stays 0xC0C0C0.
    for (const char* value : {"192 192", "256 0 0", "a b c", "1 2 3 4", "-1 0 0", "", "1,2,3", "1 2 3x", "+1 2 3"}) {
        std::string warning;
        const TSystemColorScheme scheme
            = ParseSystemColors(std::string("[colors]\nButtonFace=") + value + "\n", warning);
        EXPECT_EQ(ColorOf(scheme, clBtnFace), 0xC0C0C0u) << value;
        EXPECT_EQ(warning,
                  std::string("[colors] ButtonFace=") + value
                      + " is no colour (red green blue, each 0 to 255); using the default");
    }
    std::string warning;
    // A bad value does not stop the reading, so Window after it is still set. Several bad values
    // share one line that gives their number and quotes just the first.
    const TSystemColorScheme scheme
        = ParseSystemColors("[colors]\nButtonFace=1 2\nWindow=9 9 9\nHilight=x\nMenu=\x01\n", warning);
    EXPECT_EQ(ColorOf(scheme, clWindow), 0x090909u);
    EXPECT_EQ(ColorOf(scheme, clHighlight), 0x000080u);
    EXPECT_EQ(warning,
              "[colors] 2 values are no colour (red green blue, each 0 to 255; the first is "
              "ButtonFace=1 2); using the defaults");
}

TEST(ProfileColors, AProfileFileGivesItsColoursAndAMissingOneTheClassicScheme)
{
    const std::filesystem::path directory = std::filesystem::path(::testing::TempDir()) / "calstrip-profile-colors";
    std::filesystem::create_directories(directory);
    const std::string path = (directory / "profile.ini").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // The three bytes in front are the UTF-8 byte order mark; the section header right after them
    // must still be recognised.
    std::fputs("\xEF\xBB\xBF[colors]\nButtonFace=1 2 3\nWindow=300 0 0\n", file);
    // Closing writes out the buffered text, so it has to come before the read.
    std::fclose(file);

    std::string warning;
    EXPECT_EQ(ColorOf(ReadSystemColors(path, warning), clBtnFace), 0x010203u);
    EXPECT_EQ(warning,
              path + ": [colors] Window=300 0 0 is no colour (red green blue, each 0 to 255); using the default");
    // The warning still holds the text from the read above, so the check below also shows that a
    // call clears it. A missing file is no reason to warn.
    EXPECT_EQ(ReadSystemColors((directory / "missing.ini").string(), warning), ClassicSystemColors());
    EXPECT_EQ(warning, "");
    std::filesystem::remove_all(directory);
}

TEST(ProfileColors, SystemColoursResolveThroughTheSchemeInForce)
{
    TSystemColorScheme scheme = ClassicSystemColors();
    // The slot of clBtnFace; the others keep their classic values, as clBtnShadow shows.
    scheme[15] = 0x203040;
    SetSystemColors(scheme);
    EXPECT_EQ(ColorToPixel(clBtnFace), 0x203040u);
    EXPECT_EQ(ColorToPixel(clBtnShadow), 0x808080u);
    // The scheme in force is shared by the whole process, so it is put back before other tests
    // resolve colours.
    SetSystemColors(ClassicSystemColors());
    EXPECT_EQ(ColorToPixel(clBtnFace), 0xC0C0C0u);
}

}  // namespace
