// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/HeadlessHost.h"

namespace {

using Log = std::vector<std::string>;

// Sets its size while it is being constructed, so a host built on it afterwards finds 100 x 50 and
// not the default bounds. The fixture relies on this: its host is a later member and receives the
// finished box.
struct TSizedBox : TPaintBox {
    TSizedBox()
        : TPaintBox(nullptr)
    {
        SetBounds(0, 0, 100, 50);
    }
};

// A 100 x 50 paint box on a headless host that logs its mouse events and the errors.
struct HostedBox : ::testing::Test {
    HostedBox()
    {
        // The constructor body runs once all members exist, so the handlers may capture this and
        // write to log although log is declared last. Buttons are logged by number: a left press
        // at 10,10 becomes "down 0 10,10", a right one "down 1 10,10".
        box.SetOnMouseDown(TMouseEvent([this](TObject*, TMouseButton button, TShiftState, int x, int y) {
            log.push_back("down " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
        }));
        box.SetOnMouseMove(TMouseMoveEvent([this](TObject*, TShiftState, int x, int y) {
            log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
        }));
        box.SetOnMouseUp(TMouseEvent([this](TObject*, TMouseButton button, TShiftState, int x, int y) {
            log.push_back("up " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
        }));
    }

    // Member order matters. The host takes a reference to box and its error handler writes to
    // errors, so both are declared before it and destroyed after it.
    TSizedBox box;
    std::vector<std::string> errors;
    // An exception_ptr can't be read directly, so the handler throws it again to get its message.
    // It catches std::exception alone: anything else a test threw would leave the handler.
    THeadlessHost host{box, [this](std::exception_ptr error) {
                           try {
                               std::rethrow_exception(error);
                           } catch (const std::exception& e) {
                               errors.push_back(e.what());
                           }
                       }};
    Log log;
};

TEST_F(HostedBox, TheSurfaceFollowsTheControlsSize)
{
    EXPECT_EQ(host.Surface().Width(), 100);
    EXPECT_EQ(host.Surface().Height(), 50);
    // The surface has its new width as soon as SetWidth returns, with no ProcessPending between.
    box.SetWidth(624);
    EXPECT_EQ(host.Surface().Width(), 624);
    EXPECT_EQ(box.Canvas()->Surface(), &host.Surface());
}

TEST_F(HostedBox, PaintsIntoItsSurface)
{
    box.SetOnPaint(TNotifyEvent([this](TObject*) {
        box.Canvas()->Brush.Color = clRed;
        box.Canvas()->FillRect({10, 10, 20, 20});
    }));
    box.Invalidate();
    // Invalidate only records that a paint is due. The pixel keeps its cleared 0 until
    // ProcessPending runs the handler.
    EXPECT_EQ(host.Surface().Pixel(15, 15), 0u);
    host.ProcessPending();
    EXPECT_EQ(host.Surface().Pixel(15, 15), 0xFF0000u);
    // FillRect leaves out the right and bottom edges: {10, 10, 20, 20} fills 10 to 19 each way, so
    // 20,20 stays 0.
    EXPECT_EQ(host.Surface().Pixel(20, 20), 0u);
}

TEST_F(HostedBox, ManyInvalidatesMakeOnePaint)
{
    box.Invalidate();
    box.Invalidate();
    // Moving the control invalidates it too, which makes three with the two explicit calls.
    box.SetLeft(5);
    EXPECT_EQ(host.Invalidates(), 3);
    EXPECT_EQ(host.Paints(), 0);
    host.ProcessPending();
    // The first call has used up the pending paint, so this one finds nothing to do and the count
    // stays 1.
    host.ProcessPending();
    EXPECT_EQ(host.Paints(), 1);
    EXPECT_FALSE(host.PaintPending());
}

TEST_F(HostedBox, RepaintPaintsBeforeItReturnsAndSatisfiesPendingInvalidates)
{
    int paintsSeen = 0;
    box.SetOnPaint(TNotifyEvent([&](TObject*) { ++paintsSeen; }));
    box.Invalidate();
    // Repaint runs the handler at once and also clears the request left by Invalidate. Were that
    // request kept, the later ProcessPending would paint a second time.
    box.Repaint();
    EXPECT_EQ(paintsSeen, 1);
    EXPECT_EQ(host.Repaints(), 1);
    EXPECT_FALSE(host.PaintPending());
    host.ProcessPending();
    EXPECT_EQ(host.Paints(), 1);
}

TEST_F(HostedBox, APaintThatInvalidatesLeavesOneMorePaintPending)
{
    // The first paint narrows the box from 100 to 90, which asks for another paint. The second
    // sets 90 again, changes nothing, and so lets ProcessUntilIdle finish with two paints.
    box.SetOnPaint(TNotifyEvent([this](TObject*) { box.SetWidth(90); }));
    box.Invalidate();
    host.ProcessPending();
    EXPECT_EQ(host.Paints(), 1);
    EXPECT_TRUE(host.PaintPending());
    EXPECT_EQ(host.Surface().Width(), 90);
    EXPECT_TRUE(host.ProcessUntilIdle());
    EXPECT_EQ(host.Paints(), 2);
}

TEST_F(HostedBox, ARepaintInsideAPaintComesAfterIt)
{
    int depth = 0;
    int deepest = 0;
    // A nested call of the handler would raise depth to 2, so deepest staying at 1 shows that the
    // inner Repaint was put off until the running paint had returned.
    box.SetOnPaint(TNotifyEvent([&](TObject*) {
        ++depth;
        deepest = std::max(deepest, depth);
        // The host counts a paint before it calls the handler, so the count is 1 during the first
        // paint. In the second it is 2, no further Repaint is asked for, and the host becomes
        // idle.
        if (host.Paints() == 1)
            box.Repaint();
        --depth;
    }));
    box.Repaint();
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(host.PaintPending());
    EXPECT_TRUE(host.ProcessUntilIdle());
    EXPECT_EQ(host.Paints(), 2);
}

TEST_F(HostedBox, RunningUntilIdleIsBounded)
{
    box.SetOnPaint(TNotifyEvent([this](TObject*) { box.Invalidate(); }));
    box.Invalidate();
    // Each paint requests the next, so idle is never reached. The limit stops the loop after five
    // paints, and false says that work is left.
    EXPECT_FALSE(host.ProcessUntilIdle(5));
    EXPECT_EQ(host.Paints(), 5);
}

TEST_F(HostedBox, AnInvisibleControlIsNotPainted)
{
    box.SetVisible(false);
    host.ProcessPending();
    box.Repaint();
    EXPECT_EQ(host.Paints(), 0);
}

TEST_F(HostedBox, AnExceptionLeavingAPaintIsReportedOnceAndNotRetried)
{
    box.SetOnPaint(TNotifyEvent([this](TObject*) {
        // Invalidating before the throw would normally leave a paint pending. The host must drop
        // that request when the handler fails, or each later run would paint and report the same
        // error again.
        box.Invalidate();
        throw std::runtime_error("paint failed");
    }));
    box.Invalidate();
    host.ProcessUntilIdle();
    host.ProcessUntilIdle();
    EXPECT_EQ(errors, (std::vector<std::string>{"paint failed"}));
    EXPECT_EQ(host.Paints(), 1);
    // The failure does not switch painting off: a new request runs the handler again and adds the
    // second error.
    box.Invalidate();
    host.ProcessPending();
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(HostedBox, AnExceptionLeavingAMouseHandlerIsReportedOnce)
{
    box.SetOnMouseUp(
        TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) { throw std::runtime_error("release failed"); }));
    // This press captures the mouse. The release has to end the capture even though its handler
    // throws, or later moves outside the box would still be delivered.
    host.Press(mbLeft, ssLeft, 10, 10);
    host.Release(mbLeft, 0, 10, 10);
    EXPECT_EQ(errors, (std::vector<std::string>{"release failed"}));
    EXPECT_FALSE(host.Captured());
}

TEST(HeadlessHost, WithoutAnErrorHandlerTheExceptionReachesTheCaller)
{
    TPaintBox box(nullptr);
    THeadlessHost host(box);
    box.SetOnMouseDown(
        TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) { throw std::runtime_error("press failed"); }));
    EXPECT_THROW(host.Press(mbLeft, ssLeft, 1, 1), std::runtime_error);
}

TEST(HeadlessHost, LetsGoOfAControlFreedBeforeIt)
{
    // The box is on the heap so that it can be destroyed while its host is still alive. The calls
    // after the delete must then do nothing.
    auto* box = new TPaintBox(nullptr);
    THeadlessHost host(*box);
    delete box;
    host.Press(mbLeft, ssLeft, 1, 1);
    host.ProcessPending();
    EXPECT_EQ(host.Paints(), 0);
}

TEST_F(HostedBox, HostsAnotherControlAsANewHostWouldInTheSurfaceItKeeps)
{
    // Leaves both a capture and a pending paint on the old control, so the checks below can show
    // that neither passes to the new one.
    host.Press(mbLeft, ssLeft, 5, 5);
    box.Invalidate();
    const std::uint32_t* buffer = host.Surface().Data();
    TPaintBox other(nullptr);
    other.SetBounds(0, 0, 98, 50);
    Log otherLog;
    other.SetOnMouseMove(TMouseMoveEvent([&](TObject*, TShiftState, int x, int y) {
        otherLog.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }));
    host.Host(other);

    EXPECT_EQ(box.Host(), nullptr);
    EXPECT_EQ(box.Canvas()->Surface(), nullptr);
    EXPECT_EQ(other.Host(), &host);
    EXPECT_EQ(other.Canvas()->Surface(), &host.Surface());
    EXPECT_EQ(host.Control(), &other);
    EXPECT_EQ(host.Surface().Width(), 98);
    EXPECT_EQ(host.Surface().Data(), buffer) << "a size that fits keeps the buffer";
    EXPECT_FALSE(host.PaintPending()) << "the old control's invalidate is not the new one's";
    EXPECT_FALSE(host.Captured());
    // 200 lies outside the 98 pixel wide control, so this move would be logged only if the old
    // capture were still in force. The next one, at 7,5, is inside and is delivered without it.
    host.Move(ssLeft, 200, 5);
    host.Move(ssLeft, 7, 5);
    box.Invalidate();
    EXPECT_FALSE(host.PaintPending()) << "the control let go no longer reaches the host";
    EXPECT_EQ(otherLog, Log{"move 7,5"}) << "the press held on the old control captures nothing";
    EXPECT_EQ(log, Log{"down 0 5,5"});
}

TEST_F(HostedBox, DeliversUnderTheDeliveryRule)
{
    struct Step {
        char kind;  // p press, m move, r release
        TMouseButton button;
        int x, y;
        const char* delivered;  // the log entry, or "" for none
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Inside means 0 to 99 across and 0 to 49 down. A left press inside captures the mouse: from
    // then on all events are delivered wherever they fall, other buttons included, up to and
    // including the left release. The cases share one host, so each has to end with the capture
    // released.
    const Case cases[] = {
        {"inside only",
         {{'m', mbLeft, 0, 0, "move 0,0"},
          {'m', mbLeft, 99, 49, "move 99,49"},
          {'m', mbLeft, 100, 10, ""},
          {'m', mbLeft, 10, 50, ""},
          {'m', mbLeft, -1, 10, ""},
          {'p', mbLeft, 100, 0, ""},
          {'r', mbLeft, 100, 0, ""}}},
        {"left drag leaves the control",
         {{'p', mbLeft, 10, 10, "down 0 10,10"},
          {'m', mbLeft, -50, 300, "move -50,300"},
          {'p', mbRight, 200, 10, "down 1 200,10"},
          {'r', mbRight, 200, 10, "up 1 200,10"},
          {'r', mbLeft, 500, -20, "up 0 500,-20"},
          {'m', mbLeft, 500, -20, ""}}},
        {"right drag does not capture",
         {{'p', mbRight, 10, 10, "down 1 10,10"},
          {'m', mbLeft, 150, 10, ""},
          {'r', mbRight, 150, 10, ""},
          {'m', mbLeft, 20, 10, "move 20,10"}}},
        {"a left press outside captures nothing",
         {{'p', mbLeft, -5, 10, ""}, {'m', mbLeft, 120, 10, ""}, {'r', mbLeft, 120, 10, ""}}},
    };
    for (const Case& c : cases) {
        for (const Step& step : c.steps) {
            log.clear();
            auto x = static_cast<std::int16_t>(step.x);
            auto y = static_cast<std::int16_t>(step.y);
            // The shift state is 0 throughout, so capture has to follow from the presses and
            // releases themselves, not from button flags in the shift state.
            if (step.kind == 'p')
                host.Press(step.button, 0, x, y);
            else if (step.kind == 'm')
                host.Move(0, x, y);
            else
                host.Release(step.button, 0, x, y);
            Log expected;
            // With "" the expected log stays empty, so the comparison also fails if an event
            // arrives that should have been held back.
            if (*step.delivered)
                expected.push_back(step.delivered);
            EXPECT_EQ(log, expected) << c.name << ": " << step.kind << " " << step.x << "," << step.y;
        }
        EXPECT_FALSE(host.Captured()) << c.name;
    }
}

TEST_F(HostedBox, ADisabledOrInvisibleControlReceivesNothing)
{
    for (bool disable : {true, false}) {
        if (disable)
            box.SetEnabled(false);
        else
            box.SetVisible(false);
        host.Press(mbLeft, ssLeft, 10, 10);
        host.Move(ssLeft, 20, 10);
        host.Release(mbLeft, 0, 20, 10);
        EXPECT_TRUE(log.empty()) << disable;
        EXPECT_FALSE(host.Captured());
        // Both properties are restored after each pass, so the second pass tests invisibility
        // alone on an enabled control.
        box.SetEnabled(true);
        box.SetVisible(true);
    }
}

TEST_F(HostedBox, TheShiftStateIsPassedAsGiven)
{
    TShiftState seen = 0;
    box.SetOnMouseUp(TMouseEvent([&](TObject*, TMouseButton, TShiftState shift, int, int) { seen = shift; }));
    // The middle button is released with no press before it, and ssMiddle is still set. The host
    // must neither correct the flags to match the button nor drop ssDouble.
    host.Release(mbMiddle, ssCtrl | ssMiddle | ssDouble, 1, 1);
    EXPECT_EQ(seen, ssCtrl | ssMiddle | ssDouble);
}

}  // namespace
