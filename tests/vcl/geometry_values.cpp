// SPDX-License-Identifier: MIT
// The rectangle's one edge convention (Left and Top inside, Right and Bottom outside) and
// the pixel colour's inverse.

#include <gtest/gtest.h>

#include <climits>

#include "platform/vcl/Surface.h"
#include "platform/vcl/Types.h"

namespace {

// Checks the half-open rectangle and the inverse of a pixel colour as plain values with no shared
// state. A rectangle covers Left up to but not including Right, and likewise downwards, so {2, 3,
// 6, 5} holds columns 2 to 5 and rows 3 to 4. Emptiness, intersection and union all follow from
// that.
TEST(Rect, ContainsItsLeftAndTopEdgesButNotItsRightAndBottomOnes)
{
    const TRect rect{2, 3, 6, 5};
    const struct {
        int x, y;
        bool inside;
    } points[] = {
        {2, 3, true}, {5, 4, true}, {6, 4, false}, {5, 5, false}, {1, 3, false}, {2, 2, false}, {4, 4, true},
    };
    for (const auto& point : points)
        EXPECT_EQ(rect.Contains(point.x, point.y), point.inside) << point.x << ", " << point.y;
    EXPECT_FALSE((TRect{4, 4, 4, 9}).Contains(4, 4)) << "an empty rectangle holds no pixel";
}

TEST(Rect, IsEmptyWhenRightIsNotBeyondLeftOrBottomNotBeyondTop)
{
    EXPECT_FALSE((TRect{0, 0, 1, 1}).IsEmpty());
    EXPECT_TRUE((TRect{0, 0, 0, 5}).IsEmpty());
    EXPECT_TRUE((TRect{0, 5, 5, 5}).IsEmpty());
    // Crossed edges count as empty too, not only equal ones.
    EXPECT_TRUE((TRect{7, 0, 3, 5}).IsEmpty());
    // The width here does not fit in an int, so emptiness must come from comparing edges, not from
    // the sign of a difference.
    EXPECT_FALSE((TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}).IsEmpty());
}

TEST(Rect, IntersectionIsWhatBothCover)
{
    const TRect a{0, 0, 10, 8};
    // The larger of the left and top edges and the smaller of the right and bottom ones: max(0,
    // 5), max(0, 2), min(10, 20), min(8, 4).
    EXPECT_EQ(a.Intersected({5, 2, 20, 4}), (TRect{5, 2, 10, 4}));
    EXPECT_EQ(a.Intersected({2, 2, 3, 3}), (TRect{2, 2, 3, 3}));
    EXPECT_EQ(a.Intersected(a), a);
    EXPECT_TRUE(a.Intersected({10, 0, 12, 8}).IsEmpty()) << "touching edges share no pixel";
    EXPECT_TRUE(a.Intersected({-5, -5, -1, -1}).IsEmpty());
}

TEST(Rect, UnionHoldsBothAndAnEmptyOneAddsNothing)
{
    const TRect a{0, 0, 4, 3};
    EXPECT_EQ(a.United({6, 1, 8, 9}), (TRect{0, 0, 8, 9}));
    EXPECT_EQ(a.United({1, 1, 2, 2}), a);
    // The argument is empty because 40 is left of 50. Merging its edges anyway would give {0, 0,
    // 40, 60}.
    EXPECT_EQ(a.United({50, 50, 40, 60}), a);
    EXPECT_EQ(TRect{}.United(a), a);
    // Two empty rectangles give the zero one, not the second one's edges.
    EXPECT_EQ(TRect{}.United({9, 9, 9, 12}), TRect{});
}

TEST(PixelColor, InvertingFlipsEveryChannelAndTwiceGivesTheColourBack)
{
    for (std::uint32_t rgb : {0x000000u, 0xFFFFFFu, 0x123456u, 0x808080u}) {
        TPixelColor color{rgb};
        // Subtracting from 0xFFFFFF flips each channel without a borrow: 0x123456 becomes
        // 0xEDCBA9.
        EXPECT_EQ(color.Inverted().RGB, 0xFFFFFFu - rgb);
        EXPECT_EQ(color.Inverted().Inverted(), color);
    }
}

}  // namespace
