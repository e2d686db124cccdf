// SPDX-License-Identifier: MIT
#include "calstrip/model/MonthSteps.h"

#include "calstrip/model/DateDomain.h"

using namespace std::chrono;

namespace calstrip {

namespace {

bool Before(sys_days earlier, sys_days later, StepRule rule)
{
    return rule == StepRule::WholeDates ? earlier < later : MonthOf(earlier) < MonthOf(later);
}

}  // namespace

MonthStep StepMonth(sys_days shown, StepDirection direction, sys_days bound, StepRule rule)
{
    const bool back = direction == StepDirection::Back;
    // A date or month equal to the bound refuses the step. From 15 March with a bound of 10 March,
    // WholeDates steps back to 1 February, while Months refuses.
    if (back ? !Before(bound, shown, rule) : !Before(shown, bound, rule))
        return {MonthStep::Outcome::Refused, shown};
    const year_month target = MonthOf(shown) + months{back ? -1 : 1};
    // January of year 1 stepped back gives December of year 0, which this catches.
    if (target.year() < year{1} || target.year() > year{9999})
        return {MonthStep::Outcome::OutsideDomain, shown};
    return {MonthStep::Outcome::Stepped, sys_days{target / 1}};
}

}  // namespace calstrip
