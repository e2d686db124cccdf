// SPDX-License-Identifier: MIT
#pragma once
// The demonstration strip (624 x 70, July 1996 on show) on the headless host, for the
// benchmarks of the strip.

#include <initializer_list>
#include <memory>

#include "calstrip/Calstrip.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/vcl/HeadlessHost.h"

// A strip with the stored settings of the demonstration form, painted once.
struct DemoStrip {
    explicit DemoStrip(const TStringList& startDates, const TStringList& endDates)
    {
        strip.SetBounds(23, 11, 624, 70);
        strip.SetParentFont(false);
        strip.Font()->SetColor(clBlack);
        strip.Font()->SetHeight(-9);
        strip.Font()->SetName("Small Fonts");
        strip.SetDateColor(clMaroon);
        TFont dateTextFont;
        dateTextFont.Assign(strip.DateTextFont());
        dateTextFont.SetColor(clWhite);
        dateTextFont.SetHeight(-13);
        dateTextFont.SetName("Arial");
        dateTextFont.SetStyle(fsBold);
        strip.SetDateTextFont(&dateTextFont);
        strip.SetCurrentDate("7/3/96");
        strip.SetStartDate("7/1/96");
        strip.SetEndDate("12/1/96");
        strip.SetSelectedStartDate(&startDates);
        strip.SetSelectedEndDate(&endDates);
        host.ProcessPending();
    }

    TCalstrip strip{nullptr};
    THeadlessHost host{strip};
};

inline TStringList Lines(std::initializer_list<const char*> lines)
{
    TStringList list;
    for (const char* line : lines)
        list.Add(line);
    return list;
}

// The demonstration strip holding three ranges of July 1996.
inline std::unique_ptr<DemoStrip> MakeDemoStrip()
{
    SetRegional(RegionalSettings{});
    return std::make_unique<DemoStrip>(Lines({"7/4/1996", "7/10/1996", "7/20/1996"}),
                                       Lines({"7/7/1996", "7/12/1996", "7/25/1996"}));
}
