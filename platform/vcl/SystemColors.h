// SPDX-License-Identifier: MIT
#pragma once
// The system colours: the classic scheme, or the colours the profile's [colors] section
// gives, one key a colour as the old system's profile kept them (ButtonFace=192 192 192:
// red, green and blue from 0 to 255). Keys it does not know are passed over.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vcl/Colors.h"

// A pixel (0x00RRGGBB) per system colour index.
using TSystemColorScheme = std::array<std::uint32_t, SystemColorCount>;

// The scheme of today's defaults.
const TSystemColorScheme& ClassicSystemColors();

// The classic scheme with what a profile's text sets in its [colors] section. A value that
// is no colour keeps the classic one; the values passed over are summed up in a one-line
// `warning`, empty when there were none.
TSystemColorScheme ParseSystemColors(std::string_view profile, std::string& warning);

// The scheme of the profile file at `path`: the classic scheme with its [colors]. A file
// that is missing or cannot be read gives the classic scheme and no warning (the date
// settings report it); values that are no colour a one-line `warning` naming the file.
TSystemColorScheme ReadSystemColors(const std::string& path, std::string& warning);

// The scheme in force: from the program's profile (RegionalSettings.h, read once for the date
// settings and the colours) on first use, with one warning line on standard error for values
// that are no colour, and kept for the program's life. A profile that cannot be read gives
// the classic scheme (the date settings report it).
const TSystemColorScheme& SystemColors();

// Replaces the scheme in force (tests, tools).
void SetSystemColors(const TSystemColorScheme& scheme);
