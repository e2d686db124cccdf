// SPDX-License-Identifier: MIT
#pragma once
// The demonstration strip (624 wide, 20-pixel slots, July 1996 on show) with drags through
// the headless host and the releases that reached OnMouseUp counted.

#include <string>
#include <vector>

#include "tests/calstrip/StripFixture.h"

inline std::vector<std::string> Lines(const TStrings* list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->Count(); ++i)
        lines.push_back(list->Get(i));
    return lines;
}

class SelectionFixture : public DemoStripFixture {
protected:
    static constexpr int BandY = 58;  // a row inside the selection band

    SelectionFixture()
    {
        Strip.SetOnMouseUp(TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) {
            ++MouseUps;
            StartsSeenByMouseUp = Lines(Strip.SelectedStartDate());
        }));
    }

    // A left-button drag in the day band from x to toX; shift is the state at the release.
    void Drag(int x, int toX, TShiftState shift = 0)
    {
        Host.Press(mbLeft, ssLeft, x, 40);
        Host.Move(ssLeft | shift, toX, 40);
        Host.Release(mbLeft, shift, toX, 40);
    }

    void Select(const char* start, const char* end)
    {
        Strip.SelectedStartDate()->Clear();
        Strip.SelectedStartDate()->Add(start);
        Strip.SelectedEndDate()->Clear();
        Strip.SelectedEndDate()->Add(end);
        Strip.Invalidate();
        ProcessPending();
    }

    std::vector<std::string> Starts() const { return Lines(Strip.SelectedStartDate()); }
    std::vector<std::string> Ends() const { return Lines(Strip.SelectedEndDate()); }

    using Strings = std::vector<std::string>;
    int MouseUps = 0;
    Strings StartsSeenByMouseUp;
};
