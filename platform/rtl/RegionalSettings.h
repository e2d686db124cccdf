// SPDX-License-Identifier: MIT
#pragma once
// The system's regional date settings, read once from the profile: section [intl], keys
// sShortDate (default "m/d/yy") and sDate (its first character; default '/').
//
// The profile is the file named by CALSTRIP_PROFILE, else
// $XDG_CONFIG_HOME/calstrip/profile.ini, else ~/.config/calstrip/profile.ini.

#include <optional>
#include <string>
#include <string_view>

struct RegionalSettings {
    std::string ShortDateFormat = "m/d/yy";
    char DateSeparator = '/';
};

// The settings in force: read from the profile on first use, kept for the program's life.
// A profile that cannot be read, wholly or in part, costs one warning line on standard
// error; what could not be read keeps its default.
const RegionalSettings& Regional();

// Replaces the settings in force (tests, tools).
void SetRegional(const RegionalSettings& settings);

// Counts the replacements of the settings in force: what was read under older settings
// must be read again when it changes.
unsigned RegionalVersion();

// The profile file the environment names; empty when it names none (no HOME).
std::string ProfilePath();

// The profile file the environment names, read once for the program: its path (empty when
// the environment names none), its text, and, without a text, the reason it could not be
// read (empty for a missing file). The settings in force and the system colours come from
// this one reading.
struct ProfileFile {
    std::string Path;
    std::optional<std::string> Text;
    std::string Problem;
};
const ProfileFile& ProgramProfile();

// The text of the profile file at `path`, or nullopt with the reason in `problem` (empty
// for a missing file). A file that is not a regular one, or larger than 1 MiB, is no
// profile.
std::optional<std::string> ReadProfileFile(const std::string& path, std::string& problem);

// A warning about the profile file at `path`, in one line whatever the path holds.
std::string ProfileWarning(const std::string& path, const std::string& problem);

// Reads the settings from the profile file at `path`. A missing file gives the defaults
// and no warning; an unreadable one the defaults and a one-line `warning`.
RegionalSettings ReadProfile(const std::string& path, std::string& warning);

// Reads the settings from a profile's text. Section and key names are matched in either
// case; the first sShortDate and sDate of an [intl] section count, an empty sShortDate
// as absent. Lines that are no section, key=value or comment (; or #) are skipped, and
// so is a separator that cannot separate numbers (a digit, a space, a non-ASCII byte),
// and a short date format whose dates do not read back as the same dates.
// Whatever was skipped is summed up in a one-line `warning`, empty when there was none.
RegionalSettings ParseProfile(std::string_view text, std::string& warning);
