// SPDX-License-Identifier: MIT
// Ranges across months with the mouse: a drag held past the last or first day, or over an
// arrow, steps the month after half a second and then every half second within the bounds,
// the range growing with it, and stops stepping when the drag ends in any way; a click with
// Shift makes the range from the anchor to its day in any month.
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <functional>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

// The strip sits above a second focusable widget in a shown, active window, so a test can take the
// focus away in the middle of a drag. The helpers are public, and DayPoint is made public again
// below, because the lambdas in endings call them from outside the class.
class HeldDrag : public StripInWindowTest<QWidget> {
public:
    HeldDrag() { Layout->addWidget(&Other); }
    // ShowWithFocus asserts that the strip got the focus; if it did not, the fatal failure in
    // SetUp keeps the test body from running.
    void SetUp() override { ShowWithFocus(); }
    using StripTest::DayPoint;

    // A point outside the strip still reaches it, since Send delivers the event straight to the
    // widget. Left and right are fixed here, so in a right-to-left strip this point lies before
    // the first day and BeforeTheStart past the last.
    QPoint PastTheEnd() const { return QPoint(Strip.width() + 30, Strip.height() / 2); }
    QPoint BeforeTheStart() const { return QPoint(-30, Strip.height() / 2); }
    QPoint NextArrow() const { return QPoint(Strip.width() - 12, 10); }
    void Press(QPoint point) { Send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton); }
    void Move(QPoint point) { Send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint point) { Send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton); }
    // Returns as soon as the month is shown, well before the next step half a second later, so a
    // test can act between two steps. The 3000 ms are only the limit for a slow machine.
    bool StepsTo(int month)
    {
        return QTest::qWaitFor([&] { return Strip.monthShown() == month; }, 3000);
    }

    // Connected after the base constructor has set July 2026, so that page change is not counted.
    QSignalSpy Pages{&Strip, &DateStrip::currentPageChanged};
    // Destroyed before the base's Host, so it leaves its parent window before that window deletes
    // its children.
    QLineEdit Other;
};

TEST_F(HeldDrag, PastTheLastDayStepsAfterAPauseAndTheRangeGrowsWithIt)
{
    Press(DayPoint(27));
    Move(PastTheEnd());
    QTest::qWait(200);
    EXPECT_EQ(Pages.count(), 0) << "stepped before the pause";
    ASSERT_TRUE(StepsTo(8));
    ASSERT_TRUE(StepsTo(9)) << "no second step";
    Release(PastTheEnd());
    // The pointer is still past the end at the release, so the range reaches the last day of the
    // month then shown, September 30.
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(27), QDate(2026, 9, 30)}}));
    // Longer than the half second between steps, so a timer left running would show October.
    QTest::qWait(600);
    EXPECT_EQ(Strip.monthShown(), 9) << "stepped after the release";
}

TEST_F(HeldDrag, OverTheArrowStepsAndTheDragGoesOnInTheNewMonth)
{
    Press(DayPoint(27));
    Move(NextArrow());
    ASSERT_TRUE(StepsTo(8));
    // DayPoint looks the day up in the month shown, so it must be called after the step: here it
    // gives August 3, not July 3.
    Move(DayPoint(3));
    QTest::qWait(600);
    Release(DayPoint(3));
    EXPECT_EQ(Strip.monthShown(), 8) << "stepped while the pointer was on the days";
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(27), QDate(2026, 8, 3)}}));
}

TEST_F(HeldDrag, BeforeTheFirstDayStepsBackAndStopsAtTheBound)
{
    Strip.setMinimumDate(QDate(2026, 6, 10));
    Press(DayPoint(5));
    Move(BeforeTheStart());
    ASSERT_TRUE(StepsTo(6));
    QTest::qWait(600);
    Release(BeforeTheStart());
    // One page change, July to June: the 600 ms past the first day brought no step to May. The
    // range stops at the minimum, June 10, not at June 1.
    EXPECT_EQ(Pages.count(), 1);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{QDate(2026, 6, 10), July(5)}}));
}

TEST_F(HeldDrag, MirroredThePastTheLastDayIsOnTheLeft)
{
    Strip.setLayoutDirection(Qt::RightToLeft);
    Press(DayPoint(27));
    Move(BeforeTheStart());
    ASSERT_TRUE(StepsTo(8));
    Release(BeforeTheStart());
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(27), QDate(2026, 8, 31)}}));
}

// One way to stop the stepping. The name becomes part of the test's name, so it must hold only
// characters that are valid there, and be unique in the list.
struct Ending {
    const char* name;
    std::function<void(HeldDrag&, DateStrip&)> end;  // with the drag held past the last day
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class EndedDrag : public HeldDrag, public ::testing::WithParamInterface<Ending> { };

TEST_P(EndedDrag, StepsNoMore)
{
    Press(DayPoint(27));
    Move(PastTheEnd());
    GetParam().end(*this, Strip);
    // The ending comes at once after the move, before the first step is due; 700 ms then outlast
    // that half second. The count also catches a step forward that was followed by one back.
    QTest::qWait(700);
    EXPECT_EQ(Strip.monthShown(), 7);
    EXPECT_EQ(Pages.count(), 0);
}

const Ending endings[] = {
    {"Release", [](HeldDrag& t, DateStrip&) { t.Release(t.PastTheEnd()); }},
    {"Escape", [](HeldDrag&, DateStrip& s) { QTest::keyClick(&s, Qt::Key_Escape); }},
    {"RightPress",
     [](HeldDrag&, DateStrip& s) {
         // The left button stays in the buttons held, as it is when a second button goes down
         // during a drag.
         SendMouse(s, QEvent::MouseButtonPress, QPoint(s.width(), 20), Qt::RightButton,
                   Qt::LeftButton | Qt::RightButton);
     }},
    {"FocusOut", [](HeldDrag& t, DateStrip&) { t.Other.setFocus(); }},
    {"Hide", [](HeldDrag&, DateStrip& s) { s.hide(); }},
    {"ModalWindow",
     [](HeldDrag&, DateStrip&) {
         // The dialog is gone again before the wait starts, so its brief showing alone has to stop
         // the stepping.
         QDialog modal;
         modal.setWindowModality(Qt::ApplicationModal);
         modal.show();
         modal.hide();
     }},
    {"PointerBackOnTheDays", [](HeldDrag& t, DateStrip&) { t.Move(t.DayPoint(20)); }},
};

INSTANTIATE_TEST_SUITE_P(Widget, EndedDrag, ::testing::ValuesIn(endings),
                         [](const auto& info) { return std::string(info.param.name); });

class ShiftClick : public StripTest {
protected:
    // Press and release take their modifiers separately, because Ctrl at the release decides
    // whether the range is added or replaces the selection.
    void ShiftClickOn(int day, Qt::KeyboardModifiers atRelease = Qt::ShiftModifier)
    {
        Send(QEvent::MouseButtonPress, DayPoint(day), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        Send(QEvent::MouseButtonRelease, DayPoint(day), Qt::LeftButton, Qt::NoButton, atRelease);
    }
};

TEST_F(ShiftClick, ExtendsFromTheFirstDayOfTheLastGestureToItsDayInAnyMonth)
{
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    ShiftClickOn(12);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(12), July(12)}})) << "no anchor yet: the day alone";
    // Dragged backwards on purpose: the anchor is 14, where the gesture began, not 10, the earlier
    // day.
    DragDays(14, 10);
    Strip.showNextMonth();
    ShiftClickOn(5);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(14), QDate(2026, 8, 5)}}));
    // Three changes: the 12th alone, the drag, and the range into August. The drag is not a click,
    // so clicked counts two.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(Strip.focusDate(), QDate(2026, 8, 5));

    // From the same anchor again, shorter; with Ctrl at the release it adds.
    Strip.showPreviousMonth();
    // A Shift click leaves the anchor where it was: still July 14, so the range is 14 to 20 and
    // not 20 to August 5.
    ShiftClickOn(20);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(14), July(20)}}));
    // A plain click replaces the selection and sets the anchor to 2; the drag with Ctrl then adds
    // 25 to 26 and moves the anchor to 25, from which the last click reaches 28.
    Click(DayPoint(2));
    ShiftClickOn(4, Qt::ShiftModifier | Qt::ControlModifier);
    DragDays(25, 26, Qt::ControlModifier);
    ShiftClickOn(28, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(2), July(4)}, {July(25), July(28)}}));
}

TEST_F(ShiftClick, StartsFromTheStartOfARangePendingFromTheKeys)
{
    Strip.setFocusDate(July(20));
    // Leaves a range from 20 to 21 pending; the click must continue from its start, 20, and not
    // from the focus day, 21.
    QTest::keyClick(&Strip, Qt::Key_Right, Qt::ShiftModifier);
    Strip.showNextMonth();
    ShiftClickOn(2);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(20), QDate(2026, 8, 2)}}));
}

}  // namespace
