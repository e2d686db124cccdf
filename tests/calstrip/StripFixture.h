// SPDX-License-Identifier: MIT
#pragma once
// A strip on the headless host, with the clock fixed at 3 July 1996 12:00, the regional
// settings at their defaults and the beep counted.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "calstrip/Calstrip.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/vcl/Beep.h"
#include "platform/vcl/HeadlessHost.h"

// Fixes the clock and the regional settings for as long as it lives; constructed before the
// strip, whose constructor reads both.
struct FixedWorld {
    explicit FixedWorld(std::chrono::year_month_day today)
    {
        FixClock(ClockReading{today, std::chrono::hours(12)});
        SetRegional(RegionalSettings{});
    }
    ~FixedWorld()
    {
        FixClock(std::nullopt);
        SetRegional(RegionalSettings{});
    }
};

class StripFixture : public ::testing::Test {
protected:
    StripFixture()
        : StripFixture(std::chrono::year(1996) / 7 / 3)
    {
    }
    explicit StripFixture(std::chrono::year_month_day today)
        : World(today)
    {
        PreviousBeep = SetBeepHandler([this](unsigned) { ++Beeps; });
    }
    ~StripFixture() override { SetBeepHandler(std::move(PreviousBeep)); }

    // The values the demonstration form stores for its strip.
    void ApplyDemoValues()
    {
        Strip.SetWidth(624);
        Strip.SetHeight(70);
        Strip.SetParentFont(false);
        Strip.Font()->SetColor(clBlack);
        Strip.Font()->SetHeight(-9);
        Strip.Font()->SetName("Small Fonts");
        Strip.Font()->SetStyle(0);
        Strip.SetDateColor(clMaroon);
        Strip.DateTextFont()->SetColor(clWhite);
        Strip.DateTextFont()->SetHeight(-13);
        Strip.DateTextFont()->SetName("Arial");
        Strip.DateTextFont()->SetStyle(fsBold);
        Strip.SetCurrentDate("7/3/96");
        Strip.SetStartDate("7/1/96");
        Strip.SetEndDate("12/1/96");
    }

    // Runs the paint that an invalidate asked for, as the message loop would.
    void ProcessPending() { Host.ProcessPending(); }
    std::uint32_t Pixel(int x, int y) { return Host.Surface().Pixel(x, y); }
    int Invalidates() const { return Host.Invalidates(); }
    int Paints() const { return Host.Paints(); }

    FixedWorld World;
    TCalstrip Strip{nullptr};
    THeadlessHost Host{Strip};
    int Beeps = 0;
    TBeepHandler PreviousBeep;
};

// The strip with the demonstration's values, painted once.
class DemoStripFixture : public StripFixture {
protected:
    DemoStripFixture()
    {
        ApplyDemoValues();
        ProcessPending();
    }
};
