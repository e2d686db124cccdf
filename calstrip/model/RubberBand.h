// SPDX-License-Identifier: MIT
#pragma once
// The classic control's drag: a rubber band on the selection band from the column of the
// press (its anchor) to the pointer's, which snaps to whole slots of the day band at the
// release. Its edges are pixels, not days: the days follow from the snapped band.

#include <optional>

#include "calstrip/model/Box.h"
#include "calstrip/model/StripLayout.h"

namespace calstrip {

// Whether a press starts a band: below the caption band's line, between the frame's side
// lines (x 2 to width - 2).
bool StartsBand(const StripLayout& layout, Point press);

// The pointer's column as the band's moving edge, held between the frame's side lines.
int BandEdge(const StripLayout& layout, int x);

// The band from anchor to edge in the rows a drag draws. Its left is the anchor, which may
// lie right of its right edge: the band is drawn from the anchor either way.
Box DragBand(const StripLayout& layout, int anchor, int edge);

struct SnappedBand {
    // The band's edges after the snap: each moved to the start of the tick boundary's slot
    // that holds it (an edge outside every such slot stays), the larger one then widened by
    // a slot.
    int Left = 0;
    int Right = 0;
    // Whole slots from the smaller snapped edge to the larger, inside the band's rows.
    Box Range;
    // The days of Range's ends, counted by slot width from x 0 as the control always has:
    // from Range.Left / width + 1 to Range.Right / width.
    int FirstDay = 0;
    int LastDay = 0;

    // The range held to the days of a month of monthLength days, on the strip as in its
    // days; FirstDay > LastDay when none is left.
    SnappedBand ClippedToMonth(const StripLayout& layout, int monthLength) const;
};

// The band left..right snapped at the release to the slots of a fixed-width layout; none
// when its slots have no width.
std::optional<SnappedBand> SnapBand(const StripLayout& layout, int left, int right);

}  // namespace calstrip
