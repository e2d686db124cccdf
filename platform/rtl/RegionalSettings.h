#pragma once
// The system's regional date settings, read once from the profile: section [intl], keys
// sShortDate (default "m/d/yy") and sDate (its first character; default '/').
//
// The profile is the file named by CALSTRIP_PROFILE, else
// $XDG_CONFIG_HOME/calstrip/profile.ini, else ~/.config/calstrip/profile.ini.

#include <string>
#include <string_view>

struct RegionalSettings {
    std::string ShortDateFormat = "m/d/yy";
    char DateSeparator = '/';
};

// The settings in force: read from the profile on first use, kept for the program's life.
const RegionalSettings& Regional();

// Replaces the settings in force (tests, tools).
void SetRegional(const RegionalSettings& settings);

// Reads the settings from a profile's text; warnings go to `warning` (one line each).
RegionalSettings ParseProfile(std::string_view text, std::string& warning);
