// SPDX-License-Identifier: MIT
#pragma once
// A date list shown in a memo, one entry a line, brought up to date after each release on
// the strip. When the memo still holds what was last written into it and the list has only
// had lines appended since, those lines are appended to the memo; otherwise the memo's whole
// text is replaced. The memo ends with the same text either way, but a Ctrl release costs
// the line it adds rather than a rewrite of every line.

#include <cstdint>

#include "calstrip/DateLists.h"
#include "platform/forms/Memo.h"

class TListInMemo {
public:
    void Show(const TDateList& list, TMemo& memo);

private:
    bool FWritten = false;
    std::uint64_t FListRewrites = 0;
    int FLinesWritten = 0;
    std::uint64_t FMemoChanges = 0;
};
