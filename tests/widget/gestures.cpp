// SPDX-License-Identifier: MIT
// Whether a gesture adds, removes or replaces, decided at the press: Ctrl on a selected day
// removes, Ctrl on another day adds, Ctrl only at the release adds; Ctrl+Space toggles the
// focus day; the bounds hold code's ranges, cut the selection when they narrow, and let a
// drag start outside them.
#include <QSignalSpy>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

class Gestures : public StripTest {
protected:
    // A drag from day to toDay with Ctrl held at the press, at the release, or both.
    void CtrlDrag(int day, int toDay, bool atPress, bool atRelease)
    {
        const Qt::KeyboardModifiers press = atPress ? Qt::ControlModifier : Qt::NoModifier;
        Send(QEvent::MouseButtonPress, DayPoint(day), Qt::LeftButton, Qt::LeftButton, press);
        Send(QEvent::MouseMove, DayPoint(toDay), Qt::NoButton, Qt::LeftButton, press);
        Send(QEvent::MouseButtonRelease, DayPoint(toDay), Qt::LeftButton, Qt::NoButton,
             atRelease ? Qt::ControlModifier : Qt::NoModifier);
    }
    QList<DateRange> Ranges(std::initializer_list<std::pair<int, int>> days) const
    {
        QList<DateRange> ranges;
        for (const auto& [first, last] : days)
            ranges.append({July(first), July(last)});
        return ranges;
    }
};

struct GestureCase {
    const char* name;
    int from;
    int to;
    bool ctrlAtPress;
    bool ctrlAtRelease;
    std::initializer_list<std::pair<int, int>> after;  // from 5..15 and 20..22 selected
};

void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

class GestureKinds : public Gestures, public ::testing::WithParamInterface<GestureCase> { };

TEST_P(GestureKinds, AreDecidedAtThePress)
{
    const GestureCase& c = GetParam();
    Strip.setSelectedRanges(Ranges({{5, 15}, {20, 22}}));
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    CtrlDrag(c.from, c.to, c.ctrlAtPress, c.ctrlAtRelease);
    EXPECT_EQ(Strip.selectedRanges(), Ranges(c.after));
    EXPECT_EQ(changed.count(), 1);
}

const GestureCase gestureCases[] = {
    {"ClickWithCtrlOnASelectedDayRemovesIt", 10, 10, true, true, {{5, 9}, {11, 15}, {20, 22}}},
    {"DragWithCtrlFromASelectedDayRemovesTheDraggedDays", 14, 21, true, true, {{5, 13}, {22, 22}}},
    {"CtrlLetGoBeforeTheReleaseStillRemoves", 8, 6, true, false, {{5, 5}, {9, 15}, {20, 22}}},
    {"DragWithCtrlFromAnotherDayAdds", 17, 25, true, false, {{5, 15}, {17, 25}}},
    {"CtrlOnlyAtTheReleaseAddsEvenFromASelectedDay", 12, 18, false, true, {{5, 18}, {20, 22}}},
    {"NoCtrlReplaces", 12, 13, false, false, {{12, 13}}},
};

INSTANTIATE_TEST_SUITE_P(Widget, GestureKinds, ::testing::ValuesIn(gestureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gestures, ARemovingDragShowsItsBandOtherwiseThanAnAddingOne)
{
    Strip.setSelectedRanges(Ranges({{5, 15}}));
    Send(QEvent::MouseButtonPress, DayPoint(8), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Send(QEvent::MouseMove, DayPoint(18), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    const QRgb removing = SelectionPixel(Strip.grab().toImage(), 17);
    Strip.clearSelection();  // a drag from a day no longer selected is drawn as one that adds
    Send(QEvent::MouseButtonRelease, DayPoint(18), Qt::LeftButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, DayPoint(8), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Send(QEvent::MouseMove, DayPoint(18), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    const QRgb adding = SelectionPixel(Strip.grab().toImage(), 17);
    EXPECT_NE(removing, adding);
    EXPECT_NE(removing, Strip.backgroundColor().rgb());
    EXPECT_NE(adding, Strip.backgroundColor().rgb());
}

TEST_F(Gestures, InSingleRangeModeCtrlHasNoEffect)
{
    Strip.setSelectionMode(DateStrip::SingleRange);
    Strip.setSelectedRanges(Ranges({{5, 15}}));
    CtrlDrag(10, 12, true, true);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{10, 12}}));
    Strip.setFocus();
    QTest::keyClick(&Strip, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{10, 10}}));  // the focus stays where the drag started
}

TEST_F(Gestures, CtrlSpaceTogglesTheFocusDayAndTheCountFollows)
{
    Strip.setSelectedRanges(Ranges({{5, 7}}));
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Click(DayPoint(6));  // the focus goes to the 6th, which alone is then selected
    Strip.setSelectedRanges(Ranges({{5, 7}}));
    QTest::keyClick(&Strip, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 5}, {7, 7}}));
    EXPECT_EQ(Strip.selectedDayCount(), 2);
    EXPECT_EQ(Strip.property("selectedDayCount").toInt(), 2);
    QTest::keyClick(&Strip, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 7}}));
    EXPECT_EQ(Strip.selectedDayCount(), 3);
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(Gestures, ADragMayStartOutsideTheBoundsAndTakesTheDaysWithinThem)
{
    Strip.setDateRange(July(5), July(20));
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    DragDays(2, 9);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 9}}));
    DragDays(28, 18);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{18, 20}}));
    // Wholly outside, a drag or a click takes nothing and keeps the selection.
    DragDays(1, 3);
    Click(DayPoint(25));
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{18, 20}}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(Gestures, CodesRangesAreClippedToTheBounds)
{
    Strip.setDateRange(July(5), July(20));
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Strip.setSelectedRanges({{July(1), July(6)}, {QDate(2030, 1, 1), QDate(2030, 1, 5)}, {July(19), July(30)}});
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 6}, {19, 20}}));
    Strip.addRange({QDate(2030, 1, 1), QDate(2030, 1, 5)});
    Strip.addRange({July(1), July(2)});
    EXPECT_EQ(changed.count(), 1);
    Strip.addRange({July(1), July(10)});
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 10}, {19, 20}}));
    EXPECT_FALSE(Strip.isSelected(July(4)));
}

TEST_F(Gestures, NarrowingTheBoundsClipsTheSelectionWithOneSignal)
{
    Strip.setSelectedRanges(Ranges({{1, 10}, {15, 16}, {25, 31}}));
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Strip.setDateRange(July(5), July(27));
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 10}, {15, 16}, {25, 27}}));
    EXPECT_EQ(changed.count(), 1);
    Strip.setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));  // widened: nothing comes back
    Strip.setMinimumDate(July(6));
    EXPECT_EQ(changed.count(), 2);
    Strip.setMaximumDate(July(12));
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{6, 10}}));
    EXPECT_EQ(changed.count(), 3);
    Strip.setMaximumDate(July(14));
    EXPECT_EQ(changed.count(), 3);
}

}  // namespace
