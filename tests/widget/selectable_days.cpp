// SPDX-License-Identifier: MIT
// Days that cannot be selected (set one by one or by a predicate) and the lengths a
// gesture's range is held to: what drags, keys and code take, how such days are drawn and
// heard, and the signals of each change.
#include <QAccessible>
#include <QSignalSpy>
#include <stdexcept>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

bool IsWeekday(QDate date) { return date.dayOfWeek() <= 5; }

class SelectableDays : public StripTest {
protected:
    QList<DateRange> Ranges(std::initializer_list<std::pair<int, int>> days) const
    {
        QList<DateRange> ranges;
        for (const auto& [first, last] : days)
            ranges.append({July(first), July(last)});
        return ranges;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&Strip, key, modifiers); }
    // Day's slot as the strip shows it.
    QImage Slot(int day)
    {
        const auto columns = Columns(July(day));
        return Strip.grab().toImage().copy(columns->first, 0, columns->second - columns->first + 1, Strip.height());
    }
    // Day's slot in a strip like the fixture's whose bounds leave day out.
    QImage SlotOutsideTheBounds(int day) const
    {
        DateStrip other;
        other.setDateRange(July(day + 1), QDate(2026, 12, 31));
        other.setCurrentPage(2026, 7);
        other.resize(Strip.size());
        other.show();
        const auto columns = DayColumns(other, July(day));
        return other.grab().toImage().copy(columns->first, 0, columns->second - columns->first + 1, other.height());
    }
};

// July 2026: the 4th and 5th, 11th and 12th, 18th and 19th are weekend days.
TEST_F(SelectableDays, ADragAcrossThemSelectsTheRunsOnEitherSide)
{
    Strip.setSelectablePredicate(IsWeekday);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    DragDays(2, 14);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{2, 3}, {6, 10}, {13, 14}}));
    EXPECT_EQ(Strip.selectedDayCount(), 9);
    // On such days alone, a drag or a click takes nothing and keeps the selection.
    DragDays(11, 12);
    Click(DayPoint(18));
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{2, 3}, {6, 10}, {13, 14}}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(Strip.isDateSelectable(July(11)));
    EXPECT_TRUE(Strip.isDateSelectable(July(13)));
    EXPECT_FALSE(Strip.isDateSelectable(QDate(2027, 1, 4)));  // outside the bounds
    EXPECT_FALSE(Strip.isDateSelectable(QDate()));

    Strip.setSelectablePredicate({});
    EXPECT_TRUE(Strip.isDateSelectable(July(11)));
    DragDays(2, 14);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{2, 14}}));
}

TEST_F(SelectableDays, ASelectedDayThatBecomesOneLeavesTheSelectionWithOneSignal)
{
    Strip.setSelectedRanges(Ranges({{1, 14}}));
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Strip.setDateSelectable(July(8), false);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{1, 7}, {9, 14}}));
    EXPECT_EQ(changed.count(), 1);
    Strip.setDateSelectable(July(20), false);
    Strip.setDateSelectable(QDate(), false);
    EXPECT_EQ(changed.count(), 1);
    Strip.setSelectablePredicate(IsWeekday);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{1, 3}, {6, 7}, {9, 10}, {13, 14}}));
    EXPECT_EQ(changed.count(), 2);
    // Code does not select them either.
    Strip.setSelectedRanges(Ranges({{17, 21}}));
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{17, 17}, {21, 21}}));
    Strip.setDateSelectable(July(8), true);
    Strip.addRange({July(8), July(8)});
    EXPECT_TRUE(Strip.isSelected(July(8)));
}

TEST_F(SelectableDays, APredicateThatThrowsTakesTheDayAsSelectable)
{
    Strip.setSelectablePredicate([](QDate date) -> bool {
        if (date.day() == 9)
            throw std::runtime_error("no answer");
        return date.day() != 10;
    });
    DragDays(8, 11);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{8, 9}, {11, 11}}));
    EXPECT_TRUE(Strip.isDateSelectable(July(9)));
    Strip.grab();
}

TEST_F(SelectableDays, TheFocusRestsOnThemButSpaceDoesNotSelectThem)
{
    Strip.setDateSelectable(July(4), false);
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Key(Qt::Key_Space);
    Key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(changed.count(), 0);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 5}}));
    // A Shift extension across it takes the days on either side.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{3, 3}, {5, 5}}));
}

TEST_F(SelectableDays, AreDrawnAsDisabledAndTheirCacheFollowsThePredicate)
{
    const QImage plain = Slot(8);
    const QImage plainNinth = Slot(9);
    Strip.setDateSelectable(July(8), false);
    EXPECT_NE(Slot(8), plain);
    EXPECT_EQ(Slot(8), SlotOutsideTheBounds(8));  // as a day outside the bounds is drawn
    EXPECT_EQ(Slot(9), plainNinth);
    Strip.setDateSelectable(July(8), true);
    EXPECT_EQ(Slot(8), plain);
    // A predicate set again is asked again.
    const QImage plainTenth = Slot(10);
    bool rejectsTenth = true;
    const auto predicate = [&](QDate date) { return !(rejectsTenth && date.day() == 10); };
    Strip.setSelectablePredicate(predicate);
    EXPECT_EQ(Slot(10), SlotOutsideTheBounds(10));
    rejectsTenth = false;
    EXPECT_EQ(Slot(10), SlotOutsideTheBounds(10));  // kept for the month until set again
    Strip.setSelectablePredicate(predicate);
    EXPECT_EQ(Slot(10), plainTenth);
}

TEST_F(SelectableDays, AreHeardAsUnavailable)
{
    Strip.setSelectablePredicate(IsWeekday);
    Strip.setMaximumDate(July(30));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Strip);
    const auto cell = [&](int day) { return table->tableInterface()->cellAt(day - 1, 0); };
    EXPECT_TRUE(cell(4)->state().disabled);
    EXPECT_FALSE(cell(4)->state().selectable);
    EXPECT_TRUE(cell(4)->state().focusable);
    EXPECT_TRUE(cell(31)->state().disabled);  // outside the bounds
    EXPECT_FALSE(cell(6)->state().disabled);
    EXPECT_TRUE(cell(6)->state().selectable);
    // Their toggle selects nothing.
    cell(4)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());
}

TEST_F(SelectableDays, ADragOrAShiftExtensionStopsAtTheMaximumLengthAndTheBandShowsIt)
{
    QSignalSpy maximum(&Strip, &DateStrip::maximumRangeLengthChanged);
    Strip.setMaximumRangeLength(5);
    Strip.setMaximumRangeLength(5);
    EXPECT_EQ(maximum.count(), 1);
    const QColor red(255, 0, 0);
    Strip.setSelectionColor(red);
    Send(QEvent::MouseButtonPress, DayPoint(10), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, DayPoint(20), Qt::NoButton, Qt::LeftButton);
    const QImage band = Strip.grab().toImage();
    EXPECT_NE(SelectionPixel(band, 14), Strip.backgroundColor().rgb());
    EXPECT_EQ(SelectionPixel(band, 15), Strip.backgroundColor().rgb());
    Send(QEvent::MouseButtonRelease, DayPoint(20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{10, 14}}));

    // A Shift extension stops there too, and Ctrl adds it next to the run: the runs merge.
    Key(Qt::Key_End);
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{10, 14}, {27, 31}}));
    Key(Qt::Key_Home);
    Key(Qt::Key_PageDown, Qt::ShiftModifier);  // a year ahead is past the bound: refused
    Key(Qt::Key_End, Qt::ShiftModifier);
    Key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{1, 5}, {10, 14}, {27, 31}}));
}

TEST_F(SelectableDays, AGestureShorterThanTheMinimumLengthSelectsNothing)
{
    QSignalSpy minimum(&Strip, &DateStrip::minimumRangeLengthChanged);
    QSignalSpy maximum(&Strip, &DateStrip::maximumRangeLengthChanged);
    Strip.setMaximumRangeLength(2);
    Strip.setMinimumRangeLength(3);  // moves the maximum
    EXPECT_EQ(Strip.maximumRangeLength(), 3);
    EXPECT_EQ(minimum.count(), 1);
    EXPECT_EQ(maximum.count(), 2);
    Strip.setMinimumRangeLength(-2);
    EXPECT_EQ(Strip.minimumRangeLength(), 0);
    Strip.setProperty("minimumRangeLength", 3);
    EXPECT_EQ(Strip.minimumRangeLength(), 3);

    Strip.setSelectedRanges(Ranges({{20, 20}}));  // code is not held to the lengths
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    DragDays(5, 6);
    Click(DayPoint(8));
    Key(Qt::Key_Space);
    EXPECT_EQ(changed.count(), 0);
    DragDays(5, 7);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 7}}));
    // A removing click is not held to them.
    Send(QEvent::MouseButtonPress, DayPoint(6), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Send(QEvent::MouseButtonRelease, DayPoint(6), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), Ranges({{5, 5}, {7, 7}}));
}

}  // namespace
