// SPDX-License-Identifier: MIT
// The classic control's layout, with the numbers its painting, presses and drags have always
// had: the arrow boxes, the slots of width / DateSlots from x 2, the ranges' slots of
// (width - 4) / DateSlots, the tick boundaries, the labels counted from StartDay, and the
// rubber band that snaps to slots at the release.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <vector>

#include "calstrip/model/AccessCells.h"
#include "calstrip/model/RubberBand.h"
#include "calstrip/model/StripLayout.h"

using namespace calstrip;

namespace {

StripLayout Classic(int width, int height = 70, int dateSlots = 31, int startDay = 1, int monthLength = 31)
{
    return StripLayout(width, height, LayoutRules::Classic(dateSlots, startDay, monthLength));
}

struct SlotCase {
    const char* name;
    int width;
    int dateSlots;
    int slotWidth;  // width / DateSlots
    int count;  // slots that start left of width - 2
    int end;  // where the closing separator stands
    int ticks;  // boundaries left of width - 1
    int rangeWidth;  // (width - 4) / DateSlots
};

class ClassicSlots : public ::testing::TestWithParam<SlotCase> { };

TEST_P(ClassicSlots, LieWhereThePaintDrawsThem)
{
    const SlotCase& c = GetParam();
    const StripLayout layout = Classic(c.width, 70, c.dateSlots);
    const SlotLayout& slots = layout.Slots();
    ASSERT_EQ(slots.Count(), c.count);
    for (int slot = 0; slot <= c.count; ++slot)
        EXPECT_EQ(slots.Left(slot), 2 + slot * c.slotWidth) << "slot " << slot;
    EXPECT_EQ(slots.End(), c.end);
    EXPECT_EQ(layout.TickCount(), c.ticks);
    for (int tick = 0; tick < c.ticks; ++tick)
        EXPECT_EQ(layout.BoundaryX(tick), 2 + tick * c.slotWidth);
    EXPECT_EQ(layout.RangeSlots().Count(), 31);
    EXPECT_EQ(layout.RangeSlots().Left(3), 2 + 3 * c.rangeWidth);
    EXPECT_EQ(layout.FillBox(4, 7), (Box{2 + 3 * c.rangeWidth, 49, 2 + 7 * c.rangeWidth, 67}));
}

const SlotCase slotCases[] = {
    {"Demonstration", 624, 31, 20, 31, 622, 32, 20},  // the last boundary at width - 2
    {"NewStripSnapped", 407, 31, 13, 31, 405, 32, 13},
    {"NewStripUnsnapped", 434, 31, 14, 31, 436, 31, 13},  // the slots run past the frame
    {"FewSlots", 100, 3, 33, 3, 101, 3, 32},  // the ranges lie closer than the slots
    {"NarrowerThanDateSlots", 20, 31, 0, 0, 2, 0, 0},  // no slots, no ticks
    {"NoSlotInside", 4, 1, 4, 0, 2, 1, 0},  // one boundary is left of the right line
    {"BoundaryOnTheRightLine", 9, 3, 3, 2, 8, 2, 1},  // which has no tick
};

INSTANTIATE_TEST_SUITE_P(Sizes, ClassicSlots, ::testing::ValuesIn(slotCases),
                         [](const auto& info) { return info.param.name; });

// The classic control ticks a boundary every width / DateSlots pixels from x 2 while it
// lies left of width - 1.
TEST(ClassicLayout, TicksStandOnEveryBoundaryLeftOfTheRightLineAtAnyWidth)
{
    for (int dateSlots = 1; dateSlots <= 31; ++dateSlots) {
        for (int width = 0; width <= 1300; ++width) {
            const int slotWidth = width / dateSlots;
            int ticks = 0;
            for (int x = 2; slotWidth > 0 && x < width - 1; x += slotWidth)
                ++ticks;
            ASSERT_EQ(Classic(width, 70, dateSlots).TickCount(), ticks) << width << " wide, " << dateSlots << " slots";
        }
    }
}

TEST(ClassicLayout, ArrowsAreFixedBoxesWhosePressesIncludeTheirRightAndBottomEdges)
{
    for (const int width : {30, 407, 624}) {
        const StripLayout layout = Classic(width);
        EXPECT_EQ(layout.ArrowBox(Arrow::Previous), (Box{6, 4, 22, 20}));
        EXPECT_EQ(layout.ArrowBox(Arrow::Next), (Box{width - 20, 4, width - 4, 20}));
        EXPECT_EQ(layout.ArrowHitBox(Arrow::Next), (Box{width - 20, 4, width - 3, 21}));
    }
    const StripLayout tall = Classic(624, 200);
    EXPECT_EQ(tall.ArrowBox(Arrow::Previous), (Box{6, 4, 22, 20}));  // not centred in the taller band

    const StripLayout layout = Classic(624);
    EXPECT_TRUE(layout.OnArrow(Arrow::Previous, {22, 20}));
    EXPECT_TRUE(layout.OnArrow(Arrow::Previous, {6, 4}));
    EXPECT_FALSE(layout.OnArrow(Arrow::Previous, {23, 10}));
    EXPECT_FALSE(layout.OnArrow(Arrow::Previous, {10, 3}));
    EXPECT_TRUE(layout.OnArrow(Arrow::Next, {620, 20}));
    EXPECT_FALSE(layout.OnArrow(Arrow::Next, {603, 10}));

    // 10 to 42 pixels wide the boxes overlap: a press there is on both.
    const StripLayout narrow = Classic(30);
    EXPECT_TRUE(narrow.OnArrow(Arrow::Previous, {15, 10}));
    EXPECT_TRUE(narrow.OnArrow(Arrow::Next, {15, 10}));
}

TEST(ClassicLayout, BandsAreThirdsOfTheHeight)
{
    const StripBands bands = Classic(624, 70).Bands();
    EXPECT_EQ(bands.CaptionBottom, 23);
    EXPECT_EQ(bands.DayBandBottom, 47);
    EXPECT_EQ(bands.DragTop(), 48);
    EXPECT_EQ(bands.DragBottom(), 68);
    EXPECT_EQ(bands.FillTop(), 49);
    EXPECT_EQ(bands.FillBottom(), 67);
    EXPECT_EQ(StripBands::Of(100).DayBandBottom, 67);
}

std::vector<int> Days(const SlotLabels& labels, int count)
{
    std::vector<int> days;
    for (int slot = 0; slot < count; ++slot)
        days.push_back(labels.DayOf(slot));
    return days;
}

TEST(ClassicLabels, CountFromStartDayAndWrapAfterDateSlots)
{
    const StripLayout layout = Classic(624, 70, 31, 25);
    const SlotLabels& labels = layout.Labels();
    const std::vector<int> days = Days(labels, 31);
    EXPECT_EQ(std::vector<int>(days.begin(), days.begin() + 9), (std::vector<int>{25, 26, 27, 28, 29, 30, 31, 1, 2}));
    EXPECT_EQ(days.back(), 24);
    EXPECT_TRUE(labels.HasSeparator(0));
    EXPECT_TRUE(labels.HasSeparator(7));  // the slot the count wrapped in

    const SlotLabels fromOne(1, 31);
    EXPECT_FALSE(fromOne.HasSeparator(0));  // the frame's left line stands there
    EXPECT_TRUE(fromOne.HasSeparator(1));

    // A start past DateSlots wraps in the first slot.
    EXPECT_EQ(Days(SlotLabels(25, 7), 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
    // A row longer than twice the wrap wraps again and again.
    EXPECT_EQ(Days(SlotLabels(2, 3), 8), (std::vector<int>{2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(SlotLabels(31, 31).DayOf(INT_MAX), 1);  // 30 + INT_MAX is a multiple of 31
}

TEST(ClassicLabels, ShowOnlyTheMonthsDaysAndNotDateSlotsWhenTheCountStartsThere)
{
    const SlotLabels labels(1, 31);
    EXPECT_TRUE(labels.Labelled(29, 30));  // day 30 of a 30-day month
    EXPECT_FALSE(labels.Labelled(30, 30));  // day 31
    EXPECT_TRUE(labels.Labelled(28, 29));  // a leap February has day 29, not day 30
    EXPECT_FALSE(labels.Labelled(29, 29));

    const SlotLabels fromLast(31, 31);
    EXPECT_FALSE(fromLast.Labelled(0, 31));  // day 31 in the first slot
    EXPECT_TRUE(fromLast.Labelled(1, 31));
    const SlotLabels pastLast(31, 20);
    EXPECT_FALSE(pastLast.Labelled(19, 31));  // day 20, the count having started past it
}

TEST(ClassicAccessCells, AreTheLabelledSlotsInSlotOrder)
{
    // September, labelled from 25: slots 0..5 show 25..30, slot 6 (day 31) none, then 1 on.
    const StripLayout layout = Classic(624, 70, 31, 25, 30);
    const std::vector<AccessCell> cells = AccessCells(layout, std::chrono::year{1996} / 9);
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_EQ(cells[0].Date, std::chrono::year{1996} / 9 / 25);
    EXPECT_EQ(cells[0].Area, (Box{2, 23, 22, 70}));
    EXPECT_EQ(cells[6].Date, std::chrono::year{1996} / 9 / 1);
    EXPECT_EQ(cells[6].Area, (Box{142, 23, 162, 70}));
    EXPECT_EQ(CellOfDay(layout, 1), 6);
    EXPECT_EQ(CellOfDay(layout, 30), 5);
    EXPECT_EQ(CellOfDay(layout, 31), std::nullopt);
    EXPECT_EQ(CellOfDay(layout, 0), std::nullopt);
    EXPECT_TRUE(AccessCells(Classic(20), std::chrono::year{1996} / 9).empty());
}

TEST(ClassicBand, StartsBelowTheCaptionBandBetweenTheFrameLines)
{
    const StripLayout layout = Classic(624, 70);
    EXPECT_FALSE(StartsBand(layout, {100, 23}));
    EXPECT_TRUE(StartsBand(layout, {100, 24}));
    EXPECT_TRUE(StartsBand(layout, {100, 69}));
    EXPECT_FALSE(StartsBand(layout, {1, 40}));
    EXPECT_TRUE(StartsBand(layout, {2, 40}));
    EXPECT_TRUE(StartsBand(layout, {622, 40}));
    EXPECT_FALSE(StartsBand(layout, {623, 40}));
}

TEST(ClassicBand, FollowsThePointerBetweenTheFrameLines)
{
    const StripLayout layout = Classic(624, 70);
    EXPECT_EQ(DragBand(layout, 65, BandEdge(layout, 130)), (Box{65, 48, 130, 68}));
    EXPECT_EQ(BandEdge(layout, -40), 2);
    EXPECT_EQ(BandEdge(layout, 9000), 622);
    EXPECT_EQ(BandEdge(Classic(3), 0), 1);  // too narrow for both lines: the right one holds
}

SnappedBand Snap(const StripLayout& layout, int left, int right)
{
    const std::optional<SnappedBand> band = SnapBand(layout, left, right);
    EXPECT_TRUE(band);
    return band.value_or(SnappedBand{});
}

TEST(ClassicBand, SnapsToWholeSlotsWhicheverWayThePointerMoved)
{
    const StripLayout layout = Classic(624, 70);
    for (const auto& [left, right] : {std::pair{65, 130}, std::pair{130, 65}}) {
        const SnappedBand band = Snap(layout, left, right);
        EXPECT_EQ(band.Range, (Box{62, 49, 142, 67}));
        EXPECT_EQ(band.FirstDay, 4);
        EXPECT_EQ(band.LastDay, 7);
    }
    const SnappedBand forward = Snap(layout, 65, 130);
    EXPECT_EQ(forward.Left, 62);
    EXPECT_EQ(forward.Right, 142);  // the larger edge widened
    const SnappedBand back = Snap(layout, 130, 65);
    EXPECT_EQ(back.Left, 142);
    EXPECT_EQ(back.Right, 62);

    const SnappedBand click = Snap(layout, 65, 65);
    EXPECT_EQ(click.Range, (Box{62, 49, 82, 67}));
    EXPECT_EQ(click.FirstDay, 4);
    EXPECT_EQ(click.LastDay, 4);
}

TEST(ClassicBand, AnEdgeAtTheRightLineCountsAsADayPastTheSlotsUntilTheMonthClipsIt)
{
    const StripLayout layout = Classic(624, 70);
    const SnappedBand band = Snap(layout, 610, 622);
    EXPECT_EQ(band.Range, (Box{602, 49, 642, 67}));
    EXPECT_EQ(band.LastDay, 32);
    const SnappedBand july = band.ClippedToMonth(layout, 31);
    EXPECT_EQ(july.FirstDay, 31);
    EXPECT_EQ(july.LastDay, 31);
    EXPECT_EQ(july.Range, (Box{602, 49, 622, 67}));

    const SnappedBand september = Snap(layout, 610, 622).ClippedToMonth(layout, 30);
    EXPECT_GT(september.FirstDay, september.LastDay);  // nothing of September is left

    // An edge outside the tick boundaries' slots (a second press can put one there) stays
    // where it is.
    const SnappedBand outside = Snap(layout, 1, 30);
    EXPECT_EQ(outside.Range.Left, 1);
    EXPECT_EQ(outside.FirstDay, 1);
    EXPECT_EQ(outside.ClippedToMonth(layout, 31).Range.Left, 2);
    EXPECT_EQ(Snap(layout, 650, 610).Left, 650 + 20);
}

TEST(ClassicBand, HasNothingToSnapToWithoutSlotWidth)
{
    EXPECT_FALSE(SnapBand(Classic(20), 5, 15));
    EXPECT_FALSE(SnapBand(Classic(0, 0), 0, 0));
}

TEST(ClassicBand, DaysFollowTheSlotWidthFromXZeroOnNarrowSlots)
{
    // Slots 2 pixels wide: day numbers are x / 2, not slot numbers.
    const StripLayout layout = Classic(62, 70, 31);
    const SnappedBand band = Snap(layout, 2, 2);
    EXPECT_EQ(band.Range, (Box{2, 49, 4, 67}));
    EXPECT_EQ(band.FirstDay, 2);
    EXPECT_EQ(band.LastDay, 2);
}

}  // namespace
