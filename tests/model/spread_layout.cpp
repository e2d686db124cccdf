// SPDX-License-Identifier: MIT
// The widget's layout: a slot a day spread over the row between the frame lines at any width,
// arrows of any size centred in the caption band, and in a right-to-left strip everything as
// shown in the mirror.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include "calstrip/model/AccessCells.h"
#include "calstrip/model/StripLayout.h"

using namespace calstrip;

namespace {

// The defaults give round numbers: 624 wide leaves 620 pixels between the two-pixel margins, which
// is 20 for each of 31 slots.
StripLayout Spread(int width, int height = 70, int days = 31, bool mirrored = false, int arrowSide = 16)
{
    return StripLayout(width, height, LayoutRules::Spread(days, arrowSide, mirrored));
}

TEST(SpreadLayout, SlotsFillTheRowAtAnyWidth)
{
    // Most of these widths do not divide evenly by 30, and 35 leaves 31 pixels for 30 slots, so
    // the rounding must still end exactly at width - 2.
    for (const int width : {35, 160, 437, 624, 1001}) {
        const StripLayout layout = Spread(width, 70, 30);
        ASSERT_EQ(layout.Slots().Count(), 30);
        EXPECT_EQ(layout.Slots().Left(0), 2);
        EXPECT_EQ(layout.Slots().End(), width - 2) << width;
        EXPECT_EQ(layout.DayAt({2, 40}), 1);
        EXPECT_EQ(layout.DayAt({width - 3, 40}), 30);
        // Slots are half open: width - 3 is the last day's final column, and width - 2 belongs to
        // the frame.
        EXPECT_EQ(layout.DayAt({width - 2, 40}), std::nullopt);
        EXPECT_EQ(layout.TickCount(), 31);  // every boundary, the last at the right line
    }
}

TEST(SpreadLayout, ArrowsScaleAndStandInTheCaptionBandsMiddle)
{
    EXPECT_EQ(Spread(624, 70).ArrowBox(Arrow::Previous), (Box{6, 4, 22, 20}));
    EXPECT_EQ(Spread(624, 100).ArrowBox(Arrow::Previous), (Box{6, 8, 22, 24}));
    const StripLayout large = Spread(624, 100, 31, false, 24);
    // Both arrow sizes share the middle y = 16 at this height: 8 to 24 for side 16, 4 to 28 for
    // side 24.
    EXPECT_EQ(large.ArrowBox(Arrow::Previous), (Box{6, 4, 30, 28}));
    EXPECT_EQ(large.ArrowBox(Arrow::Next), (Box{596, 4, 620, 28}));
    EXPECT_EQ(large.ArrowHitBox(Arrow::Next), large.ArrowBox(Arrow::Next));  // no edge beyond the box
    EXPECT_EQ(large.CaptionBox(), (Box{30, 2, 596, 32}));
    // A box's right edge is outside it, so x = 620 misses a box that ends at 620.
    EXPECT_FALSE(large.OnArrow(Arrow::Next, {620, 10}));
}

TEST(SpreadLayout, TellsWhichPartAPointIsOn)
{
    const StripLayout layout = Spread(624, 70);
    EXPECT_EQ(layout.PartAt({10, 10}), (Hit{StripPart::PreviousArrow}));
    EXPECT_EQ(layout.PartAt({610, 10}), (Hit{StripPart::NextArrow}));
    EXPECT_EQ(layout.PartAt({300, 10}), (Hit{StripPart::Caption}));
    // x = 65 falls in slot 3, columns 62 to 81, which is day 4: slots count from 0 and days from
    // 1.
    EXPECT_EQ(layout.PartAt({65, 23}), (Hit{StripPart::Day, 4}));  // the caption band's line is the days'
    EXPECT_EQ(layout.PartAt({65, 68}), (Hit{StripPart::Day, 4}));  // so is the selection band
    EXPECT_EQ(layout.PartAt({65, 69}), (Hit{}));  // the bottom frame line
    EXPECT_EQ(layout.PartAt({1, 40}), (Hit{}));
    EXPECT_EQ(layout.PartAt({-5, 10}), (Hit{}));
}

TEST(SpreadLayout, GivesTheNearestDayBeyondEitherEnd)
{
    const StripLayout layout = Spread(624, 70, 30);
    EXPECT_EQ(layout.NearestSlot(-500), 0);
    EXPECT_EQ(layout.NearestSlot(65), 3);
    EXPECT_EQ(layout.NearestSlot(5000), 29);
    EXPECT_EQ(layout.NearestDay(-500), 1);
    EXPECT_EQ(layout.NearestDay(5000), 30);
    // With no days there is no nearest one, so the answer is empty rather than slot 0.
    EXPECT_EQ(Spread(624, 70, 0).NearestSlot(65), std::nullopt);
    EXPECT_EQ(Spread(624, 70, 0).NearestDay(65), std::nullopt);
}

TEST(SpreadLayout, SplitsADaySlotIntoItsNumberAndWeekday)
{
    const StripLayout layout = Spread(624, 70);
    EXPECT_EQ(layout.SlotBox(3), (Box{62, 23, 82, 47}));
    EXPECT_EQ(layout.SlotColumn(3), (Box{62, 23, 82, 70}));
    // The number starts one pixel right of and below the slot's corner, leaving the lines there
    // free; the weekday takes over at y = 35, where the number ends.
    EXPECT_EQ(layout.NumberBox(3), (Box{63, 24, 82, 35}));
    EXPECT_EQ(layout.WeekdayBox(3), (Box{63, 35, 82, 47}));
    // FillBox takes day numbers, both included, unlike SlotBox: days 4 to 7 are slots 3 to 6, so
    // 62 to 62 + 4 * 20 = 142.
    EXPECT_EQ(layout.FillBox(4, 7), (Box{62, 49, 142, 67}));
}

TEST(MirroredLayout, ShowsEveryBoxAndTakesEveryPointAsInTheMirror)
{
    const StripLayout layout = Spread(624, 70, 31, true);
    // A box's edges mirror as 624 - x with left and right swapped: 6 to 22 becomes 602 to 618.
    EXPECT_EQ(layout.ArrowBox(Arrow::Previous), (Box{602, 4, 618, 20}));
    EXPECT_EQ(layout.ArrowBox(Arrow::Next), (Box{4, 4, 20, 20}));
    EXPECT_EQ(layout.PartAt({610, 10}), (Hit{StripPart::PreviousArrow}));
    EXPECT_EQ(layout.PartAt({10, 10}), (Hit{StripPart::NextArrow}));
    EXPECT_EQ(layout.SlotBox(0), (Box{602, 23, 622, 47}));
    EXPECT_EQ(layout.DayAt({602, 40}), 1);
    EXPECT_EQ(layout.DayAt({621, 40}), 1);
    EXPECT_EQ(layout.DayAt({622, 40}), std::nullopt);
    EXPECT_EQ(layout.DayAt({2, 40}), 31);
    EXPECT_EQ(layout.NearestSlot(5000), 0);
    EXPECT_EQ(layout.NearestSlot(-5000), 30);
    // A boundary is a pixel column, not an edge, so it mirrors as 623 - x: 2 becomes 621 and 22
    // becomes 601.
    EXPECT_EQ(layout.BoundaryX(0), 621);
    EXPECT_EQ(layout.BoundaryX(1), 601);
    EXPECT_EQ(layout.FillBox(4, 7), (Box{482, 49, 562, 67}));
    EXPECT_EQ(layout.CaptionBox(), (Box{20, 2, 602, 22}));

    const std::vector<AccessCell> cells = AccessCells(layout, std::chrono::year{1996} / 7);
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_EQ(cells[9].Date, std::chrono::year{1996} / 7 / 10);
    // Slot 9 spans 182 to 202 before mirroring. The cells stay in date order, so index 9 is still
    // day 10 although its area is counted from the right.
    EXPECT_EQ(cells[9].Area, (Box{422, 23, 442, 70}));  // where day 10 is drawn
    EXPECT_EQ(CellOfDay(layout, 10), 9);
}

TEST(MirroredLayout, TakesPointsFarOutsideWithoutOverflow)
{
    const StripLayout layout = Spread(624, 70, 31, true);
    // 623 - INT_MIN does not fit an int, so mirroring a point by plain int subtraction would
    // overflow here. Points far to the left reach the last slot, 30, and those far to the right
    // slot 0.
    for (const int x : {INT_MIN, INT_MIN + 1, -1000000, INT_MAX}) {
        EXPECT_EQ(layout.DayAt({x, 40}), std::nullopt);
        EXPECT_EQ(layout.PartAt({x, 10}), (Hit{}));
        EXPECT_EQ(layout.NearestSlot(x), x < 0 ? 30 : 0);
    }
}

TEST(SpreadLayout, HitsOnlyDaysInOrderAtSizesTooSmallForTheSlots)
{
    // At width 20 just 16 pixels are left for 31 slots, so some days get no column; at 35 each day
    // gets exactly one.
    for (const auto& [width, height] : {std::pair{0, 0}, {1, 1}, {3, 70}, {20, 70}, {35, 70}, {624, 2}, {40000, 20}}) {
        for (const bool mirrored : {false, true}) {
            const StripLayout layout = Spread(width, height, 31, mirrored);
            std::vector<int> days;
            // Two columns beyond either edge are tried as well, and the cap of 2000 keeps the
            // widest strip quick to scan.
            for (int x = -2; x < std::min(width, 2000) + 2; ++x)
                if (const std::optional<int> day = layout.DayAt({x, height / 2}))
                    days.push_back(*day);
            if (mirrored)
                std::reverse(days.begin(), days.end());
            // Neighbouring columns may repeat a day and a tiny strip may hit none; both count as
            // sorted. Mirrored days fall from left to right, hence the reversal first.
            EXPECT_TRUE(std::is_sorted(days.begin(), days.end())) << width << "x" << height;
            EXPECT_TRUE(std::all_of(days.begin(), days.end(), [](int day) { return day >= 1 && day <= 31; }));
        }
    }
}

}  // namespace
