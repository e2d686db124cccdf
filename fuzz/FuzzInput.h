// SPDX-License-Identifier: MIT
#pragma once
// What the fuzz targets share: their inputs are lines (the first few set up the case, the
// rest is the text under test), and a broken expectation aborts, so that the fuzzer keeps
// the input that broke it.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/rtl/RegionalSettings.h"

class FuzzLines {
public:
    FuzzLines(const std::uint8_t* data, std::size_t size)
        : FRest(reinterpret_cast<const char*>(data), size)
    {
    }

    // The next line without its newline; empty once the input is used up.
    std::string_view Next()
    {
        auto end = FRest.find('\n');
        auto line = FRest.substr(0, end);
        FRest.remove_prefix(end == std::string_view::npos ? FRest.size() : end + 1);
        return line;
    }

    // The next line read as a decimal number, or `fallback` when it holds none.
    int NextNumber(int fallback)
    {
        auto line = Next();
        int value = fallback;
        if (std::from_chars(line.data(), line.data() + line.size(), value).ec != std::errc{})
            return fallback;
        return value;
    }

    bool AtEnd() const { return FRest.empty(); }
    // Everything not taken yet, newlines included.
    std::string_view Rest() const { return FRest; }

private:
    std::string_view FRest;
};

[[noreturn]] inline void FuzzFailure(const char* expectation, std::string_view detail)
{
    std::fprintf(stderr, "broken: %s [%.*s]\n", expectation, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Expect(bool holds, const char* expectation, std::string_view detail = {})
{
    if (!holds)
        FuzzFailure(expectation, detail);
}

// Regional settings from the next two lines: the short date format, and the date separator
// (the first character of its line; the default when the line is empty).
inline RegionalSettings NextSettings(FuzzLines& input)
{
    RegionalSettings settings;
    settings.ShortDateFormat = std::string(input.Next());
    if (auto separator = input.Next(); !separator.empty())
        settings.DateSeparator = separator.front();
    return settings;
}
