// SPDX-License-Identifier: MIT
// Several months side by side: the width split into one segment a month, each laid out as a
// strip of one month with the previous arrow in the first caption and the next in the last,
// hit tests that answer the segment and the date, mirrored with the first month at the right.

#include <gtest/gtest.h>

#include "calstrip/model/MonthSegments.h"

using namespace std::chrono;
using namespace calstrip;

namespace {

constexpr sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / m / d}; }

// The middle of a box's columns, halfway down the day band.
Point MiddleOf(const Box& box) { return {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2}; }

TEST(MonthSegments, SplitTheWidthIntoEqualSegmentsOfOneMonthEach)
{
    // 1000 pixels in three: one segment takes the pixel left over.
    const MonthSegments segments(1000, 70, year{1996} / 7, 3, 16, false);
    ASSERT_EQ(segments.Count(), 3);
    EXPECT_EQ(segments.Month(0), year{1996} / 7);
    EXPECT_EQ(segments.Month(2), year{1996} / 9);
    int widths = 0;
    for (int segment = 0; segment < 3; ++segment) {
        EXPECT_EQ(segments.Left(segment), widths);
        EXPECT_GE(segments.Layout(segment).Width(), 333);
        EXPECT_LE(segments.Layout(segment).Width(), 334);
        widths += segments.Layout(segment).Width();
    }
    EXPECT_EQ(widths, 1000);
    EXPECT_EQ(segments.Layout(1).MonthLength(), 31) << "August";
    EXPECT_EQ(segments.Layout(2).MonthLength(), 30) << "September";
}

TEST(MonthSegments, OneMonthIsLaidOutAsTheStripOfOneMonth)
{
    const MonthSegments segments(624, 70, year{1996} / 2, 1, 16, false);
    const StripLayout alone(624, 70, LayoutRules::Spread(29, 16, false));
    EXPECT_EQ(segments.ArrowBox(Arrow::Previous), alone.ArrowBox(Arrow::Previous));
    EXPECT_EQ(segments.ArrowBox(Arrow::Next), alone.ArrowBox(Arrow::Next));
    EXPECT_EQ(segments.Layout(0).CaptionBox(), alone.CaptionBox());
    for (int slot = 0; slot < 29; ++slot)
        EXPECT_EQ(segments.Layout(0).SlotBox(slot), alone.SlotBox(slot));
}

TEST(MonthSegments, TheArrowsStandAtTheStripsEndsAndTheInnerCaptionsHaveNone)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        const MonthSegments segments(900, 70, year{1996} / 7, 3, 16, mirrored);
        const Box previous = segments.ArrowBox(Arrow::Previous);
        const Box next = segments.ArrowBox(Arrow::Next);
        EXPECT_FALSE(previous.Empty());
        EXPECT_FALSE(next.Empty());
        // Unmirrored the previous arrow is at the left end; mirrored at the right.
        EXPECT_EQ(previous.Left < 100, !mirrored);
        EXPECT_EQ(next.Left > 800, !mirrored);
        EXPECT_TRUE(segments.OnArrow(Arrow::Previous, MiddleOf(previous)));
        EXPECT_EQ(segments.PartAt(MiddleOf(next))->Part.Part, StripPart::NextArrow);
        const StripLayout& inner = segments.Layout(1);
        EXPECT_TRUE(inner.ArrowBox(Arrow::Previous).Empty());
        EXPECT_TRUE(inner.ArrowBox(Arrow::Next).Empty());
        // The inner caption spans its segment inside the frame.
        EXPECT_EQ(inner.CaptionBox().Left, 2);
        EXPECT_EQ(inner.CaptionBox().Right, inner.Width() - 2);
        const Point innerCaption{segments.Left(1) + 8, 10};
        EXPECT_EQ(segments.PartAt(innerCaption)->Part.Part, StripPart::Caption);
    }
}

TEST(MonthSegments, HitTestsAnswerTheSegmentAndTheDate)
{
    const MonthSegments segments(900, 70, year{1996} / 7, 3, 16, false);
    const Box july31 = segments.InStrip(0, segments.Layout(0).SlotBox(30));
    const Box august1 = segments.InStrip(1, segments.Layout(1).SlotBox(0));
    EXPECT_EQ(segments.DateAt(MiddleOf(july31)), Day(1996, 7, 31));
    const std::optional<SegmentHit> hit = segments.PartAt(MiddleOf(august1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Segment, 1);
    EXPECT_EQ(hit->Part, (Hit{StripPart::Day, 1}));
    EXPECT_EQ(hit->Date, Day(1996, 8, 1));
    EXPECT_EQ(segments.SegmentOf(year{1996} / 9), 2);
    EXPECT_EQ(segments.SegmentOf(year{1996} / 10), std::nullopt);
    EXPECT_EQ(segments.DateAt({-1, 35}), std::nullopt);
    EXPECT_EQ(segments.DateAt({900, 35}), std::nullopt);
}

TEST(MonthSegments, MirroredTheFirstMonthIsAtTheRight)
{
    const MonthSegments segments(900, 70, year{1996} / 7, 3, 16, true);
    EXPECT_EQ(segments.Left(0), 600);
    EXPECT_EQ(segments.Left(2), 0);
    EXPECT_EQ(segments.DateAt({898 - 3, 35}), Day(1996, 7, 1));
    EXPECT_EQ(segments.DateAt({3, 35}), Day(1996, 9, 30));
    EXPECT_EQ(segments.NearestDate(-40), Day(1996, 9, 30));
    EXPECT_EQ(segments.NearestDate(940), Day(1996, 7, 1));
    EXPECT_TRUE(segments.BeforeFirstSlot(899));
    EXPECT_TRUE(segments.PastLastSlot(0));
    EXPECT_FALSE(segments.PastLastSlot(450));
}

TEST(MonthSegments, ADragAlongTheStripReachesTheNearestDay)
{
    const MonthSegments segments(900, 70, year{1996} / 7, 3, 16, false);
    struct Case {
        int x;
        sys_days day;
    };
    const Case cases[] = {
        {-50, Day(1996, 7, 1)},  // before the strip
        {0, Day(1996, 7, 1)},  // the first segment's frame
        {299, Day(1996, 7, 31)},  // the first segment's frame at its right
        {300, Day(1996, 8, 1)},  // the second segment's frame at its left
        {899, Day(1996, 9, 30)},  // the last frame
        {2000, Day(1996, 9, 30)},  // past the strip
    };
    for (const Case& c : cases)
        EXPECT_EQ(segments.NearestDate(c.x), c.day) << "x " << c.x;
    EXPECT_TRUE(segments.BeforeFirstSlot(1));
    EXPECT_FALSE(segments.BeforeFirstSlot(5));
    EXPECT_FALSE(segments.PastLastSlot(299)) << "the end of an inner segment";
    EXPECT_TRUE(segments.PastLastSlot(898));
    EXPECT_EQ(segments.FirstDate(), Day(1996, 7, 1));
    EXPECT_EQ(segments.LastDate(), Day(1996, 9, 30));
}

TEST(MonthSegments, ANarrowOrEmptyStripAnswersWithoutFault)
{
    for (const int width : {0, 1, 5}) {
        const MonthSegments segments(width, 0, year{9999} / 12, 12, 16, false);
        EXPECT_EQ(segments.Count(), 12);
        EXPECT_EQ(segments.Month(11), year{9999} / 12) << "held to the domain";
        EXPECT_EQ(segments.DateAt({0, 0}), std::nullopt);
        const sys_days nearest = segments.NearestDate(width / 2);
        EXPECT_TRUE(segments.FirstDate() <= nearest && nearest <= segments.LastDate());
    }
}

}  // namespace
