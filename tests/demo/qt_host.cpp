// SPDX-License-Identifier: MIT
// The Qt host of a graphic control: Qt's mouse events under the platform's delivery rule,
// paints on request only, errors at the boundary, the hint as a tooltip, and either side
// going away first.

#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QToolTip>
#include <optional>
#include <stdexcept>

#include "DemoFixture.h"

namespace {

// Feeds made-up Qt events to a TQtControlHost and checks what the control inside it receives and
// draws. The fixture puts a recording control in a small window and lets the first paint happen,
// so a test starts with one paint already counted. Send hands mouse events straight to the host,
// the control's handlers append what arrives to Events, and a test compares that list with the one
// it expects. Paint tests count calls and read pixels back, and the last test builds its own
// window to try both orders of destruction.
struct Delivered {
    char Kind;  // 'd'own, 'm'ove, 'u'p
    TMouseButton Button;
    TShiftState Shift;
    int X;
    int Y;
    friend bool operator==(const Delivered&, const Delivered&) = default;
};

// GoogleTest prints the lists through this when a comparison fails. The cast makes the shift set
// appear as a number.
std::ostream& operator<<(std::ostream& out, const Delivered& d)
{
    return out << d.Kind << d.Button << " shift " << int(d.Shift) << " at " << d.X << "," << d.Y;
}

// Records what reaches it; paints a colour, or raises while FailPaint holds.
class Probe : public TGraphicControl {
public:
    explicit Probe(TComponent* owner)
        : TGraphicControl(owner)
    {
        // Left, top, width and height: points with x 0 to 99 and y 0 to 49 lie inside, and the
        // tests choose their coordinates around these edges.
        SetBounds(10, 20, 100, 50);
    }
    std::vector<Delivered> Events;
    bool FailPaint = false;
    int Painted = 0;
    // What a move draws, and what it reports having drawn to the host.
    std::optional<TRect> MoveDraws;
    // Empty means that the handler draws without telling the host.
    std::optional<TRect> MoveReports;
    bool MoveRepaints = false;

protected:
    void Paint() override
    {
        // Counted before the throw, so a failed paint counts as well.
        ++Painted;
        if (FailPaint)
            throw std::runtime_error("paint failed");
        Canvas()->Brush.Color = clRed;
        Canvas()->FillRect(ClientRect());
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Events.push_back({'d', button, shift, x, y});
    }
    void MouseMove(TShiftState shift, int x, int y) override
    {
        // A move carries no button of its own, so mbLeft is a filler that expected lists must
        // repeat.
        Events.push_back({'m', mbLeft, shift, x, y});
        if (MoveDraws) {
            Canvas()->Brush.Color = clBlue;
            Canvas()->FillRect(*MoveDraws);
        }
        if (MoveReports)
            Host()->ControlDrew(*this, *MoveReports);
        // Comes last, so the red of Paint covers the blue drawn above.
        if (MoveRepaints)
            Repaint();
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Events.push_back({'u', button, shift, x, y});
    }
};

class QtHostTest : public ApplicationTest {
protected:
    QtHostTest()
    {
        Window.resize(200, 100);
        Host = new TQtControlHost(Control, &Window);
        Window.show();
        // Delivers the first paint; the counts in the tests build on it.
        Application->ProcessMessages();
    }

    // Coordinates are relative to the host and may lie outside it. As in Qt, buttons is the set
    // held after the event, so the release of a sole button passes NoButton.
    void Send(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QPointF position(x, y);
        QMouseEvent event(type, position, Host->mapToGlobal(position), button, buttons, modifiers);
        QCoreApplication::sendEvent(Host, &event);
    }

    // Members are destroyed in reverse order: Control goes while its host still exists, then
    // Window deletes the host as its child.
    QWidget Window;
    Probe Control{nullptr};
    TQtControlHost* Host = nullptr;
};

// The parts of a widget that its paint events asked for.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRect> Parts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Parts.push_back(static_cast<QPaintEvent*>(event)->rect());
        // False lets the event go on to the widget, which still paints.
        return false;
    }
};

}  // namespace

TEST_F(QtHostTest, StandsAtTheControlsPlaceAndFollowsIt)
{
    EXPECT_EQ(Host->geometry(), QRect(10, 20, 100, 50));
    Control.SetBounds(5, 6, 40, 30);
    EXPECT_EQ(Host->geometry(), QRect(5, 6, 40, 30));
    // Surface sizes equal the logical ones here because the test expects a device pixel ratio of
    // 1.
    EXPECT_EQ(Host->Surface().Width(), 40);
    EXPECT_EQ(Host->Surface().Height(), 30);
    Control.SetVisible(false);
    EXPECT_FALSE(Host->isVisible());
}

TEST_F(QtHostTest, ALeftPressCapturesUntilItsRelease)
{
    Send(QEvent::MouseButtonPress, 5, 5, Qt::LeftButton, Qt::LeftButton);
    // This point and the release are outside the 100 x 50 control and arrive through the capture.
    // The last move, at x = 150, comes after the release and is dropped.
    Send(QEvent::MouseMove, -30, 200, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 150, -4, Qt::LeftButton, Qt::NoButton);
    Send(QEvent::MouseMove, 150, 5, Qt::NoButton, Qt::NoButton);
    std::vector<Delivered> expected
        = {{'d', mbLeft, ssLeft, 5, 5}, {'m', mbLeft, ssLeft, -30, 200}, {'u', mbLeft, 0, 150, -4}};
    EXPECT_EQ(Control.Events, expected);
    EXPECT_FALSE(Host->Captured());
}

TEST_F(QtHostTest, OtherButtonsReachTheControlOnlyOverIt)
{
    // Qt grabs the mouse for the right button too; the host does not.
    Send(QEvent::MouseButtonPress, 5, 5, Qt::RightButton, Qt::RightButton);
    Send(QEvent::MouseMove, 120, 5, Qt::NoButton, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, 120, 5, Qt::RightButton, Qt::NoButton);
    // Row 49 is the last one inside and row 50 the first outside, so this press arrives and its
    // release does not.
    Send(QEvent::MouseButtonPress, 50, 49, Qt::MiddleButton, Qt::MiddleButton);
    Send(QEvent::MouseButtonRelease, 50, 50, Qt::MiddleButton, Qt::NoButton);
    std::vector<Delivered> expected = {{'d', mbRight, ssRight, 5, 5}, {'d', mbMiddle, ssMiddle, 50, 49}};
    EXPECT_EQ(Control.Events, expected);
}

TEST_F(QtHostTest, TranslatesKeysDoubleClicksAndMovesWithoutButtons)
{
    Send(QEvent::MouseMove, 7, 8, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    // A double click arrives as an ordinary press with ssDouble added to its shift state.
    Send(QEvent::MouseButtonDblClick, 9, 9, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    Send(QEvent::MouseButtonRelease, 9, 9, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    std::vector<Delivered> expected = {{'m', mbLeft, ssShift, 7, 8},
                                       {'d', mbLeft, TShiftState(ssCtrl | ssAlt | ssLeft | ssDouble), 9, 9},
                                       {'u', mbLeft, ssCtrl, 9, 9}};
    EXPECT_EQ(Control.Events, expected);
}

TEST_F(QtHostTest, ADisabledControlReceivesNothing)
{
    Control.SetEnabled(false);
    Send(QEvent::MouseButtonPress, 5, 5, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 5, 5, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(Control.Events.empty());
}

TEST_F(QtHostTest, InvalidatesBecomeOnePaintAndRepaintPaintsAtOnce)
{
    EXPECT_EQ(Control.Painted, 1);
    // The mask drops the alpha byte, which ColorToPixel does not set.
    EXPECT_EQ(Host->Image().pixel(3, 3) & 0xFFFFFF, ColorToPixel(clRed));
    Control.Invalidate();
    Control.Invalidate();
    EXPECT_EQ(Control.Painted, 1);
    Application->ProcessMessages();
    EXPECT_EQ(Control.Painted, 2);
    // Counts the calls, not the paints they led to.
    EXPECT_EQ(Host->Invalidates(), 2);
    // Uncovering the widget only shows the surface again.
    Host->update();
    Application->ProcessMessages();
    EXPECT_EQ(Control.Painted, 2);
    // No messages are processed before the next check, so the paint has to happen inside the call.
    Control.Repaint();
    EXPECT_EQ(Control.Painted, 3);
    EXPECT_EQ(Host->Paints(), 3);
}

// A mouse event shows at once what its handler drew: the boxes it reported, clipped to the
// surface, or all of the surface when it reported none or painted.
TEST_F(QtHostTest, AMouseEventShowsWhatItsHandlerDrew)
{
    struct Case {
        std::optional<TRect> Reports;
        bool Repaints;
        // QRect takes a width and height where TRect takes right and bottom: {-5, 40, 30, 90}
        // clipped to 100 x 50 spans x 0 to 30 and y 40 to 50, hence (0, 40, 30, 10).
        QRect Shown;
    };
    const Case cases[] = {
        {TRect{10, 5, 30, 15}, false, QRect(10, 5, 20, 10)},
        {TRect{-5, 40, 30, 90}, false, QRect(0, 40, 30, 10)},
        {std::nullopt, false, QRect(0, 0, 100, 50)},
        {TRect{10, 5, 30, 15}, true, QRect(0, 0, 100, 50)},
    };
    for (const Case& row : cases) {
        // Flushes pending paints first, so that the recorder sees just those the move causes.
        Application->ProcessMessages();
        PaintRecorder recorder(*Host);
        Control.MoveDraws = TRect{10, 5, 30, 15};
        Control.MoveReports = row.Reports;
        Control.MoveRepaints = row.Repaints;
        Send(QEvent::MouseMove, 20, 10, Qt::NoButton, Qt::NoButton);
        // Checked without processing messages: the single paint must come during Send.
        EXPECT_EQ(recorder.Parts, std::vector<QRect>{row.Shown});
        EXPECT_EQ(Host->Surface().Pixel(15, 10), ColorToPixel(row.Repaints ? clRed : clBlue));
    }

    // A move that does not reach the control shows nothing again.
    Application->ProcessMessages();
    PaintRecorder recorder(*Host);
    // The settings of the last row still hold, so a move that got through would draw and repaint.
    Send(QEvent::MouseMove, 150, 10, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(recorder.Parts.empty());
}

TEST_F(QtHostTest, AnExceptionStopsAtTheBoundaryOnce)
{
    Control.FailPaint = true;
    Control.Invalidate();
    for (int round = 0; round < 3; ++round) {
        // Asks the widget to show itself again without invalidating the control. The total stays
        // at 2, the fixture's paint and the failed one, so a failed paint is not retried.
        Host->update();
        Application->ProcessMessages();
    }
    EXPECT_EQ(Errors, std::vector<std::string>{"paint failed"});
    EXPECT_EQ(Control.Painted, 2);
}

TEST_F(QtHostTest, ShowsTheHintAsATooltipWhileShowHintHolds)
{
    Control.SetHint("Drag across the days");
    auto askForTooltip = [&] {
        QPoint position(5, 5);
        QHelpEvent help(QEvent::ToolTip, position, Host->mapToGlobal(position));
        QCoreApplication::sendEvent(Host, &help);
    };
    askForTooltip();
    EXPECT_FALSE(QToolTip::isVisible());
    Control.SetShowHint(true);
    askForTooltip();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Drag across the days");
    // Hiding a tooltip takes Qt a moment.
    Control.SetShowHint(false);
    // Asking again with ShowHint off is what takes the visible tooltip down.
    askForTooltip();
    QDeadlineTimer deadline(5000);
    while (QToolTip::isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(QToolTip::isVisible());
}

// Uses the plain application fixture because each block needs to control the lifetimes itself.
TEST_F(ApplicationTest, EitherTheHostOrTheControlMayGoFirst)
{
    {
        QWidget window;
        Probe control(nullptr);
        auto* host = new TQtControlHost(control, &window);
        // Deleting a child widget also removes it from its parent, so window does not delete it
        // again.
        delete host;
        EXPECT_EQ(control.Host(), nullptr);
        EXPECT_EQ(control.Canvas()->Surface(), nullptr);
    }
    {
        QWidget window;
        auto* control = new Probe(nullptr);
        new TQtControlHost(*control, &window);
        // The host outlives its control here, and showing the window makes it handle events
        // without one. Window deletes it at the end of the block.
        delete control;
        window.show();
        Application->ProcessMessages();
    }
}
