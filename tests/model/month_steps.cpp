// SPDX-License-Identifier: MIT
// The arrows' month steps: to the first of the next or previous month, stopped by the bound,
// which the classic control compares with the whole date on show and the Qt faces with its
// month; never out of the years 1 to 9999.

#include <gtest/gtest.h>

#include "calstrip/model/MonthSteps.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

constexpr sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / m / d}; }

// One step with its expected result under either rule; shown and bound are shared, so a row shows
// where the two rules part.
struct StepCase {
    const char* name;
    sys_days shown;
    StepDirection direction;
    sys_days bound;
    MonthStep byDates;
    MonthStep byMonths;
};

// A step that succeeds carries the date landed on. A refused one carries the date that was on
// show, so the caller's date stays as it was.
constexpr MonthStep Stepped(sys_days day) { return {MonthStep::Outcome::Stepped, day}; }
constexpr MonthStep Refused(sys_days day) { return {MonthStep::Outcome::Refused, day}; }

class MonthSteps : public ::testing::TestWithParam<StepCase> { };

TEST_P(MonthSteps, LandOnTheFirstOrStay)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(StepMonth(c.shown, c.direction, c.bound, StepRule::WholeDates), c.byDates);
    EXPECT_EQ(StepMonth(c.shown, c.direction, c.bound, StepRule::Months), c.byMonths);
}

// In the first row July 3 is later than the bound July 1, so comparing whole dates allows the
// step, and it lands on June 1, beyond the bound. Comparing months finds July equal to July and
// refuses. The rows at years 1 and 9999 show the same split: by dates the bound lets the step
// through and the domain stops it, while by months the bound has already refused.
const StepCase stepCases[] = {
    {"BackPastTheBoundsMonthWhileTheDateIsLater", Day(1996, 7, 3), StepDirection::Back, Day(1996, 7, 1),
     Stepped(Day(1996, 6, 1)), Refused(Day(1996, 7, 3))},
    {"BackOnTheBound", Day(1996, 7, 1), StepDirection::Back, Day(1996, 7, 1), Refused(Day(1996, 7, 1)),
     Refused(Day(1996, 7, 1))},
    {"BackBeforeTheBound", Day(1996, 6, 1), StepDirection::Back, Day(1996, 7, 1), Refused(Day(1996, 6, 1)),
     Refused(Day(1996, 6, 1))},
    {"BackFromJanuary", Day(1997, 1, 20), StepDirection::Back, Day(1990, 1, 1), Stepped(Day(1996, 12, 1)),
     Stepped(Day(1996, 12, 1))},
    {"ForwardPastTheBoundsMonth", Day(1996, 12, 10), StepDirection::Forward, Day(1996, 12, 15),
     Stepped(Day(1997, 1, 1)), Refused(Day(1996, 12, 10))},
    {"ForwardOntoTheBound", Day(1996, 11, 1), StepDirection::Forward, Day(1996, 12, 1), Stepped(Day(1996, 12, 1)),
     Stepped(Day(1996, 12, 1))},
    {"ForwardAfterTheBound", Day(1997, 2, 3), StepDirection::Forward, Day(1996, 12, 1), Refused(Day(1997, 2, 3)),
     Refused(Day(1997, 2, 3))},
    {"BackOutOfYearOne",
     Day(1, 1, 20),
     StepDirection::Back,
     Day(1, 1, 1),
     {MonthStep::Outcome::OutsideDomain, Day(1, 1, 20)},
     Refused(Day(1, 1, 20))},
    {"ForwardOutOfYear9999",
     Day(9999, 12, 1),
     StepDirection::Forward,
     Day(9999, 12, 31),
     {MonthStep::Outcome::OutsideDomain, Day(9999, 12, 1)},
     Refused(Day(9999, 12, 1))},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(BothRules, MonthSteps, ::testing::ValuesIn(stepCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
