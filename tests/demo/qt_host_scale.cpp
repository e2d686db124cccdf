// SPDX-License-Identifier: MIT
// The demonstration form on a screen of device pixel ratio 1.5 and 2: the strip's host keeps
// its surface in device pixels and shows it unresampled, takes the mouse in logical
// coordinates, and at ratio 2 shows the ratio-1 frame doubled.

#include <QPixmap>
#include <cstdlib>
#include <string>

#include "DemoFixture.h"

namespace {

// The screen's ratio for the application made after it, as the desktop would set it.
template <int Hundredths> struct ScreenRatio {
    ScreenRatio() { setenv("QT_SCALE_FACTOR", std::to_string(Hundredths / 100.0).c_str(), 1); }
    ~ScreenRatio() { unsetenv("QT_SCALE_FACTOR"); }
};

template <int Hundredths> class ScaledForm : public ScreenRatio<Hundredths>, public DemoFormTest {
};
using FormAtTwo = ScaledForm<200>;
using FormAtOneAndAHalf = ScaledForm<150>;
// A ratio that is no multiple of 1/1024, as the canvas keeps its scale.
using FormAtOneAndAThird = ScaledForm<133>;

TEST_F(FormAtOneAndAHalf, TheSurfaceHoldsDevicePixelsAndTheMouseStaysLogical)
{
    TQtControlHost& host = StripHost();
    ASSERT_EQ(host.devicePixelRatioF(), 1.5);
    EXPECT_EQ(host.Scale(), 1.5);
    EXPECT_EQ(host.Surface().Width(), 936);  // 624 x 1.5
    EXPECT_EQ(host.Surface().Height(), 105);  // 70 x 1.5
    EXPECT_EQ(host.Image().devicePixelRatio(), 1.5);

    Drag(65, 130);
    EXPECT_EQ(LinesOf(*Form1->Memo1->Lines()), std::vector<std::string>{"7/4/1996"});
    EXPECT_EQ(LinesOf(*Form1->Memo2->Lines()), std::vector<std::string>{"7/7/1996"});

    // What the widget shows is the surface itself, pixel for pixel.
    const QImage shown = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, host.Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(FormAtOneAndAThird, TheSurfaceIsShownPixelForPixel)
{
    TQtControlHost& host = StripHost();
    ASSERT_NEAR(host.devicePixelRatioF(), 1.33, 0.001);
    EXPECT_EQ(host.Surface().Width(), 830);  // 624 x 1.33
    const QImage shown = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, host.Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(FormAtTwo, TheFrameAndBandsAreTheRatioOnePictureDoubled)
{
    TQtControlHost& host = StripHost();
    ASSERT_EQ(host.Scale(), 2);
    const TSurface& surface = host.Surface();
    // The sunken frame's shadow on the top row and the left column, the highlight on the
    // right and bottom: each a 2-pixel line.
    for (int x : {0, 1, 100, 1245})
        for (int y : {0, 1})
            EXPECT_EQ(surface.Pixel(x, y), ColorToPixel(clBtnShadow)) << x << ", " << y;
    for (int y : {2, 60, 137})
        for (int x : {2, 3})
            EXPECT_EQ(surface.Pixel(x, y), ColorToPixel(clBtnShadow)) << x << ", " << y;
    for (int y : {2, 60, 137})
        for (int x : {1246, 1247})
            EXPECT_EQ(surface.Pixel(x, y), ColorToPixel(clBtnHighlight)) << x << ", " << y;
}

}  // namespace
