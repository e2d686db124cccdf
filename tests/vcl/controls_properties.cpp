// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Host.h"

namespace {

// Records what the control tells its host.
class TRecordingHost : public TControlHost {
public:
    void InvalidateControl(TControl&) override { Log.push_back("invalidate"); }
    void RepaintControl(TControl&) override { Log.push_back("repaint"); }
    // The size is read back from the control, so the log also shows that the new value was stored
    // before the host was told.
    void ControlResized(TControl& control) override
    {
        Log.push_back("resized " + std::to_string(control.Width()) + "x" + std::to_string(control.Height()));
    }
    // Reads the position from the control during the call, so an entry shows both coordinates even
    // when one setter changed only one of them.
    void ControlMoved(TControl& control) override
    {
        Log.push_back("moved " + std::to_string(control.Left()) + "," + std::to_string(control.Top()));
    }
    void ControlDestroyed(TControl&) override { Log.push_back("destroyed"); }

    // Entries stay in call order across all callbacks, which lets a test check sequence as well as
    // count.
    std::vector<std::string> Log;
};

using Log = std::vector<std::string>;

// Each effective change gives two entries: the resize or move first, then the repaint request.
TEST(ControlBounds, SettersChangeAtOnceTellTheHostAndRequestARepaint)
{
    TRecordingHost host;
    TControl control(nullptr);
    control.SetHost(&host);
    control.SetWidth(434);
    EXPECT_EQ(control.Width(), 434);
    control.SetHeight(70);
    control.SetLeft(23);
    control.SetTop(11);
    // The control starts at 0x0 and 0,0, so the first entry still has height 0 and the first move
    // still has top 0.
    EXPECT_EQ(host.Log,
              (Log{"resized 434x0", "invalidate", "resized 434x70", "invalidate", "moved 23,0", "invalidate",
                   "moved 23,11", "invalidate"}));
    EXPECT_EQ(control.ClientRect(), (TRect{0, 0, 434, 70}));

    // Setting the values it already has is no change, so neither the single setter nor SetBounds
    // tells the host anything.
    host.Log.clear();
    control.SetWidth(434);
    control.SetBounds(23, 11, 434, 70);
    EXPECT_TRUE(host.Log.empty());
}

// Sizes are held to 0..32767 and coordinates to -32768..32767, so the same input can give two
// results: -40000 becomes width 0 but left -32768.
TEST(ControlBounds, ClampToSixteenBits)
{
    struct Case {
        int value;
        int size;
        int coordinate;
    };
    const Case cases[] = {
        {-1, 0, -1}, {-40000, 0, -32768}, {32767, 32767, 32767}, {32768, 32767, 32767}, {100000, 32767, 32767},
    };
    for (const Case& c : cases) {
        TControl control(nullptr);
        // One value goes into all four arguments, so each row checks both limits on both axes.
        control.SetBounds(c.value, c.value, c.value, c.value);
        EXPECT_EQ(control.Width(), c.size) << c.value;
        EXPECT_EQ(control.Height(), c.size) << c.value;
        EXPECT_EQ(control.Left(), c.coordinate) << c.value;
        EXPECT_EQ(control.Top(), c.coordinate) << c.value;
    }
}

TEST(ControlPainting, InvalidateAndRepaintGoToTheHost)
{
    TRecordingHost host;
    TControl control(nullptr);
    // Without a host these two calls do nothing and are not kept for later: the log below holds
    // only the pair made after SetHost.
    control.Invalidate();
    control.Repaint();
    control.SetHost(&host);
    control.Invalidate();
    control.Repaint();
    EXPECT_EQ(host.Log, (Log{"invalidate", "repaint"}));
}

TEST(ControlPainting, TheHostLearnsOfTheControlsEnd)
{
    // The host is declared before the control is created and outlives it, as the control's
    // destructor still calls it.
    TRecordingHost host;
    auto* control = new TControl(nullptr);
    control->SetHost(&host);
    delete control;
    EXPECT_EQ(host.Log, (Log{"destroyed"}));
}

TEST(ControlInheritance, FontColourAndShowHintFollowTheParentWhileTheFlagsHold)
{
    TControl parent(nullptr);
    // The parent is set up before the child joins it, so the first checks show that SetParent
    // itself brings the values over.
    parent.Font()->SetName("Arial");
    parent.SetColor(clBtnFace);
    parent.SetShowHint(true);
    TControl child(nullptr);
    child.SetParent(&parent);
    EXPECT_EQ(child.Font()->Name(), "Arial");
    EXPECT_EQ(child.Color(), clBtnFace);
    EXPECT_TRUE(child.ShowHint());

    // With the child already attached, the second round checks that later changes on the parent
    // are passed down.
    TFont bold;
    bold.SetStyle(fsBold);
    parent.SetFont(&bold);
    parent.SetColor(clRed);
    parent.SetShowHint(false);
    // The fonts are compared by value: the child takes on the whole new font, not just the style.
    EXPECT_EQ(*child.Font(), bold);
    EXPECT_EQ(child.Color(), clRed);
    EXPECT_FALSE(child.ShowHint());
}

// Setting a value directly detaches it from the parent. Font, colour and hint have separate flags,
// each cleared by its own setter.
TEST(ControlInheritance, SettingAValueClearsItsParentFlag)
{
    TControl parent(nullptr);
    TControl child(nullptr);
    child.SetParent(&parent);
    TFont own;
    own.SetHeight(-20);
    child.SetFont(&own);
    child.SetColor(clWhite);
    child.SetShowHint(true);
    EXPECT_FALSE(child.ParentFont());
    EXPECT_FALSE(child.ParentColor());
    EXPECT_FALSE(child.ParentShowHint());

    // The parent changes after the child was detached, so the child must keep -20 and white.
    TFont other;
    other.SetHeight(-30);
    parent.SetFont(&other);
    parent.SetColor(clBlack);
    EXPECT_EQ(child.Font()->Height(), -20);
    EXPECT_EQ(child.Color(), clWhite);
    EXPECT_TRUE(child.ShowHint());

    // Turning a flag back on takes the parent's current value at once, here -30 and black, with no
    // further change on the parent needed.
    child.SetParentFont(true);
    child.SetParentColor(true);
    EXPECT_EQ(child.Font()->Height(), -30);
    EXPECT_EQ(child.Color(), clBlack);
}

TEST(ControlInheritance, ChangesReachGrandchildren)
{
    TControl form(nullptr);
    TControl panel(nullptr);
    TControl button(nullptr);
    panel.SetParent(&form);
    button.SetParent(&panel);
    // The colour passes through panel, which still has its parent flag set; a colour of its own
    // there would stop it.
    form.SetColor(clTeal);
    EXPECT_EQ(button.Color(), clTeal);
    // Controls lists direct children only, so button is not among the form's.
    EXPECT_EQ(form.Controls(), (std::vector<TControl*>{&panel}));
}

TEST(ControlInheritance, AControlCannotHoldItselfOrItsAncestors)
{
    TControl form(nullptr);
    TControl panel(nullptr);
    panel.SetParent(&form);
    // The panel is already inside the form, so this would close a loop, and passing values down
    // from parent to child would not end.
    EXPECT_THROW(form.SetParent(&panel), EComponentError);
    EXPECT_THROW(form.SetParent(&form), EComponentError);
    // The check comes before any change: after both refusals the form still has no parent.
    EXPECT_EQ(form.Parent(), nullptr);
}

// Parentage is not ownership. Deleting the panel unlinks it on both sides, and the button lives on
// without a parent.
TEST(ControlInheritance, FreedControlsLeaveTheirParentAndChildren)
{
    TControl form(nullptr);
    auto* panel = new TControl(nullptr);
    TControl button(nullptr);
    panel->SetParent(&form);
    button.SetParent(panel);
    delete panel;
    EXPECT_TRUE(form.Controls().empty());
    EXPECT_EQ(button.Parent(), nullptr);
}

// Perform calls reach the handler with their arguments unchanged. Coordinates are relative to the
// control and may be negative or beyond its size.
TEST(ControlMouse, HandlersRaiseTheEventsWithTheControlAsSender)
{
    TControl control(nullptr);
    Log log;
    control.SetOnMouseDown(TMouseEvent([&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, &control);
        log.push_back("down " + std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(x) + ","
                      + std::to_string(y));
    }));
    control.SetOnMouseMove(TMouseMoveEvent([&](TObject* sender, TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, &control);
        log.push_back("move " + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
    }));
    control.SetOnMouseUp(TMouseEvent([&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, &control);
        log.push_back("up " + std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(x) + ","
                      + std::to_string(y));
    }));
    control.PerformMouseDown(mbRight, ssRight | ssCtrl, 5, -3);
    control.PerformMouseMove(ssShift, -40, 7);
    control.PerformMouseUp(mbRight, ssCtrl, 5, 6);
    // The shift state is a bit set: ssRight is 16 and ssCtrl 4, so the press logs 20, while the
    // release, with Ctrl alone, logs 4. The 1 after "down" is mbRight.
    EXPECT_EQ(log, (Log{"down 1 20 5,-3", "move 1 -40,7", "up 1 4 5,6"}));
}

// These are the values before any setter runs, and 105 x 105 replaces the 0 x 0 of a plain
// TControl.
TEST(PaintBox, StartsAsA105PixelSquareThatFollowsItsParent)
{
    TPaintBox box(nullptr);
    EXPECT_EQ(box.ClientRect(), (TRect{0, 0, 105, 105}));
    EXPECT_TRUE(box.ParentFont());
    EXPECT_TRUE(box.Enabled());
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.Cursor(), crDefault);
    EXPECT_EQ(box.DragCursor(), crDrag);
}

TEST(PaintBox, PaintCopiesTheFontIntoTheCanvasThenRaisesOnPaint)
{
    TPaintBox box(nullptr);
    box.Font()->SetName("Small Fonts");
    box.Font()->SetHeight(-9);
    std::string seen;
    box.SetOnPaint(TNotifyEvent([&](TObject* sender) {
        EXPECT_EQ(sender, &box);
        // Read inside the handler, so the canvas must already have the control's font when OnPaint
        // is raised; a later copy would leave other values here.
        seen = box.Canvas()->Font().Name() + " " + std::to_string(box.Canvas()->Font().Height());
    }));
    box.PerformPaint();
    EXPECT_EQ(seen, "Small Fonts -9");
}

}  // namespace
