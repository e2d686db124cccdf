// SPDX-License-Identifier: MIT
#pragma once
// Which days a strip lets anyone select: every day but those set as not selectable and
// those a predicate rejects. The predicate is asked once a day of each month whose days are
// asked for together and kept for that month until the rules change, so that a paint or a
// drag's move does not ask it again; it must not throw. The months of a strip that shows
// several side by side are all kept.

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "calstrip/model/DayMask.h"
#include "calstrip/model/DayRange.h"
#include "calstrip/model/DaySet.h"

namespace calstrip {

class SelectableDays {
public:
    using Predicate = std::function<bool(std::chrono::sys_days)>;

    // Whether day's own setting changed.
    bool SetSelectable(std::chrono::sys_days day, bool selectable);
    // An empty predicate takes every day it is asked of.
    void SetPredicate(Predicate predicate);

    bool Selectable(std::chrono::sys_days day) const;
    // The days of month that cannot be selected.
    DayMask UnselectableIn(std::chrono::year_month month) const;
    // Calls f(DayRange) for each run of range's days that can be selected, from the earliest.
    template <typename F> void ForEachSelectableRun(DayRange range, F f) const;
    // The days of range that can be selected, as their runs.
    DaySet SelectablePart(DayRange range) const;
    // The days of days that cannot be selected.
    DaySet UnselectableAmong(const DaySet& days) const;

private:
    DaySet FUnselectable;
    Predicate FPredicate;
    struct MonthKept {
        std::chrono::year_month month;
        DayMask unselectable;
    };
    // The months asked for latest, the latest last: as many as a strip shows at once.
    static constexpr std::size_t KeptMonths = 12;
    mutable std::vector<MonthKept> FKept;
};

// Without a predicate, the runs are the gaps between the days set as unselectable.
template <typename F> void SelectableDays::ForEachSelectableRun(DayRange range, F f) const
{
    using std::chrono::days;
    range = DayRange::Between(range.First, range.Last);
    if (!FPredicate) {
        std::chrono::sys_days next = range.First;
        FUnselectable.ForEachRunMeeting(range, [&](DayRange unselectable) {
            if (next < unselectable.First)
                f(DayRange{next, unselectable.First - days{1}});
            next = unselectable.Last + days{1};
        });
        if (next <= range.Last)
            f(DayRange{next, range.Last});
        return;
    }
    std::optional<std::chrono::sys_days> runStart;
    for (std::chrono::sys_days day = range.First; day <= range.Last; day += days{1}) {
        const bool selectable = Selectable(day);
        if (selectable && !runStart)
            runStart = day;
        if (!selectable && runStart) {
            f(DayRange{*runStart, day - days{1}});
            runStart.reset();
        }
    }
    if (runStart)
        f(DayRange{*runStart, range.Last});
}

}  // namespace calstrip
