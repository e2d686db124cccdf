// SPDX-License-Identifier: MIT
// The strip drawn at a device scale: at ratio 2 everything but its texts and the arrows'
// triangles is the ratio-1 picture doubled, the texts drawn anew at twice the size; at
// ratio 1.5 the ticks keep one width and the ranges' fills close up to them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/vcl/raster/Scale.h"
#include "tests/calstrip/paint_fixture.h"
#include "tests/vcl/canvas_support.h"

namespace {

class StripAtScale : public PaintFixture {
protected:
    // The strip in the fixture's colours with every text in one colour, at a ratio.
    TSurface Render(double ratio, TColor text)
    {
        Strip.SetDateColor(text);
        Strip.SetWeekdayColor(text);
        Strip.SetWeekendColor(text);
        Strip.DateTextFont()->SetColor(text);
        Host.SetScale(ratio);
        Paint();
        return Screen();
    }
};

// Where two pictures of one size differ, widened by a pixel all round.
std::vector<bool> DifferenceMask(const TSurface& a, const TSurface& b)
{
    const int width = a.Width();
    std::vector<bool> mask(static_cast<std::size_t>(width) * a.Height());
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (a.Pixel(x, y) == b.Pixel(x, y))
                continue;
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, a.Height() - 1); ++v)
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, width - 1); ++u)
                    mask[static_cast<std::size_t>(v) * width + u] = true;
        }
    }
    return mask;
}

// The first and last rows with a pixel other than the background within the box.
std::pair<int, int> InkRows(const TSurface& surface, TRect box, std::uint32_t background)
{
    int first = -1;
    int last = -1;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            if (surface.Pixel(x, y) != background) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    }
    return {first, last};
}

TEST_F(StripAtScale, AtRatioTwoAllButTextAndTrianglesIsTheRatioOnePictureDoubled)
{
    Strip.SelectedStartDate()->Add("7/2/1996");
    Strip.SelectedEndDate()->Add("7/9/1996");
    const TSurface one = Render(1, clBlack);
    const TSurface oneInverse = Render(1, clWhite);
    const TSurface two = Render(2, clBlack);
    const TSurface twoInverse = Render(2, clWhite);
    ASSERT_EQ(two.Width(), 2 * one.Width());
    ASSERT_EQ(two.Height(), 2 * one.Height());

    const TSurface doubled = Doubled(one);
    const std::vector<bool> textAtTwo = DifferenceMask(two, twoInverse);
    const std::vector<bool> textAtOne = DifferenceMask(doubled, Doubled(oneInverse));
    // The triangles lie inside the buttons' bevels.
    const TRect triangles[] = {{8, 6, 20, 18}, {Strip.Width() - 18, 6, Strip.Width() - 6, 18}};
    int compared = 0;
    for (int y = 0; y < two.Height(); ++y) {
        for (int x = 0; x < two.Width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * two.Width() + x;
            bool inTriangle = false;
            for (const TRect& box : triangles)
                inTriangle = inTriangle || box.Contains(x / 2, y / 2);
            if (textAtTwo[at] || textAtOne[at] || inTriangle)
                continue;
            ++compared;
            ASSERT_EQ(two.Pixel(x, y), doubled.Pixel(x, y)) << "at (" << x << ", " << y << ")";
        }
    }
    EXPECT_GT(compared, two.Width() * two.Height() * 3 / 4);

    // The caption is drawn anew: its ink is not the doubled one, and twice as tall.
    const std::uint32_t box = ColorToPixel(DateBox);
    const TRect caption{200, 2, 424, Strip.Height() / 3};
    const TRect deviceCaption{400, 4, 848, 2 * (Strip.Height() / 3)};
    const auto [top1, bottom1] = InkRows(one, caption, box);
    const auto [top2, bottom2] = InkRows(two, deviceCaption, box);
    ASSERT_GE(top1, 0);
    EXPECT_NEAR(bottom2 - top2 + 1, 2 * (bottom1 - top1 + 1), 1);
    int differing = 0;
    for (int y = deviceCaption.Top; y < deviceCaption.Bottom; ++y)
        for (int x = deviceCaption.Left; x < deviceCaption.Right; ++x)
            differing += two.Pixel(x, y) != doubled.Pixel(x, y);
    EXPECT_GT(differing, 50);
}

// Ticks stand at every slot boundary from x 2 on, each on a clearing 3 pixels wide: around
// them every device pixel shows the logical pixel it belongs to, so the ranges' fills and
// the face between them meet as at ratio 1.
TEST_F(StripAtScale, AtRatioOneAndAHalfTicksKeepOneWidthAndFillsMeetAsAtRatioOne)
{
    Strip.SelectedStartDate()->Add("7/2/1996");
    Strip.SelectedEndDate()->Add("7/10/1996");
    Strip.SelectedStartDate()->Add("7/20/1996");
    Strip.SelectedEndDate()->Add("7/25/1996");
    const TSurface one = Render(1, clBlack);
    const TSurface picture = Render(1.5, clBlack);
    const DeviceScale scale(1.5);
    const int row = static_cast<int>(scale.Edge(57));
    const std::uint32_t tick = ColorToPixel(Ticks);

    // The ticks between the band's edges, which the frame's lines next to them may cover.
    std::vector<int> runs;
    for (auto x = static_cast<int>(scale.Edge(4)); x < scale.Edge(Strip.Width() - 3); ++x) {
        if (picture.Pixel(x, row) != tick)
            continue;
        if (picture.Pixel(x - 1, row) != tick)
            runs.push_back(0);
        ++runs.back();
    }
    ASSERT_EQ(runs.size(), 30u);
    for (int run : runs)
        EXPECT_EQ(run, 2);

    std::vector<bool> nearTick(static_cast<std::size_t>(picture.Width()));
    for (int x = 2; x < Strip.Width() - 1; x += SlotWidth()) {
        for (auto device = scale.Edge(x - 1); device < scale.Edge(x - 1) + scale.Length(3); ++device)
            nearTick[static_cast<std::size_t>(device)] = true;
    }
    for (auto x = static_cast<int>(scale.Edge(2)); x < scale.Edge(Strip.Width() - 2); ++x) {
        if (!nearTick[static_cast<std::size_t>(x)]) {
            EXPECT_EQ(picture.Pixel(x, row), one.Pixel(static_cast<int>(scale.PixelOf(x)), 57)) << "x " << x;
        }
    }
}

TEST_F(StripAtScale, BackAtRatioOneThePictureIsTheClassicOneAgain)
{
    const TSurface before = Render(1, clBlack);
    Render(1.25, clBlack);
    const TSurface after = Render(1, clBlack);
    ASSERT_EQ(after.Width(), before.Width());
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y)) << "at (" << x << ", " << y << ")";
}

}  // namespace
