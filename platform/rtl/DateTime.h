// SPDX-License-Identifier: MIT
#pragma once
// The platform's date value and its routines.
//
// TDateTime counts days: 1.0 is 1 January of year 1 in the Gregorian calendar extended
// backwards, and the fraction is the time of day.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct RegionalSettings;

using TDateTime = double;

// year, month and day of a date; a value outside 1 January 1 to 31 December 9999 (below
// day 1, the zero value in particular) gives 0, 0, 0.
void DecodeDate(TDateTime date, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);

// The date of a year, month and day; raises EConvertError
// "Invalid argument to date encode" for a date that does not exist in years 1 to 9999.
TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// 1 = Sunday ... 7 = Saturday; 0 for a value outside the years 1 to 9999.
int DayOfWeek(TDateTime date);

// The clock's date with no time of day, and its date with the time of day.
TDateTime Date();
TDateTime Now();

// Reads a date text by the regional settings: two or three numbers joined by the date
// separator, in the order of the short date format's first y, m or d. Two numbers are
// in the clock's year; a year of one or two digits falls in the 100 years that start 50
// years before the clock's year. Raises EConvertError "'<text>' is not a valid date".
TDateTime StrToDate(std::string_view text);

// The same reading under the given settings, without an exception: nullopt for a text
// that is no date.
std::optional<TDateTime> TryStrToDate(std::string_view text, const RegionalSettings& settings);
// Raises the EConvertError that StrToDate raises for a text that is no date.
[[noreturn]] void ThrowNotADate(std::string_view text);
// How many date texts StrToDate and TryStrToDate have read since the start, so that tests
// can see which paths read texts.
std::uint64_t DateTextReadings();

// Writes the date part in the regional short date format: m, d (no leading zero), mm,
// dd, yy (two digits), yyyy (four digits) in either case, '/' as the date separator;
// every other character, and a run of y, m or d that names none of these, as it stands.
std::string DateToStr(TDateTime date);

// The same writing under the given settings.
std::string DateToStr(TDateTime date, const RegionalSettings& settings);

// The year, month and day as plain decimal numbers, without leading zeros and the year with
// all its digits, in the order the settings read a date text, joined by their date
// separator: under the defaults 15 July 1996 is "7/15/1996". The numbers are written as
// given, also those of no date (a day of 0 or 32).
std::string NumericDateText(int year, int month, int day, const RegionalSettings& settings);
