// SPDX-License-Identifier: MIT
// Selecting whole weeks: a click, a drag and Space take the weeks that hold their days, from
// the first day of the week, which follows the locale until it is set.
#include <QSignalSpy>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

// Drives one strip with mouse and keys and compares the selected ranges, as whole dates, with
// weeks worked out by hand. The constructor sets the locale and the unit before a test body runs,
// so spies made in a test don't count those two changes. Within a test the steps build on each
// other: a click starts from the selection and first day that the lines before it left.
class WeekSelection : public StripTest {
protected:
    WeekSelection()
    {
        Strip.setLocale(QLocale(QLocale::German, QLocale::Germany));  // weeks from Monday
        Strip.setSelectionUnit(DateStrip::Weeks);
    }
};

// July 2026 begins on a Wednesday.
TEST_F(WeekSelection, AClickOrADragSelectsWholeWeeksFromTheFirstDayOfTheWeek)
{
    EXPECT_EQ(Strip.firstDayOfWeek(), Qt::Monday);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Click(DayPoint(8));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(6), July(12)}}));
    DragDays(22, 14);
    // Dragged backwards, from the 22nd to the 14th: the weeks of 13 to 19 and 20 to 26 July come
    // out as one range, and the clicked week is gone.
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(13), July(26)}}));
    // The week of the 1st begins in June.
    DragDays(2, 2, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{QDate(2026, 6, 29), July(5)}, {July(13), July(26)}}));
    // One signal for each of the click and the two drags.
    EXPECT_EQ(changed.count(), 3);
    // Space takes the focus day's week.
    QTest::keyClick(&Strip, Qt::Key_End);
    QTest::keyClick(&Strip, Qt::Key_Space);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(27), QDate(2026, 8, 2)}}));

    Strip.setSelectionUnit(DateStrip::Days);
    Click(DayPoint(8));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(8), July(8)}}));
}

TEST_F(WeekSelection, TheBandShowsTheWeeksWhileDragging)
{
    const QColor red(255, 0, 0);
    Strip.setSelectionColor(red);
    Send(QEvent::MouseButtonPress, DayPoint(15), Qt::LeftButton, Qt::LeftButton);
    const QImage image = Strip.grab().toImage();
    // The 12th and the 20th are the neighbours just outside the week, so a band one day too wide
    // fails as well.
    for (int day = 12; day <= 20; ++day)
        EXPECT_EQ(SelectionPixel(image, day) != Strip.backgroundColor().rgb(), day >= 13 && day <= 19) << day;
    Send(QEvent::MouseButtonRelease, DayPoint(15), Qt::LeftButton, Qt::NoButton);
}

TEST_F(WeekSelection, TheFirstDayFollowsTheLocaleUntilItIsSet)
{
    QSignalSpy first(&Strip, &DateStrip::firstDayOfWeekChanged);
    QSignalSpy unit(&Strip, &DateStrip::selectionUnitChanged);
    Strip.setSelectionUnit(DateStrip::Weeks);
    // No unit has the value 7; neither this call nor the repeated Weeks may signal.
    Strip.setSelectionUnit(static_cast<DateStrip::SelectionUnit>(7));
    EXPECT_EQ(unit.count(), 0);
    Strip.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Strip.firstDayOfWeek(), Qt::Sunday);
    // An assertion that ends the test, since the next line reads the first signal.
    ASSERT_EQ(first.count(), 1);
    EXPECT_EQ(first.at(0).at(0).value<Qt::DayOfWeek>(), Qt::Sunday);
    Click(DayPoint(8));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(5), July(11)}}));

    Strip.setFirstDayOfWeek(Qt::Wednesday);
    Strip.setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(0));
    Strip.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Strip.firstDayOfWeek(), Qt::Wednesday);
    Click(DayPoint(8));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(8), July(14)}}));
    Strip.resetFirstDayOfWeek();
    EXPECT_EQ(Strip.firstDayOfWeek(), Qt::Monday);
    // Sunday, Wednesday and Monday again: the day 0 and the locale change under a set day
    // signalled nothing.
    EXPECT_EQ(first.count(), 3);
}

}  // namespace
