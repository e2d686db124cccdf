// SPDX-License-Identifier: MIT
// Month navigation: the arrow buttons of the caption band step the month on show to the
// first day of the previous or the next month, within StartDate and EndDate.

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/SysUtils.h"

using namespace std::chrono;
using calstrip::Arrow;

namespace {

// The day a date property names for a step: today for an empty text; an unreadable one
// fails the step.
sys_days StepDay(const String& text, const std::optional<sys_days>& day)
{
    if (text.empty())
        return *DayOf(Date());
    if (!day)
        ThrowNotADate(text);
    return *day;
}

// The first day of the month `offset` months from the one that holds day.
sys_days FirstOfMonthFrom(sys_days day, months offset)
{
    const year_month_day date{day};
    const year_month target = year_month{date.year(), date.month()} + offset;
    if (target.year() < year{1} || target.year() > year{9999})
        throw EConvertError("Invalid argument to date encode");
    return sys_days{target / 1};
}

}  // namespace

// Where the arrows overlap a press hits both. Each press repaints, and a paint may snap
// the width, so each hit test reads the layout as it is by then.
void TCalstrip::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (Layout().OnArrow(Arrow::Previous, {x, y}))
        PressPrevButton();
    if (Layout().OnArrow(Arrow::Next, {x, y}))
        PressNextButton();
    StartDrag(x, y);
    TPaintBox::MouseDown(button, shift, x, y);
}

void TCalstrip::PressPrevButton()
{
    StepMonthBack();
    Repaint();
}

void TCalstrip::PressNextButton()
{
    StepMonthForward();
    Repaint();
}

// Both steps need all three dates, read in this order, so an unreadable bound blocks
// either button. The bound is compared with the current date itself, not with the target
// month, and a refused step still writes the current date's own text.
TCalstrip::StepDays TCalstrip::ReadStepDays() const
{
    const Model& model = Current();
    StepDays days;
    days.current = StepDay(FCurrentDate, model.shownDate ? std::optional<sys_days>(*model.shownDate) : std::nullopt);
    days.end = StepDay(FEndDate, model.endBound);
    days.start = StepDay(FStartDate, model.startBound);
    return days;
}

void TCalstrip::StepMonthBack()
{
    const StepDays days = ReadStepDays();
    ShowDate(days.start < days.current ? FirstOfMonthFrom(days.current, months{-1}) : days.current);
}

void TCalstrip::StepMonthForward()
{
    const StepDays days = ReadStepDays();
    ShowDate(days.current < days.end ? FirstOfMonthFrom(days.current, months{1}) : days.current);
}
