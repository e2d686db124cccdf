// SPDX-License-Identifier: MIT
#pragma once
// Where each part of a strip lies at a given size, in logical pixels: the caption band with
// its two arrow buttons, a row of day slots between the frame's side lines (x 2 to
// width - 2), the bands, and which part or day a point is on.
//
// The faces differ only in their rules. The classic control has a fixed slot width
// (width / DateSlots) and labels its slots from a start day; the widget spreads one slot a
// day over the row. A mirrored (right to left) strip is laid out as the unmirrored one and
// shown in a mirror: every box and boundary the layout gives is as shown, and points are as
// shown too. The slot layouts themselves keep the unmirrored columns.

#include <optional>

#include "calstrip/model/Arrow.h"
#include "calstrip/model/Box.h"
#include "calstrip/model/SlotLabels.h"
#include "calstrip/model/SlotLayout.h"
#include "calstrip/model/StripBands.h"

namespace calstrip {

struct LayoutRules {
    enum class SlotWidth {
        Fixed,  // width / SlotCount each from x 2, as many as start left of width - 2
        Spread  // SlotCount slots that fill x 2 to width - 2 exactly
    };
    SlotWidth Slots = SlotWidth::Spread;
    int SlotCount = 31;
    // The labels: the first slot's day, counting up and wrapping after SlotCount, in a month
    // of MonthLength days.
    int StartDay = 1;
    int MonthLength = 31;
    // The arrow buttons: squares of ArrowSide, 6 pixels from the left and 4 from the right,
    // either 4 from the top or in the caption band's middle (never nearer its top than 4).
    int ArrowSide = 16;
    bool ArrowsCentred = true;
    // A press on an arrow's right column or bottom row hits it too.
    bool ArrowEdgesHit = false;
    // Whether each arrow is there: a strip of several months has the previous one in its
    // first month's caption and the next one in its last's. An arrow that is not there has an
    // empty box at the caption's end, and the caption takes its room.
    bool PreviousArrow = true;
    bool NextArrow = true;
    bool Mirrored = false;

    // The classic control's rules, from its DateSlots and StartDay (1 to 31 each) and the
    // length of the month on show (31 while it shows none).
    static LayoutRules Classic(int dateSlots, int startDay, int monthLength);
    // The widget's: a slot for each day of a month, arrows of arrowSide.
    static LayoutRules Spread(int dayCount, int arrowSide, bool mirrored);
};

enum class StripPart { Nothing, Caption, PreviousArrow, NextArrow, Day };

struct Hit {
    StripPart Part = StripPart::Nothing;
    int Day = 0;  // for StripPart::Day

    friend bool operator==(const Hit&, const Hit&) = default;
};

class StripLayout {
public:
    StripLayout(int width, int height, const LayoutRules& rules);

    int Width() const { return FWidth; }
    int Height() const { return FBands.Height; }
    bool Mirrored() const { return FMirrored; }
    const StripBands& Bands() const { return FBands; }

    // The arrow as drawn, and the box a press on it hits.
    Box ArrowBox(Arrow arrow) const;
    Box ArrowHitBox(Arrow arrow) const;
    // Between the arrows, inside the caption band's frame.
    Box CaptionBox() const;

    // The day band's slots, and the slots the selection band fills day d in (slot d - 1):
    // the same but for the classic control, whose ranges lie (width - 4) / DateSlots apart.
    const SlotLayout& Slots() const { return FSlots; }
    const SlotLayout& RangeSlots() const { return FRangeSlots; }
    const SlotLabels& Labels() const { return FLabels; }
    int MonthLength() const { return FMonthLength; }
    // The column of boundary i of the day band's slots: the left edge of slot i, for i from
    // 0 to the slot count (the last is where the slots end).
    int BoundaryX(int boundary) const;
    // The boundaries that get a tick mark on the selection band: the first TickCount() of
    // them, those left of the frame's right line; none without slot width.
    int TickCount() const { return FTickCount; }

    // Slot's part of the day band, and its column from the caption band's line down.
    Box SlotBox(int slot) const;
    Box SlotColumn(int slot) const;
    // The day band's part of a slot: the number's upper half and the weekday's lower one,
    // inside the separator.
    Box NumberBox(int slot) const;
    Box WeekdayBox(int slot) const;
    // The rows selected days fill from the left of day first to the right of day last.
    Box FillBox(int first, int last) const;

    bool OnArrow(Arrow arrow, Point point) const { return ArrowHitBox(arrow).Contains(point); }
    // The part point is on: an arrow (the previous one where they overlap), a labelled day
    // from the caption band's line down to the bottom frame line, else the caption band.
    Hit PartAt(Point point) const;
    std::optional<int> SlotAt(Point point) const;
    std::optional<int> DayAt(Point point) const;
    // The slot whose column holds x; the first or the last beyond either end; none when
    // there are no slots.
    std::optional<int> NearestSlot(int x) const;
    // The day of that slot: where a drag beyond either end has got to.
    std::optional<int> NearestDay(int x) const;
    // The slot that shows day with its labels.
    std::optional<int> SlotOfDay(int day) const { return FLabels.SlotOf(day, FMonthLength, FSlots.Count()); }

private:
    Box Shown(Box box) const { return FMirrored ? box.Mirrored(FWidth) : box; }
    int UnmirroredX(int x) const;
    Box UnmirroredArrow(Arrow arrow) const;

    int FWidth;
    bool FMirrored;
    StripBands FBands;
    SlotLayout FSlots;
    SlotLayout FRangeSlots;
    SlotLabels FLabels;
    int FMonthLength;
    int FTickCount = 0;
    int FArrowSide;
    int FArrowTop;
    bool FArrowEdgesHit;
    bool FPreviousArrow;
    bool FNextArrow;
};

}  // namespace calstrip
