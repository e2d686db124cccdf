// SPDX-License-Identifier: MIT
// The rubber band: drawn by inversion along the selection band, never by a repaint, and gone
// without a trace once the release erases it.

#include <gtest/gtest.h>

#include <vector>

#include "tests/calstrip/SelectionFixture.h"

namespace {

class RubberBand : public SelectionFixture {
protected:
    std::vector<std::uint32_t> Snapshot()
    {
        const TSurface& surface = Host.Surface();
        return {surface.Data(), surface.Data() + surface.Width() * surface.Height()};
    }

    // The rows in which some pixel differs from a snapshot.
    std::vector<int> ChangedRows(const std::vector<std::uint32_t>& before)
    {
        std::vector<int> rows;
        const std::vector<std::uint32_t> now = Snapshot();
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 624; ++x)
                if (now[y * 624 + x] != before[y * 624 + x]) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    }
};

TEST_F(RubberBand, MovesRepaintNothing)
{
    Host.Press(mbLeft, ssLeft, 65, 40);
    const int paints = Paints();
    const int invalidates = Invalidates();
    for (int x : {130, 300, 20, -40, 700, 65})
        Host.Move(ssLeft, x, 40);
    EXPECT_EQ(Paints(), paints);
    EXPECT_EQ(Invalidates(), invalidates);
    EXPECT_FALSE(Host.PaintPending());
}

TEST_F(RubberBand, CoversOnlyTheSelectionBandWhateverThePointersHeight)
{
    const std::vector<std::uint32_t> before = Snapshot();
    Host.Press(mbLeft, ssLeft, 65, 40);
    Host.Move(ssLeft, 300, 5);

    const std::vector<int> rows = ChangedRows(before);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 48);
    EXPECT_EQ(rows.back(), 67);
}

TEST_F(RubberBand, EachMoveRemovesThePreviousBand)
{
    const std::vector<std::uint32_t> before = Snapshot();
    Host.Press(mbLeft, ssLeft, 65, 40);
    for (int x : {130, 300, 20, -40, 700, 400})
        Host.Move(ssLeft, x, 40);
    EXPECT_FALSE(ChangedRows(before).empty());

    // Back at the anchor the band has no width left to draw.
    Host.Move(ssLeft, 65, 40);
    EXPECT_TRUE(ChangedRows(before).empty());
}

TEST_F(RubberBand, TheReleaseLeavesNoTraceOutsideTheNewRange)
{
    Select("7/20/1996", "7/22/1996");
    const std::vector<std::uint32_t> before = Snapshot();

    Host.Press(mbLeft, ssLeft, 65, 40);
    for (int x : {130, 500, 20, 700, 130})
        Host.Move(ssLeft, x, 40);
    // With Ctrl the band is not wiped: only the erase by inversion removes it.
    Host.Release(mbLeft, ssCtrl, 130, 40);

    const TRect range = Strip.SelRect();
    ASSERT_EQ(range, (TRect{62, 49, 142, 67}));
    const std::vector<std::uint32_t> after = Snapshot();
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 624; ++x) {
            bool inRange = x >= range.Left && x < range.Right && y >= range.Top && y < range.Bottom;
            if (!inRange) {
                ASSERT_EQ(after[y * 624 + x], before[y * 624 + x]) << "at " << x << ", " << y;
            }
        }

    // The canvas is left as a paint expects to find it.
    EXPECT_EQ(Strip.Canvas()->Pen.Mode, pmCopy);
    EXPECT_EQ(Strip.Canvas()->Pen.Style, psSolid);
    EXPECT_EQ(Strip.Canvas()->Pen.Width, 1);
    EXPECT_EQ(Strip.Canvas()->Brush.Style, bsSolid);
}

}  // namespace
