// SPDX-License-Identifier: MIT
#pragma once
// A step of the month on show to the previous or the next one, as the arrows take it. A step
// lands on the first day of its month. The bound it is held to is the earliest day going
// back and the latest going forward, and the faces compare with it differently: the classic
// control compares the date on show, day included (a back step is taken while that date is
// later than the bound, even to a month before the bound's), the Qt faces the months.

#include <chrono>

namespace calstrip {

enum class StepRule { WholeDates, Months };
enum class StepDirection { Back, Forward };

struct MonthStep {
    enum class Outcome {
        Stepped,
        Refused,  // the bound stops it: the date on show stays
        OutsideDomain  // the month it would reach lies before year 1 or after 9999
    };
    Outcome Result = Outcome::Refused;
    // The first of the new month once stepped, else the date on show.
    std::chrono::sys_days Shown;

    friend bool operator==(const MonthStep&, const MonthStep&) = default;
};

MonthStep StepMonth(std::chrono::sys_days shown, StepDirection direction, std::chrono::sys_days bound, StepRule rule);

}  // namespace calstrip
