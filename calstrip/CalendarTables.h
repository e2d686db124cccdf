// SPDX-License-Identifier: MIT
#pragma once
// The strip's calendar tables, indexed from 1.

#include <array>
#include <cstdint>

#include "platform/rtl/ShortString.h"

// Month lengths of a common year.
extern const std::array<std::uint16_t, 13> DaysPerMonth;
// English month names, as the caption band shows them.
extern const std::array<ShortString<20>, 13> MonthNames;
// Two-letter weekday names by weekday number, 1 = Sunday.
extern const std::array<ShortString<2>, 8> DayAbbrevs;
