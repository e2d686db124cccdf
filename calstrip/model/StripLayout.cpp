// SPDX-License-Identifier: MIT
#include "calstrip/model/StripLayout.h"

#include <algorithm>
#include <climits>

namespace calstrip {

namespace {

// Turns a width, a height and a set of rules into the boxes, slots and tick marks of a strip, and
// finds the part under a point. The constructor works out the bands, both slot rows and the tick
// count once; the other methods only read them. Boxes are computed in unmirrored columns and go
// through Shown() last, while points take the opposite way, through UnmirroredX() before a slot is
// looked up. Drawing and hit testing so agree in a mirrored strip.
constexpr int FrameLeft = 2;  // the frame's left line, where the first slot starts
constexpr int ArrowLeftMargin = 6;
constexpr int ArrowRightMargin = 4;
constexpr int ArrowTopMargin = 4;

int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// a / b rounded up, for a and b above 0.
int CeilQuotient(int a, int b) { return (a - 1) / b + 1; }

}  // namespace

LayoutRules LayoutRules::Classic(int dateSlots, int startDay, int monthLength)
{
    LayoutRules rules;
    rules.Slots = SlotWidth::Fixed;
    rules.SlotCount = dateSlots;
    rules.StartDay = startDay;
    rules.MonthLength = monthLength;
    rules.ArrowsCentred = false;
    rules.ArrowEdgesHit = true;
    return rules;
}

// The day count is both the wrap day and the month's length, and the start day stays 1, so slot i
// shows day i + 1: slot 27 of 28 shows day 28.
LayoutRules LayoutRules::Spread(int dayCount, int arrowSide, bool mirrored)
{
    LayoutRules rules;
    rules.SlotCount = dayCount;
    rules.MonthLength = dayCount;
    rules.ArrowSide = arrowSide;
    rules.Mirrored = mirrored;
    return rules;
}

// Members are initialised in the order the class declares them. FArrowTop reads FBands and
// FArrowSide, so it must stay declared after both. With height 90 and arrows of 16, the centred
// top is (30 - 16) / 2 = 7.
StripLayout::StripLayout(int width, int height, const LayoutRules& rules)
    : FWidth(width)
    , FMirrored(rules.Mirrored)
    , FBands(StripBands::Of(height))
    , FLabels(rules.StartDay, rules.SlotCount)
    , FMonthLength(rules.MonthLength)
    , FArrowSide(std::max(rules.ArrowSide, 0))
    , FArrowTop(rules.ArrowsCentred ? std::max(ArrowTopMargin, (FBands.CaptionBottom - FArrowSide) / 2)
                                    : ArrowTopMargin)
    , FArrowEdgesHit(rules.ArrowEdgesHit)
    , FPreviousArrow(rules.PreviousArrow)
    , FNextArrow(rules.NextArrow)
{
    if (rules.Slots == LayoutRules::SlotWidth::Fixed) {
        const int dateSlots = std::max(rules.SlotCount, 1);
        const int slotWidth = std::max(width / dateSlots, 0);
        // Slots start every slotWidth pixels from x 2 while they start left of width - 2.
        const int inside = width > 2 * FrameLeft ? width - 2 * FrameLeft : 0;
        // With width 188 and 31 date slots, the day slots are 188 / 31 = 6 wide and 184 / 6
        // rounded up gives 31 of them, while the range slots below are only 184 / 31 = 5 wide. The
        // count is 0 unless both numbers are above 0, as CeilQuotient needs.
        FSlots = SlotLayout::Fixed(FrameLeft, slotWidth,
                                   slotWidth > 0 && inside > 0 ? CeilQuotient(inside, slotWidth) : 0);
        FRangeSlots = SlotLayout::Fixed(FrameLeft, inside / dateSlots, 31);
        // Every slot starts left of width - 2, and so left of the frame's right line at
        // width - 1; the boundary where the slots end is ticked when it lies left of it too.
        if (slotWidth > 0)
            FTickCount = FSlots.Count() + (FSlots.End() < width - 1 ? 1 : 0);
        return;
    }
    FSlots = SlotLayout::Spread(FrameLeft, ClampToInt(static_cast<long long>(width) - FrameLeft),
                                std::max(rules.SlotCount, 0));
    FRangeSlots = FSlots;
    if (FSlots.Count() == 0)
        return;
    // The boundaries run left to right: the first one at or right of the frame's right line
    // ends the ticks.
    int low = 0;
    // There is one boundary more than there are slots. The search ends with low at the number of
    // boundaries left of width - 1: 31 slots in width 100 end at 98, so all 32 are ticked, while
    // in width 3 every boundary lies at 2 and none is.
    int high = FSlots.Count() + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (FSlots.Left(middle) < static_cast<long long>(width) - 1)
            low = middle + 1;
        else
            high = middle;
    }
    FTickCount = low;
}

int StripLayout::UnmirroredX(int x) const { return FMirrored ? ClampToInt(static_cast<long long>(FWidth) - 1 - x) : x; }

Box StripLayout::UnmirroredArrow(Arrow arrow) const
{
    if (!(arrow == Arrow::Previous ? FPreviousArrow : FNextArrow)) {
        const int end = arrow == Arrow::Previous ? FrameLeft : FWidth - FrameLeft;
        return {end, FArrowTop, end, FArrowTop};
    }
    const int left = arrow == Arrow::Previous ? ArrowLeftMargin : FWidth - ArrowRightMargin - FArrowSide;
    return {left, FArrowTop, left + FArrowSide, FArrowTop + FArrowSide};
}

Box StripLayout::ArrowBox(Arrow arrow) const { return Shown(UnmirroredArrow(arrow)); }

Box StripLayout::ArrowHitBox(Arrow arrow) const
{
    Box box = UnmirroredArrow(arrow);
    // A missing arrow's box has no width, and growing it would give it a pixel to hit. The edges
    // are added before mirroring, so the extra column is shown at the left in a mirrored strip.
    if (FArrowEdgesHit && !box.Empty()) {
        ++box.Right;
        ++box.Bottom;
    }
    return Shown(box);
}

Box StripLayout::CaptionBox() const
{
    const Box previous = UnmirroredArrow(Arrow::Previous);
    const Box next = UnmirroredArrow(Arrow::Next);
    // In a strip too narrow for both arrows the next one starts left of the previous one's end: in
    // width 30 with arrows of 16, at 10 against 22. The box is then empty, not inside out.
    return Shown({previous.Right, 2, std::max(next.Left, previous.Right), 2 + std::max(FBands.CaptionBottom - 3, 0)});
}

int StripLayout::BoundaryX(int boundary) const
{
    const int x = FSlots.Left(boundary);
    // A boundary is a single column, so it is reflected as a pixel is: in width 200, column 2 is
    // shown at 197.
    return FMirrored ? FWidth - 1 - x : x;
}

Box StripLayout::SlotBox(int slot) const
{
    return Shown({FSlots.Left(slot), FBands.CaptionBottom, FSlots.Right(slot), FBands.DayBandBottom});
}

Box StripLayout::SlotColumn(int slot) const
{
    return Shown({FSlots.Left(slot), FBands.CaptionBottom, FSlots.Right(slot), FBands.Height});
}

Box StripLayout::NumberBox(int slot) const
{
    const int top = FBands.CaptionBottom + 1;
    const int middle = (top + FBands.DayBandBottom) / 2;
    return Shown({FSlots.Left(slot) + 1, top, FSlots.Right(slot), middle});
}

Box StripLayout::WeekdayBox(int slot) const
{
    // The same middle as in NumberBox, so the two halves meet without a gap; a change to one needs
    // the other.
    const int middle = (FBands.CaptionBottom + 1 + FBands.DayBandBottom) / 2;
    return Shown({FSlots.Left(slot) + 1, middle, FSlots.Right(slot), FBands.DayBandBottom});
}

Box StripLayout::FillBox(int first, int last) const
{
    return Shown({FRangeSlots.Left(first - 1), FBands.FillTop(), FRangeSlots.Right(last - 1), FBands.FillBottom()});
}

std::optional<int> StripLayout::SlotAt(Point point) const
{
    if (point.Y < FBands.CaptionBottom || point.Y >= FBands.Height - 1)
        return std::nullopt;
    return FSlots.SlotAt(UnmirroredX(point.X));
}

std::optional<int> StripLayout::DayAt(Point point) const
{
    const std::optional<int> slot = SlotAt(point);
    if (!slot || !FLabels.Labelled(*slot, FMonthLength))
        return std::nullopt;
    return FLabels.DayOf(*slot);
}

std::optional<int> StripLayout::NearestSlot(int x) const
{
    if (FSlots.Count() == 0)
        return std::nullopt;
    x = UnmirroredX(x);
    if (x < FSlots.Left(0))
        return 0;
    if (x >= FSlots.End())
        return FSlots.Count() - 1;
    return FSlots.SlotAt(x);
}

// Unlike DayAt, this does not ask whether the slot is labelled, so the day can lie past the
// month's end: the 31st slot of a classic strip that starts at 1 gives 31 in a month of 30 days.
std::optional<int> StripLayout::NearestDay(int x) const
{
    const std::optional<int> slot = NearestSlot(x);
    if (!slot)
        return std::nullopt;
    return FLabels.DayOf(*slot);
}

Hit StripLayout::PartAt(Point point) const
{
    // The arrows are tried first because they lie over the caption band and, in a low strip, reach
    // into the day band.
    if (OnArrow(Arrow::Previous, point))
        return {StripPart::PreviousArrow};
    if (OnArrow(Arrow::Next, point))
        return {StripPart::NextArrow};
    if (const std::optional<int> day = DayAt(point))
        return {StripPart::Day, *day};
    if (Box{0, 0, FWidth, FBands.CaptionBottom}.Contains(point))
        return {StripPart::Caption};
    return {};
}

}  // namespace calstrip
