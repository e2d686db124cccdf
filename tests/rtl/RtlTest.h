// SPDX-License-Identifier: MIT
#pragma once
// A fixture that starts and ends every test with the default regional settings and the
// system clock, so tests can change either without leaking into the next.

#include "platform/rtl/Clock.h"
#include "platform/rtl/RegionalSettings.h"

#include <gtest/gtest.h>

class RtlTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void FixClockAt(int year, unsigned month, unsigned day, std::chrono::seconds timeOfDay = {})
    {
        FixClock(ClockReading{std::chrono::year{year} / month / day, timeOfDay});
    }

    static void UseSettings(std::string format, char separator)
    {
        SetRegional(RegionalSettings{std::move(format), separator});
    }

private:
    static void Reset()
    {
        SetRegional({});
        FixClock(std::nullopt);
    }
};
