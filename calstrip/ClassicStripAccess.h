// SPDX-License-Identifier: MIT
#pragma once
// The classic strip as a screen reader reads it: the caption as its name, a cell for each
// labelled day slot with the full date and the selected state, and the arrow buttons,
// whose press steps the month as a mouse press on them does. Its cells only show: they take
// no focus and have no action, and several ranges can always be held.
//
// It reads the strip through its host each time, so a strip destroyed before the host
// leaves a nameless strip with no cells and unusable arrows.

#include <vector>

#include "calstrip/access/StripAccess.h"
#include "calstrip/model/AccessCells.h"
#include "platform/vcl/SurfaceHost.h"

class TCalstrip;

namespace calstrip::access {

class ClassicStripAccess final : public StripAccess {
public:
    // onError takes an error of an arrow press, as the host's error handling does for a
    // press of the mouse.
    ClassicStripAccess(const TSurfaceHost& host, TSurfaceHost::ErrorHandler onError);

    std::string Name() const override;
    const DateWords& Words() const override { return EnglishWords(); }
    bool MultiSelectable() const override { return true; }
    bool Interactive() const override { return false; }
    // Its table is one row with a column a day, as it has always been.
    bool RowPerDay() const override { return false; }
    int CellCount() const override;
    DayCell Cell(int index) const override;
    void ToggleCell(int) override { }
    Box ArrowBox(Arrow arrow) const override;
    bool ArrowEnabled(Arrow arrow) const override;
    void PressArrow(Arrow arrow) override;

private:
    TCalstrip* Strip() const;
    std::vector<AccessCell> Cells() const;

    const TSurfaceHost& FHost;
    TSurfaceHost::ErrorHandler FOnError;
};

}  // namespace calstrip::access
