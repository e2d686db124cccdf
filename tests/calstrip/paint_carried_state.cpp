// SPDX-License-Identifier: MIT
// A paint starts with the pen mode, pen style, pen width and brush style that the last
// drawing left: a paint during a drag finds the rubber band's inverting dotted pen and
// hatched brush. The background fill and the frame rectangle draw under them, so where no
// later step draws, the strip shows what those two leave under the same attributes.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/calstrip/paint_fixture.h"

namespace {

struct CarriedState {
    const char* name;
    TPenMode mode;
    TPenStyle style;
    int width;
    TBrushStyle brush;
};

void PrintTo(const CarriedState& state, std::ostream* out) { *out << state.name; }

class CarriedCanvasState : public PaintFixture, public ::testing::WithParamInterface<CarriedState> { };

TEST_P(CarriedCanvasState, BackgroundAndFrameDrawUnderTheCarriedAttributes)
{
    const CarriedState state = GetParam();
    Paint();
    const int W = Strip.Width();
    const int H = Strip.Height();
    ASSERT_EQ(Screen().Width(), W);

    // A pattern no paint draws, so that a pixel left as it was shows as such.
    TSurface& screen = Host.Surface();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            screen.SetPixel(x, y, static_cast<std::uint32_t>(x * 7919 + y * 104729) & 0xFFFFFF);
    TSurface expected = screen;

    TCanvas& canvas = *Strip.Canvas();
    canvas.Pen.Mode = state.mode;
    canvas.Pen.Style = state.style;
    canvas.Pen.Width = state.width;
    canvas.Brush.Style = state.brush;
    Paint();

    TCanvas reference;
    reference.SetSurface(&expected);
    reference.Pen = {clBlack, state.width, state.style, state.mode};
    reference.Brush = {Background, state.brush};
    reference.FillRect({0, 0, W, H});
    reference.Rectangle(2, 1, W - 1, H - 1);

    // No later step draws on column 0 below the shadow line, on the top right corner, nor
    // on the selection band and the frame's bottom side (rows 48 to 68) away from the tick
    // marks, which cover the slot boundaries 3 pixels wide.
    ASSERT_EQ(Pixel(W - 1, 0), expected.Pixel(W - 1, 0));
    for (int y = 1; y < H; ++y)
        ASSERT_EQ(Pixel(0, y), expected.Pixel(0, y)) << "x 0, y " << y;
    const int S = SlotWidth();
    for (int y = 48; y <= 68; ++y) {
        for (int x = 3; x <= W - 3; ++x) {
            const int inSlot = (x - 2) % S;
            if (inSlot == 0 || inSlot == 1 || inSlot == S - 1)
                continue;
            ASSERT_EQ(Pixel(x, y), expected.Pixel(x, y)) << "x " << x << ", y " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, CarriedCanvasState,
                         ::testing::Values(CarriedState{"AsAPaintLeavesThem", pmCopy, psSolid, 1, bsSolid},
                                           CarriedState{"AsADragLeavesThem", pmNot, psDot, 1, bsBDiagonal},
                                           CarriedState{"InvertingPen", pmNot, psSolid, 1, bsSolid},
                                           CarriedState{"DottedPen", pmCopy, psDot, 1, bsSolid},
                                           CarriedState{"WidePen", pmCopy, psSolid, 3, bsSolid},
                                           CarriedState{"WideDottedPen", pmCopy, psDot, 3, bsSolid},
                                           CarriedState{"HatchedBrush", pmCopy, psSolid, 1, bsBDiagonal},
                                           CarriedState{"ClearBrush", pmCopy, psSolid, 1, bsClear}),
                         [](const ::testing::TestParamInfo<CarriedState>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
