// SPDX-License-Identifier: MIT
// Month navigation: the arrow buttons of the caption band step CurrentDate to the first day
// of the previous or the next month, within StartDate and EndDate.

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"

namespace {

// Bounds included, signed comparisons.
bool PointInBox(const TRect& box, int x, int y)
{
    return box.Left <= x && x <= box.Right && box.Top <= y && y <= box.Bottom;
}

// A date text, or today's date for an empty one.
TDateTime DateOrToday(const String& text) { return text.empty() ? Date() : StrToDate(text); }

struct StepDates {
    TDateTime current = 0;
    TDateTime end = 0;
    TDateTime start = 0;
    std::uint16_t year = 0;
    std::uint16_t month = 0;
};

// Both steps read all three dates, so an unreadable bound blocks either button.
StepDates ReadStepDates(const TCalstrip& strip)
{
    StepDates dates;
    dates.current = DateOrToday(strip.CurrentDate());
    std::uint16_t day = 0;
    DecodeDate(dates.current, dates.year, dates.month, day);
    dates.end = DateOrToday(strip.EndDate());
    dates.start = DateOrToday(strip.StartDate());
    return dates;
}

}  // namespace

void TCalstrip::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (PointInBox(PrevButtonRect(), x, y)) {
        StepMonthBack();
        Repaint();
    }
    if (PointInBox(NextButtonRect(), x, y)) {
        StepMonthForward();
        Repaint();
    }
    StartDrag(x, y);
    TPaintBox::MouseDown(button, shift, x, y);
}

// The bound is compared with the current date itself, not with the target month, and a
// refused step still writes the current date's own text.
void TCalstrip::StepMonthBack()
{
    StepDates dates = ReadStepDates(*this);
    std::uint16_t year = dates.year;
    std::uint16_t month = dates.month - 1;
    if (month == 0) {
        month = 12;
        --year;
    }
    TDateTime target = dates.start < dates.current ? EncodeDate(year, month, 1) : dates.current;
    SetCurrentDate(DateToStr(target));
}

void TCalstrip::StepMonthForward()
{
    StepDates dates = ReadStepDates(*this);
    std::uint16_t year = dates.year;
    std::uint16_t month = dates.month + 1;
    if (month > 12) {
        month = 1;
        ++year;
    }
    TDateTime target = dates.current < dates.end ? EncodeDate(year, month, 1) : dates.current;
    SetCurrentDate(DateToStr(target));
}
