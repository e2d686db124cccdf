// SPDX-License-Identifier: MIT
// Where the strip's parts lie: the shared strip layout under the classic rules, at the
// strip's size and with its slots labelled for the month on show.

#include <chrono>

#include "calstrip/Calstrip.h"

using namespace std::chrono;

int TCalstrip::MonthLength(year_month_day date)
{
    return static_cast<int>(static_cast<unsigned>((date.year() / date.month() / last).day()));
}

calstrip::StripLayout TCalstrip::Layout() const
{
    const std::optional<year_month_day>& shown = Current().shownDate;
    return {Width(), Height(), calstrip::LayoutRules::Classic(FDateSlots, FStartDay, shown ? MonthLength(*shown) : 31)};
}

TRect TCalstrip::PrevButtonRect() const
{
    return calstrip::paint::RectOf(Layout().ArrowBox(calstrip::Arrow::Previous));
}

TRect TCalstrip::NextButtonRect() const { return calstrip::paint::RectOf(Layout().ArrowBox(calstrip::Arrow::Next)); }
