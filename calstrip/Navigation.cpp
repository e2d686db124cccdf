// SPDX-License-Identifier: MIT
// Month navigation: the arrow buttons of the caption band step the month on show to the
// first day of the previous or the next month, within StartDate and EndDate.

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DayNumber.h"
#include "platform/rtl/SysUtils.h"

using namespace std::chrono;
using calstrip::Arrow;
using calstrip::StepDirection;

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
    StepShownMonth(StepDirection::Back);
    Repaint();
}

void TCalstrip::PressNextButton()
{
    StepShownMonth(StepDirection::Forward);
    Repaint();
}

// Both steps need all three dates, read in this order, so an unreadable bound blocks
// either button. The bound is compared with the current date itself, not with the target
// month, and a refused step still writes the current date's own text.
void TCalstrip::StepShownMonth(StepDirection direction)
{
    const Model& model = Current();
    const sys_days current
        = StepDay(FCurrentDate, model.shownDate ? std::optional<sys_days>(*model.shownDate) : std::nullopt);
    const sys_days end = StepDay(FEndDate, model.endBound);
    const sys_days start = StepDay(FStartDate, model.startBound);
    const calstrip::MonthStep step = calstrip::StepMonth(
        current, direction, direction == StepDirection::Back ? start : end, calstrip::StepRule::WholeDates);
    if (step.Result == calstrip::MonthStep::Outcome::OutsideDomain)
        throw EConvertError("Invalid argument to date encode");
    ShowDate(step.Shown);
}
