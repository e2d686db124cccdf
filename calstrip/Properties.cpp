// SPDX-License-Identifier: MIT
// The writers of the strip's published properties. Each requests a repaint by invalidating
// the strip and never paints itself.

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/vcl/Beep.h"

void TCalstrip::SetColorField(TColor& field, TColor value)
{
    if (field == value)
        return;
    field = value;
    Invalidate();
}

void TCalstrip::SetColor(TColor value) { SetColorField(FColor, value); }
void TCalstrip::SetLineColor(TColor value) { SetColorField(FLineColor, value); }
void TCalstrip::SetShadowColor(TColor value) { SetColorField(FShadowColor, value); }
void TCalstrip::SetHighlightColor(TColor value) { SetColorField(FHighlightColor, value); }
void TCalstrip::SetDateBoxColor(TColor value) { SetColorField(FDateBoxColor, value); }
void TCalstrip::SetDateColor(TColor value) { SetColorField(FDateColor, value); }
void TCalstrip::SetWeekendColor(TColor value) { SetColorField(FWeekendColor, value); }
void TCalstrip::SetWeekdayColor(TColor value) { SetColorField(FWeekdayColor, value); }
void TCalstrip::SetLineSelectColor(TColor value) { SetColorField(FLineSelectColor, value); }
void TCalstrip::SetSelectedColor(TColor value) { SetColorField(FSelectedColor, value); }

// The comparison with the stored value comes before the clamp, so 40 written while 31 is
// stored still requests a repaint.
void TCalstrip::SetDateSlots(std::int16_t value)
{
    if (value == FDateSlots)
        return;
    if (value < 1)
        FDateSlots = 1;
    else if (value > 31)
        FDateSlots = 31;
    else
        FDateSlots = value;
    Invalidate();
}

// A day out of range becomes 1, not the nearer bound.
void TCalstrip::SetStartDay(std::int16_t value)
{
    if (value == FStartDay)
        return;
    FStartDay = (value < 1 || value > 31) ? 1 : value;
    Invalidate();
}

void TCalstrip::SetCenterDay(bool value)
{
    if (value == FCenterDay)
        return;
    FCenterDay = value;
    Invalidate();
}

namespace {

// A date text longer than the String that would hold it is refused, not cut into another
// text that might name another date.
void RefuseOverlongDate(std::string_view value)
{
    if (value.size() > String::capacity)
        ThrowNotADate(value);
}

}  // namespace

// A text that cannot be read leaves the previous text and caption in place, so one bad
// text does not keep painting, navigation and selection failing after it.
void TCalstrip::SetCurrentDate(std::string_view value)
{
    RefuseOverlongDate(value);
    Current();
    if (value.empty()) {
        FCurrentDate = String();
        FMonthCaption = "Select Date";
        FModel.shownDate.reset();
    } else if (!(FCurrentDate == value)) {
        const std::chrono::year_month_day shown{*DayOf(StrToDate(value))};
        FMonthCaption = CaptionOf(shown);
        FModel.shownDate = shown;
        FCurrentDate = value;
    }
    Invalidate();
}

// An empty bound takes a copy of CurrentDate as it stands now. A bound is read now but
// only a step needs it, and only a step reports one that is no date.
void TCalstrip::SetStartDate(std::string_view value)
{
    RefuseOverlongDate(value);
    Current();
    FStartDate = value.empty() ? FCurrentDate : String(value);
    FModel.startBound = ReadDay(FStartDate);
    Invalidate();
}

void TCalstrip::SetEndDate(std::string_view value)
{
    RefuseOverlongDate(value);
    Current();
    FEndDate = value.empty() ? FCurrentDate : String(value);
    FModel.endBound = ReadDay(FEndDate);
    Invalidate();
}

// The platform's assignment raises EConvertError for a null font before anything changes.
void TCalstrip::SetDateTextFont(const TFont* value)
{
    if (value == FDateTextFont.get())
        return;
    FDateTextFont->Assign(value);
    Invalidate();
}

void TCalstrip::SetSelectedStartDate(const TStrings* value)
{
    if (value != FSelectedStartDate.get())
        FSelectedStartDate->Assign(value);
    Invalidate();
}

void TCalstrip::SetSelectedEndDate(const TStrings* value)
{
    if (value != FSelectedEndDate.get())
        FSelectedEndDate->Assign(value);
    Invalidate();
}

void TCalstrip::SetSelectedDay(const TStrings* value)
{
    if (value != FSelectedDay.get())
        FSelectedDay->Assign(value);
    Invalidate();
}

// Whatever list is given, About ends with its own text and a tagline; the strip's look
// does not depend on it, so nothing is repainted.
void TCalstrip::SetAbout(const TStrings* value)
{
    if (value != FAbout.get())
        FAbout->Assign(value);
    MessageBeep(0);
    FillAboutText();
    FAbout->Add("");
    FAbout->Add("Drag across the days; hold Ctrl to keep the earlier ranges.");
}
