// SPDX-License-Identifier: MIT
#include "platform/rtl/RegionalSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace {

// Pins how a profile becomes regional settings, in three steps: ParseProfile on text in memory,
// ReadProfile on real files and ProfilePath on environment variables. What cannot be used falls
// back to its default, m/d/yy or '/', one setting independently of the other, and is reported in a
// warning that stays on one line. The parsing tests go through Parsed, which fills the warning
// with junk first, so an expected empty warning proves that the parser clears it. The file and
// environment tests use fixtures that undo what they changed.
RegionalSettings Parsed(std::string_view text, std::string& warning)
{
    warning = "not cleared";
    return ParseProfile(text, warning);
}

struct ProfileCase {
    const char* name;
    std::string_view text;
    const char* format;
    char separator;
};

TEST(ParseProfile, ReadsTheIntlSection)
{
    // A key that is absent or empty leaves its default in the expected values. The first
    // occurrence wins even across repeated sections: sShortDate=m under the second [Intl] loses to
    // the earlier d/m/yy.
    const ProfileCase cases[] = {
        {"both keys", "[intl]\nsShortDate=dd.MM.yyyy\nsDate=.\n", "dd.MM.yyyy", '.'},
        {"names in any case", "[INTL]\nSSHORTDATE=d/m/yy\nsdate=-", "d/m/yy", '-'},
        {"first character of sDate", "[intl]\nsDate=-/", "m/d/yy", '-'},
        {"other sections ignored", "[windows]\nsShortDate=yy\nsDate=:\n[intl]\nsDate=-\n[fonts]\nsDate=.", "m/d/yy",
         '-'},
        {"keys before any section ignored", "sShortDate=yy\n[intl]\n", "m/d/yy", '/'},
        {"first occurrence counts", "[intl]\nsShortDate=d/m/yy\nsShortDate=yy\n[Intl]\nsShortDate=m", "d/m/yy", '/'},
        {"empty sShortDate counts as absent", "[intl]\nsShortDate=\nsDate=.", "m/d/yy", '.'},
        {"empty sDate gives '/'", "[intl]\nsShortDate=d/m/yy\nsDate=", "d/m/yy", '/'},
        {"spaces, comments, CRLF, byte order mark",
         "\xEF\xBB\xBF; regional settings\r\n\r\n  [ intl ]  \r\n# date\r\n  sShortDate = yyyy-mm-dd \r\nsDate=-\r\n",
         "yyyy-mm-dd", '-'},
        {"quotes dropped", "[intl]\nsShortDate=\"d. m. yyyy\"\nsDate='.'", "d. m. yyyy", '.'},
        {"no intl section", "[windows]\nload=\n", "m/d/yy", '/'},
        {"empty text", "", "m/d/yy", '/'},
    };
    for (const ProfileCase& c : cases) {
        std::string warning;
        RegionalSettings settings = Parsed(c.text, warning);
        EXPECT_EQ(settings.ShortDateFormat, c.format) << c.name;
        EXPECT_EQ(settings.DateSeparator, c.separator) << c.name;
        EXPECT_EQ(warning, "") << c.name;
    }
}

TEST(ParseProfile, RefusesAShortDateFormatWhoseDatesDoNotReadBack)
{
    // A date written in these formats would not come back the same: yyyy gives a single number,
    // and the two numbers of m/yy would be read as month and day. d-m-yy fails here because no
    // sDate is given and the separator stays '/'; yyyy-mm-dd passes above together with sDate=-.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[intl]\nsShortDate=yyyy\n", "sShortDate=yyyy"},
        {"[intl]\nsShortDate=m/yy\n", "sShortDate=m/yy"},
        {"[intl]\nsShortDate=d-m-yy\n", "sShortDate=d-m-yy"},
        {"[intl]\nsShortDate=mmm d, yyyy\n", "sShortDate=mmm d, yyyy"},
    };
    for (auto [text, named] : cases) {
        std::string warning;
        RegionalSettings settings = Parsed(text, warning);
        EXPECT_EQ(settings.ShortDateFormat, "m/d/yy") << text;
        EXPECT_NE(warning.find(named), std::string::npos) << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
    }
}

TEST(ParseProfile, SkipsMalformedLinesWithOneWarningLine)
{
    std::string warning;
    RegionalSettings settings = Parsed("[intl]\nsShortDate=d/m/yy\ngarbage\n[broken\n=value\nsDate=-\n", warning);
    EXPECT_EQ(settings.ShortDateFormat, "d/m/yy");
    EXPECT_EQ(settings.DateSeparator, '-');
    EXPECT_EQ(warning, "3 lines are no section, key=value or comment (the first is line 3); skipped them");

    // One control character spoils the whole line, so the '.' before it is not taken either.
    settings = Parsed("[intl]\nsDate=.\x01\n", warning);
    EXPECT_EQ(settings.DateSeparator, '/');
    EXPECT_EQ(warning, "line 2 is no section, key=value or comment; skipped it");
}

TEST(ParseProfile, BinaryDataGivesTheDefaults)
{
    std::string warning;
    // The length is passed explicitly because the data holds zero bytes, at which a view made from
    // the pointer alone would end. The [intl] here follows binary bytes on the same line, so it
    // opens no section.
    RegionalSettings settings = Parsed(std::string_view("\x7f\x45\x4c\x46\x02\x01\x00\x00[intl]\nsDate", 19), warning);
    EXPECT_EQ(settings.ShortDateFormat, "m/d/yy");
    EXPECT_EQ(settings.DateSeparator, '/');
    EXPECT_NE(warning, "");
    EXPECT_EQ(warning.find('\n'), std::string::npos);
}

TEST(ParseProfile, RejectsASeparatorThatCannotSeparateNumbers)
{
    // A digit would merge with the numbers around it, and the quotes keep the blank from being
    // trimmed away as an empty value. The last value is a character of two bytes in UTF-8, while
    // the separator is a single char.
    for (std::string_view value : {"1", "' '", "\xC2\xB7"}) {
        std::string warning;
        RegionalSettings settings = Parsed("[intl]\nsShortDate=d/m/yy\nsDate=" + std::string(value), warning);
        EXPECT_EQ(settings.ShortDateFormat, "d/m/yy") << value;
        EXPECT_EQ(settings.DateSeparator, '/') << value;
        EXPECT_NE(warning.find("cannot separate the numbers of a date; using '/'"), std::string::npos) << value;
    }
    std::string warning;
    Parsed("[intl]\nsDate=1\nbad line\n", warning);
    EXPECT_EQ(warning,
              "line 3 is no section, key=value or comment; skipped it; sDate=1 cannot separate the numbers of a date; "
              "using '/'");
}

// Gives each test a directory of its own, named after the running test, so that tests running at
// the same time in separate processes do not disturb each other's files.
class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDirectory = std::filesystem::path(::testing::TempDir())
            / ("calstrip-profile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed before TearDown may have left files behind, which would turn up in
        // this one.
        std::filesystem::remove_all(FDirectory);
        std::filesystem::create_directories(FDirectory);
    }
    void TearDown() override { std::filesystem::remove_all(FDirectory); }

    std::string Write(const std::string& name, std::string_view text)
    {
        std::string path = (FDirectory / name).string();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        return path;
    }

    std::string Path(const std::string& name) const { return (FDirectory / name).string(); }

private:
    std::filesystem::path FDirectory;
};

TEST_F(ProfileFile, PresentFileGivesItsSettings)
{
    std::string warning;
    RegionalSettings settings = ReadProfile(Write("profile.ini", "[intl]\nsShortDate=d.m.yyyy\nsDate=.\n"), warning);
    EXPECT_EQ(settings.ShortDateFormat, "d.m.yyyy");
    EXPECT_EQ(settings.DateSeparator, '.');
    EXPECT_EQ(warning, "");
}

TEST_F(ProfileFile, MissingFileGivesTheDefaultsSilently)
{
    // An empty regular file, so that plain/profile.ini has a file where a directory would have to
    // be. That counts as a missing profile, as does the empty path.
    Write("plain", "");
    for (const std::string& path :
         {Path("absent.ini"), Path("no/such/dir/profile.ini"), Path("plain/profile.ini"), std::string()}) {
        std::string warning = "not cleared";
        RegionalSettings settings = ReadProfile(path, warning);
        EXPECT_EQ(settings.ShortDateFormat, "m/d/yy") << path;
        EXPECT_EQ(settings.DateSeparator, '/') << path;
        EXPECT_EQ(warning, "") << path;
    }
}

TEST_F(ProfileFile, UnreadableFileGivesTheDefaultsAndOneWarningLine)
{
    std::filesystem::create_directory(Path("directory.ini"));
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // reader that simply opened the path would hang this test.
    mkfifo(Path("fifo.ini").c_str(), 0600);
    // One byte over 1 MiB. The content is a single long comment, which would parse without a
    // warning, so the warning expected below must come from the size.
    Write("huge.ini", std::string((1 << 20) + 1, ';'));
    for (const char* name : {"directory.ini", "fifo.ini", "huge.ini"}) {
        std::string warning;
        RegionalSettings settings = ReadProfile(Path(name), warning);
        EXPECT_EQ(settings.ShortDateFormat, "m/d/yy") << name;
        EXPECT_EQ(settings.DateSeparator, '/') << name;
        EXPECT_TRUE(warning.starts_with(Path(name) + ": cannot read the profile (")) << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
    }
}

TEST_F(ProfileFile, MalformedFileKeepsWhatItCouldReadAndWarnsWithThePath)
{
    std::string path = Write("profile.ini", "[intl]\nsShortDate=yyyy/mm/dd\n{oops}\n");
    std::string warning;
    RegionalSettings settings = ReadProfile(path, warning);
    EXPECT_EQ(settings.ShortDateFormat, "yyyy/mm/dd");
    // ReadProfile puts the path in front of the parser's own warning and keeps the format read
    // before the bad line.
    EXPECT_EQ(warning, path + ": line 3 is no section, key=value or comment; skipped it");
}

// A path of a megabyte, or one with a line end in it, still gives one short warning line.
TEST_F(ProfileFile, AHugeOrStrangePathIsQuotedInOneBoundedLine)
{
    std::string warning;
    // A name this long cannot be opened, which is reported as unreadable and not passed over as
    // missing. The bound below shows that the path is shortened in the message.
    ReadProfile("/" + std::string(1 << 20, 'p'), warning);
    EXPECT_TRUE(warning.starts_with("/ppp")) << warning.substr(0, 100);
    EXPECT_LT(warning.size(), 5000u);

    // A directory cannot be read as a profile, which forces a warning that has to quote the
    // newline in its name as the two characters \n.
    std::filesystem::create_directory(Path("odd\nname"));
    ReadProfile(Path("odd\nname"), warning);
    EXPECT_NE(warning.find("odd\\nname: cannot read the profile"), std::string::npos) << warning;
    EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
}

// Sets or unsets environment variables for one test and puts them back after it.
class Environment : public ::testing::Test {
protected:
    void Set(const char* name, const char* value)
    {
        // Only the first change of a name saves its value. Saving again on a later Set would
        // record what the test itself put there, and TearDown would restore that.
        if (!FSaved.contains(name)) {
            const char* old = std::getenv(name);
            // The text is copied at once, since setenv may invalidate the pointer from getenv. An
            // empty optional means the variable was not set, which differs from set to "".
            FSaved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    void TearDown() override
    {
        for (auto& [name, value] : FSaved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> FSaved;
};

TEST_F(Environment, ProfilePathFollowsTheEnvironment)
{
    // All three are set at first and then taken away in order of precedence, so each step shows
    // the next source taking over.
    Set("CALSTRIP_PROFILE", "/etc/calstrip.ini");
    Set("XDG_CONFIG_HOME", "/xdg");
    Set("HOME", "/home/ann");
    EXPECT_EQ(ProfilePath(), "/etc/calstrip.ini");
    Set("CALSTRIP_PROFILE", nullptr);
    EXPECT_EQ(ProfilePath(), "/xdg/calstrip/profile.ini");
    // An empty value counts as not set.
    Set("CALSTRIP_PROFILE", "");
    EXPECT_EQ(ProfilePath(), "/xdg/calstrip/profile.ini");
    Set("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(ProfilePath(), "/home/ann/.config/calstrip/profile.ini");
    // A relative XDG_CONFIG_HOME is ignored, and HOME decides as if it were absent.
    Set("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(ProfilePath(), "/home/ann/.config/calstrip/profile.ini");
    // With no usable source left the path is empty, which ReadProfile takes as a missing file and
    // answers with the defaults.
    Set("HOME", nullptr);
    EXPECT_EQ(ProfilePath(), "");
}

}  // namespace
