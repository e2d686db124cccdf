// SPDX-License-Identifier: MIT
#pragma once
// A sweep of one kind of fault over a path: the path runs with its 1st, 2nd, ... call of that
// kind failing, until a run meets no armed call (the path made fewer calls than N).

#include <cstdint>
#include <functional>

#include "platform/rtl/Faults.h"

// Calls path(n) with the nth call of kind failing, for n = 1, 2, ... until the armed call did
// not come; returns how many runs failed a call. path runs with the fault armed; check(n,
// fired) runs after, with no fault armed, and looks at what the run left.
inline std::int64_t SweepFaults(TFault kind, const std::function<void(std::int64_t nth)>& path,
                                const std::function<void(std::int64_t nth, bool fired)>& check = {},
                                std::int64_t limit = 100000)
{
    std::int64_t failed = 0;
    for (std::int64_t nth = 1; nth <= limit; ++nth) {
        Faults::Arm(kind, nth);
        path(nth);
        bool fired = Faults::Fired(kind);
        Faults::DisarmAll();
        if (check)
            check(nth, fired);
        if (!fired)
            return failed;
        ++failed;
    }
    return failed;
}
