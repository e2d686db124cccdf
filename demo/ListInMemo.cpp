// SPDX-License-Identifier: MIT
#include "demo/ListInMemo.h"

// Compares the change counters of the memo and the list with those kept from the previous call to
// choose between appending and replacing, then stores the new ones.
void TListInMemo::Show(const TDateList& list, TMemo& memo)
{
    const bool memoAsWritten = FWritten && memo.TextChanges() == FMemoChanges;
    const bool listOnlyGrew = list.Rewrites() == FListRewrites && list.Count() >= FLinesWritten;
    if (memoAsWritten && listOnlyGrew) {
        for (int i = FLinesWritten; i < list.Count(); ++i)
            memo.Lines()->Add(list.Line(i));
    } else {
        memo.Lines()->Assign(&list);
    }
    FWritten = true;
    FListRewrites = list.Rewrites();
    FLinesWritten = list.Count();
    // Read after the memo is written, so this method's own changes do not pass for someone else's.
    FMemoChanges = memo.TextChanges();
}
