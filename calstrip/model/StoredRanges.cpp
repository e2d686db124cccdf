// SPDX-License-Identifier: MIT
#include "calstrip/model/StoredRanges.h"

#include <algorithm>
#include <utility>

namespace calstrip {

using namespace std::chrono;

// Changes the two lists of dates and works out which days of a month their pairs cover. Each
// method that alters a list ends with Changed(), which forgets the kept month, so DaysIn goes
// through the pairs again when next asked. A call that throws, such as SetStart with an index past
// the end, leaves before Changed(): the lists are as they were and the kept answer still holds.
void StoredRanges::AssignStarts(std::vector<Entry> entries)
{
    FStarts = std::move(entries);
    Changed();
}

void StoredRanges::AssignEnds(std::vector<Entry> entries)
{
    FEnds = std::move(entries);
    Changed();
}

void StoredRanges::AppendStart(Entry entry)
{
    FStarts.push_back(entry);
    Changed();
}

void StoredRanges::AppendEnd(Entry entry)
{
    FEnds.push_back(entry);
    Changed();
}

void StoredRanges::AppendPair(Entry start, Entry end)
{
    FStarts.push_back(start);
    try {
        FEnds.push_back(end);
    } catch (...) {
        FStarts.pop_back();
        throw;
    }
    Changed();
}

void StoredRanges::SetStart(std::size_t index, Entry entry)
{
    FStarts.at(index) = entry;
    Changed();
}

void StoredRanges::SetEnd(std::size_t index, Entry entry)
{
    FEnds.at(index) = entry;
    Changed();
}

namespace {

void ReplaceFrom(std::vector<StoredRanges::Entry>& entries, std::size_t first, std::vector<StoredRanges::Entry> tail)
{
    if (first == 0) {
        entries = std::move(tail);
        return;
    }
    first = std::min(first, entries.size());
    // The one step here that can run out of memory comes before any entry is dropped; the resize
    // and the insert then fit the room reserved.
    entries.reserve(first + tail.size());
    entries.resize(first);
    entries.insert(entries.end(), tail.begin(), tail.end());
}

}  // namespace

void StoredRanges::ReplaceStartsFrom(std::size_t first, std::vector<Entry> tail)
{
    ReplaceFrom(FStarts, first, std::move(tail));
    Changed();
}

void StoredRanges::ReplaceEndsFrom(std::size_t first, std::vector<Entry> tail)
{
    ReplaceFrom(FEnds, first, std::move(tail));
    Changed();
}

void StoredRanges::Clear()
{
    FStarts.clear();
    FEnds.clear();
    Changed();
}

DayMask StoredRanges::DaysIn(year_month month) const
{
    if (FCachedMonth == month)
        return FCachedDays;
    DayMask days;
    if (FStarts.size() == FEnds.size() && month.ok()) {
        const sys_days first{month / 1};
        const sys_days last{month / std::chrono::last};
        for (std::size_t i = 0; i < FStarts.size(); ++i) {
            if (!FStarts[i] || !FEnds[i])
                continue;
            const auto [from, to] = std::minmax(*FStarts[i], *FEnds[i]);
            if (to < first || from > last)
                continue;
            // Day numbers count from 1. A pair from 30 January to 2 February, asked for February,
            // is cut to offsets 0 and 1 from the first, so it adds days 1 to 2.
            days.Add(static_cast<unsigned>((std::max(from, first) - first).count()) + 1,
                     static_cast<unsigned>((std::min(to, last) - first).count()) + 1);
        }
    }
    FCachedMonth = month;
    FCachedDays = days;
    return days;
}

}  // namespace calstrip
