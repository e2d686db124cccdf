// SPDX-License-Identifier: MIT
// Selecting days with the mouse and from code: the ranges made, and selectionChanged,
// clicked and activated each emitted once per change with their arguments.
#include <QSignalSpy>
#include <QWheelEvent>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

// Neither drag holds Ctrl, so the second replaces the first: after 10 to 12 and then 20 to 17, the
// 12th is no longer selected. The second runs backwards, yet its range is reported with the
// earlier day first.
TEST_F(StripTest, ADragSelectsTheWholeDaysItCrossesInEitherDirection)
{
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    DragDays(10, 12);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(10), July(12)}}));
    DragDays(20, 17);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(17), July(20)}}));
    EXPECT_EQ(changed.count(), 2);
    // A gesture that ends on another day than it began on is a drag and does not count as a click.
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(Strip.isSelected(July(18)));
    EXPECT_FALSE(Strip.isSelected(July(12)));
}

TEST_F(StripTest, CtrlAtTheReleaseAddsTheRange)
{
    DragDays(1, 3);
    DragDays(10, 12, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(1), July(3)}, {July(10), July(12)}}));

    // Ctrl held at the press on a day not selected adds, though let go before the release.
    const QPoint from = DayPoint(20);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    // No move event comes between the press on the 20th and this release on the 21st, so the
    // release's own position has to end the range.
    Send(QEvent::MouseButtonRelease, DayPoint(21), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Strip.selectedRanges(),
              QList<DateRange>({{July(1), July(3)}, {July(10), July(12)}, {July(20), July(21)}}));
}

TEST_F(StripTest, APressAndReleaseOnOneDayClicksItAndSelectsIt)
{
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Click(DayPoint(15));
    // An ASSERT, because the next line reads the first recorded signal, which has to exist.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toDate(), July(15));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(15), July(15)}}));
    // The same click again changes nothing.
    Click(DayPoint(15));
    // Each click is reported through clicked, but selectionChanged comes only when the set of days
    // differs: two clicks on the 15th give two of the one and one of the other.
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(StripTest, ADoubleClickActivatesItsDayOnce)
{
    QSignalSpy activated(&Strip, &DateStrip::activated);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    const QPoint point = DayPoint(9);
    Click(point);
    // Qt delivers a double click as press, release, double-click, release, and Click has sent the
    // first two. Ctrl is held for the second half because a Ctrl click on a selected day removes
    // it: were this release taken as such a click, the 9th would be dropped and selectionChanged
    // would count 2.
    Send(QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toDate(), July(9));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(9), July(9)}}));
}

TEST_F(StripTest, OnlyTheLeftButtonSelects)
{
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Send(QEvent::MouseButtonPress, DayPoint(3), button, button);
        // A move event names no button of its own, so the held one is passed in the last argument.
        // With the left button the same three events would select the 3rd to the 6th.
        Send(QEvent::MouseMove, DayPoint(6), Qt::NoButton, button);
        Send(QEvent::MouseButtonRelease, DayPoint(6), button, Qt::NoButton);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(StripTest, ADragPastEitherEndStopsAtTheMonthsAndTheBoundsLastDays)
{
    DragDays(28, 31);
    Drag(DayPoint(28), QPoint(Strip.width() + 50, Strip.height() / 2));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(28), July(31)}}));

    Strip.setMinimumDate(July(5));
    // The end lies 40 pixels left of the strip, but the range stops at the minimum, the 5th, and
    // not at the 1st of the month.
    Drag(DayPoint(8), QPoint(-40, Strip.height() / 2));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(5), July(8)}}));
}

TEST_F(StripTest, TheModeGovernsDragsAndCodeAlike)
{
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy mode(&Strip, &DateStrip::selectionModeChanged);
    // Three separate runs, so that the switch to SingleRange has something to cut. The last of
    // them, the 9th, is the one that stays.
    Strip.setSelectedRanges({{July(1), July(2)}, {July(5), July(6)}, {July(9), July(9)}});

    Strip.setSelectionMode(DateStrip::SingleRange);
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<DateStrip::SelectionMode>(), DateStrip::SingleRange);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(9), July(9)}}));
    // Ctrl would add a second run in the mode that allows several. Here the new range takes the
    // place of the old one, as it does for addRange below.
    DragDays(12, 14, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(12), July(14)}}));
    Strip.addRange({July(20), July(21)});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(20), July(21)}}));
    // A range with an invalid end is ignored: it neither replaces the one range nor clears it.
    Strip.addRange({QDate(), July(3)});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(20), July(21)}}));

    Strip.setSelectionMode(DateStrip::NoSelection);
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    // Counted after the mode has cleared the selection, so that the click and the addRange that
    // follow are shown to signal no change. The click itself is still reported through clicked.
    const int changes = changed.count();
    Click(DayPoint(4));
    Strip.addRange({July(1), July(1)});
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());
    EXPECT_EQ(changed.count(), changes);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(changes, 5);  // set, cut to one, drag, add, cleared by the mode

    // Setting the mode already in force signals nothing, so the count stays at the two real
    // switches.
    Strip.setSelectionMode(DateStrip::NoSelection);
    EXPECT_EQ(mode.count(), 2);
}

TEST_F(StripTest, CodeChangesSignalOnceAndRepeatsSignalNothing)
{
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    const QList<DateRange> ranges{{July(1), July(3)}, {July(7), July(8)}};
    Strip.setSelectedRanges(ranges);
    Strip.setSelectedRanges(ranges);
    EXPECT_EQ(changed.count(), 1);
    Strip.addRange({July(20), July(22)});
    EXPECT_EQ(changed.count(), 2);
    // Days already selected change nothing, however the range is given.
    Strip.addRange({July(22), July(20)});
    Strip.addRange({July(21), July(21)});
    EXPECT_EQ(Strip.selectedRanges(), ranges + QList<DateRange>({{July(20), July(22)}}));
    EXPECT_EQ(changed.count(), 2);
    Strip.removeRange({July(22), July(20)});  // turned round like a stored range
    EXPECT_EQ(Strip.selectedRanges(), ranges);
    EXPECT_FALSE(Strip.isSelected(July(21)));
    // Neither day is selected, so nothing is signalled. The three changes so far are the first
    // set, the added 20th to 22nd and their removal.
    Strip.removeRange({July(25), July(26)});
    EXPECT_EQ(changed.count(), 3);
    Strip.clearSelection();
    // Clearing an empty selection is no change either, so the two calls add one signal.
    Strip.clearSelection();
    EXPECT_EQ(changed.count(), 4);
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());
}

// The selection is one set of days: ranges that overlap or touch are one run, the runs come
// sorted, and a removal takes its days out of whatever runs hold them.
TEST_F(StripTest, TheSelectionIsASetOfDaysReportedAsItsSortedRuns)
{
    // Given unsorted on purpose. 1 to 4 and 3 to 6 overlap, and the 7th touches the 6th, so these
    // three become 1 to 7. The gap from the 8th to the 19th keeps 20 to 25 apart.
    Strip.setSelectedRanges({{July(20), July(25)}, {July(1), July(4)}, {July(3), July(6)}, {July(7), July(7)}});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(1), July(7)}, {July(20), July(25)}}));
    DragDays(10, 12);
    // Starts the day after the run 10 to 12 ends, which makes 10 to 19. The next drag, 8 to 9,
    // joins it from below and makes 8 to 19.
    DragDays(13, 19, Qt::ControlModifier);
    DragDays(8, 9, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(8), July(19)}}));

    Strip.setSelectedRanges({{July(1), July(10)}, {July(20), July(31)}});
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Strip.removeRange({July(4), July(5)});
    // Reaches across two runs and the gap between them. The first removal split 1 to 10 into 1 to
    // 3 and 6 to 10; this one cuts the latter to 6 to 8 and 20 to 31 to 23 to 31. It is still one
    // change with one signal.
    Strip.removeRange({July(9), July(22)});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(1), July(3)}, {July(6), July(8)}, {July(23), July(31)}}));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(StripTest, TheSelectionBandShowsTheRangesOfTheMonthOnShow)
{
    const QColor red(255, 0, 0);
    Strip.setSelectionColor(red);
    Strip.setSelectedRanges({{July(3), July(4)}});
    // Painted once before the second range is added, so the next image shows whether the band
    // follows a change made after a paint.
    Strip.grab();
    // One range over the month end: July has to show its 30th and 31st, August its 1st and 2nd.
    Strip.addRange({QDate(2026, 7, 30), QDate(2026, 8, 2)});
    QImage image = Strip.grab().toImage();
    // Every day is checked both ways, so a band that spills onto a day outside the ranges fails as
    // well as one that is missing.
    for (int day = 1; day <= 31; ++day) {
        const bool selected = day == 3 || day == 4 || day >= 30;
        EXPECT_EQ(SelectionPixel(image, day) == red.rgb(), selected) << "July " << day;
    }
    Strip.showNextMonth();
    image = Strip.grab().toImage();
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(SelectionPixel(image, day) == red.rgb(), day <= 2) << "August " << day;
}

TEST_F(StripTest, ADragInProgressIsShownAndGoesWithTheRelease)
{
    const QColor red(255, 0, 0);
    Strip.setSelectionColor(red);
    // The press and the move have no release yet, so the image below shows the pending range. It
    // is only compared with the background, as the exact colour of a pending band is not fixed
    // here; the selected band afterwards has to be the plain selection colour.
    Send(QEvent::MouseButtonPress, DayPoint(5), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, DayPoint(7), Qt::NoButton, Qt::LeftButton);
    QImage image = Strip.grab().toImage();
    for (const int day : {5, 6, 7})
        EXPECT_NE(SelectionPixel(image, day), Strip.backgroundColor().rgb()) << day;
    EXPECT_EQ(SelectionPixel(image, 8), Strip.backgroundColor().rgb());
    // Released a day short of where the move went. The range ends at the release, so the 7th loses
    // the band it had during the drag.
    Send(QEvent::MouseButtonRelease, DayPoint(6), Qt::LeftButton, Qt::NoButton);
    image = Strip.grab().toImage();
    EXPECT_EQ(SelectionPixel(image, 5), red.rgb());
    EXPECT_EQ(SelectionPixel(image, 7), Strip.backgroundColor().rgb());
}

TEST_F(StripTest, ADragPastAMaximumInsideTheMonthStopsAtIt)
{
    Strip.setMaximumDate(July(20));
    DragDays(15, 25);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(15), July(20)}}));
    // Here the end is beyond the strip itself and not on a day past the maximum. Both stop at the
    // 20th, although the month goes on to the 31st.
    Drag(DayPoint(18), QPoint(Strip.width() + 50, Strip.height() / 2));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(18), July(20)}}));
}

// The drag is the state's pending range, which the month on show does not end.
TEST_F(StripTest, ADragHeldWhileTheWheelStepsTheMonthRunsAcrossTheMonthEnd)
{
    Send(QEvent::MouseButtonPress, DayPoint(28), Qt::LeftButton, Qt::LeftButton);
    const QPointF middle(Strip.width() / 2, Strip.height() / 2);
    // One notch of the wheel towards the user, which steps to the next month, sent with the left
    // button reported as still held.
    QWheelEvent turn(middle, Strip.mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::LeftButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Strip, &turn);
    // The rest depends on August being shown, since the 3rd is now looked up in that month while
    // the press on 28 July still anchors the range.
    ASSERT_EQ(Strip.monthShown(), 8);
    Send(QEvent::MouseMove, DayPoint(3), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, DayPoint(3), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(28), QDate(2026, 8, 3)}}));
}

// One gesture and the bound that moves while it is still open. An empty optional leaves that bound
// alone, and an empty byDrag means that the drag selects nothing and signals no change.
struct BoundMovedCase {
    const char* name;
    int from;
    int to;
    std::optional<QDate> minimum;
    std::optional<QDate> maximum;
    QList<DateRange> byDrag;
    // The focus day is kept inside the bounds, so what the keys commit always holds it.
    QList<DateRange> byKeys;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const BoundMovedCase& c, std::ostream* out) { *out << c.name; }

// Takes WithParamInterface and not TestWithParam, because StripTest already brings in
// testing::Test and a second copy of that base would be ambiguous.
class BoundMoved : public StripTest, public ::testing::WithParamInterface<BoundMovedCase> {
protected:
    void MoveTheBounds()
    {
        if (GetParam().minimum)
            Strip.setMinimumDate(*GetParam().minimum);
        if (GetParam().maximum)
            Strip.setMaximumDate(*GetParam().maximum);
    }
};

// The bounds as they are at the release decide: a range they cut is clipped, one they
// leave nothing of selects nothing.
TEST_P(BoundMoved, DuringADragTheRangeIsClippedToTheBoundsAtTheRelease)
{
    const BoundMovedCase& c = GetParam();
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    Send(QEvent::MouseButtonPress, DayPoint(c.from), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, DayPoint(c.to), Qt::NoButton, Qt::LeftButton);
    MoveTheBounds();
    Send(QEvent::MouseButtonRelease, DayPoint(c.to), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Strip.selectedRanges(), c.byDrag);
    // A pending range is not a selection, so moving the bounds signals no selection change by
    // itself. The one signal comes from the release, if any days are left.
    EXPECT_EQ(changed.count(), c.byDrag.isEmpty() ? 0 : 1);
    EXPECT_EQ(clicked.count(), 0);
}

// The same for a range that Shift extends from the keyboard, committed by Return.
TEST_P(BoundMoved, DuringAShiftExtensionTheRangeIsClippedToTheBoundsAtTheCommit)
{
    const BoundMovedCase& c = GetParam();
    QTest::keyClick(&Strip, Qt::Key_Home);
    // Home puts the focus on the 1st, so from - 1 steps reach the first day of the range: 19
    // presses for the 20th.
    for (int day = 1; day < c.from; ++day)
        QTest::keyClick(&Strip, Qt::Key_Right);
    // Shift keeps the starting day as the anchor while the focus walks to the other end, in either
    // direction: from 20 to 12 it is eight presses of Left.
    for (int day = c.from; day != c.to; day += c.to > c.from ? 1 : -1)
        QTest::keyClick(&Strip, c.to > c.from ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
    MoveTheBounds();
    QTest::keyClick(&Strip, Qt::Key_Return);
    EXPECT_EQ(Strip.selectedRanges(), c.byKeys);
}

// In the first two cases the bound cuts off the day the gesture began on: 3 to 12 with a minimum
// of the 10th leaves 10 to 12, and 20 to 12 with a maximum of the 15th leaves 12 to 15. In the
// last, nothing of 3 to 5 is left for the drag, but the keyboard's focus has been moved up to the
// 10th, so Return selects that day.
const BoundMovedCase boundMovedCases[] = {
    {"MinimumAfterThePress",
     3,
     12,
     QDate(2026, 7, 10),
     std::nullopt,
     {{QDate(2026, 7, 10), QDate(2026, 7, 12)}},
     {{QDate(2026, 7, 10), QDate(2026, 7, 12)}}},
    {"MaximumBeforeThePress",
     20,
     12,
     std::nullopt,
     QDate(2026, 7, 15),
     {{QDate(2026, 7, 12), QDate(2026, 7, 15)}},
     {{QDate(2026, 7, 12), QDate(2026, 7, 15)}}},
    {"MinimumPastTheWholeRange",
     3,
     5,
     QDate(2026, 7, 10),
     std::nullopt,
     {},
     {{QDate(2026, 7, 10), QDate(2026, 7, 10)}}},
};

// The case names become part of the test names, so they have to be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, BoundMoved, ::testing::ValuesIn(boundMovedCases),
                         [](const auto& info) { return std::string(info.param.name); });
