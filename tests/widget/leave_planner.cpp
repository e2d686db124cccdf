// SPDX-License-Identifier: MIT
// The leave planner example through the events its users send: a row's strip edited in
// place in the table, the detail strip dragged across weekends and holidays, and the leave
// kept between runs.
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <calstrip/DateStripDelegate.h>

#include "PlannerWindow.h"
#include "StripFixture.h"

namespace {

// The tests work a shown planner window for three people in 2026 and read the outcome from the
// table's model, the detail strip and the summary lines. Dates become points through the strip's
// own day columns, and drags are sent as mouse events at those points, so the dates dragged over
// must be on the strip's page. The row constant follows the order of the names given to the
// window.
constexpr int Ben = 1;
constexpr int LeaveColumn = 1;

QDate Day(int month, int day) { return QDate(2026, month, day); }

QPoint Middle(const calstrip::DateStrip& strip, QDate date)
{
    const auto columns = DayColumns(strip, date);
    EXPECT_TRUE(columns) << "no slot for " << date.toString(Qt::ISODate).toStdString();
    // A date without a slot records a failure and falls back to x 0, so the test goes on without
    // reading an empty result.
    return QPoint(columns ? (columns->first + columns->second) / 2 : 0, strip.height() / 2);
}

void DragAcross(calstrip::DateStrip& strip, QDate from, QDate to)
{
    const QPoint start = Middle(strip, from);
    const QPoint end = Middle(strip, to);
    SendMouse(strip, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A move carries no button of its own, only the one held, and the release reports none held
    // any more, as Qt delivers a real drag.
    SendMouse(strip, QEvent::MouseMove, (start + end) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(strip, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    SendMouse(strip, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

class LeavePlannerTest : public ::testing::Test {
protected:
    LeavePlannerTest()
    {
        Window.resize(1620, 660);
        Window.show();
        Window.activateWindow();
        // Mouse and key events are sent only once the window is active, since the in-place editor
        // depends on focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Window.detailStrip().setCurrentPage(2026, 7);
    }

    QList<calstrip::DateRange> LeaveOf(int row)
    {
        const QAbstractItemModel& model = *Window.table().model();
        return model.index(row, LeaveColumn).data(Qt::EditRole).value<QList<calstrip::DateRange>>();
    }
    const calstrip::DateStripDelegate& Delegate()
    {
        return *qobject_cast<calstrip::DateStripDelegate*>(Window.table().itemDelegateForColumn(LeaveColumn));
    }

    PlannerWindow Window{2026, {QStringLiteral("Ana"), QStringLiteral("Ben"), QStringLiteral("Chloé")}};
};

TEST_F(LeavePlannerTest, RowsStripEditedInPlaceKeepsWorkingDaysAndShowsInTheDetailStrip)
{
    QTableView& table = Window.table();
    const QRect cell = table.visualRect(table.model()->index(Ben, LeaveColumn));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    // While open, the editor is a child of the table's viewport; the wait below uses the same
    // search to see it closed.
    auto* editor = table.viewport()->findChild<calstrip::DateStrip*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->monthShown(), 7);

    DragAcross(*editor, Day(7, 6), Day(7, 12));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits a Return once the editor has had the key, and then closes it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !table.viewport()->findChild<calstrip::DateStrip*>(); }));

    // 6 July 2026 is a Monday, so the drag to Sunday the 12th leaves Monday to Friday, five
    // working days.
    const QList<calstrip::DateRange> weekdays = {{Day(7, 6), Day(7, 10)}};
    EXPECT_EQ(LeaveOf(Ben), weekdays);
    EXPECT_EQ(Window.detailStrip().selectedRanges(), weekdays);
    EXPECT_EQ(table.model()->index(Ben, 2).data().toInt(), 5);
}

TEST_F(LeavePlannerTest, DetailStripLeavesWeekendsAndHolidaysOutAndTheTableFollowsItsMonths)
{
    Window.choosePerson(Ben);
    calstrip::DateStrip& detail = Window.detailStrip();
    detail.setCurrentPage(2026, 12);
    // December is asked for, but with three months on show the page starts at October, and the
    // table's delegate follows it.
    EXPECT_EQ(detail.monthShown(), 10) << "three months end at the year's end";
    EXPECT_EQ(Delegate().monthShown(), 10);

    DragAcross(detail, Day(12, 21), Day(12, 31));

    // The 25th is a holiday and the 26th and 27th are a weekend, which splits the drag into two
    // ranges of four days each, 8 in the table.
    const QList<calstrip::DateRange> leave = {{Day(12, 21), Day(12, 24)}, {Day(12, 28), Day(12, 31)}};
    EXPECT_EQ(LeaveOf(Ben), leave);
    EXPECT_TRUE(LeaveOf(0).isEmpty());
    EXPECT_EQ(Window.table().model()->index(Ben, 2).data().toInt(), 8);
}

TEST_F(LeavePlannerTest, LeaveIsKeptBetweenRunsUnderItsYear)
{
    // Declared before the settings, so it is destroyed after them and the folder still exists when
    // they write their file.
    const QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("planner.ini")), QSettings::IniFormat);
    Window.choosePerson(Ben);
    Window.detailStrip().addRange({Day(8, 3), Day(8, 7)});
    Window.save(settings);

    PlannerWindow nextYear(2027, {QStringLiteral("Ben")});
    nextYear.load(settings);
    // Saving the empty year 2027 into the same settings must not wipe the leave stored for 2026,
    // which is loaded afterwards.
    nextYear.save(settings);
    EXPECT_EQ(nextYear.summaryLines(), QStringList{QStringLiteral("Ben: - (working days: 0)")});

    PlannerWindow sameYear(2026, {QStringLiteral("Ana"), QStringLiteral("Ben"), QStringLiteral("Chloé")});
    sameYear.load(settings);
    EXPECT_EQ(sameYear.summaryLines(), Window.summaryLines());
    // The literal line guards against two windows that agree only because both are empty.
    EXPECT_EQ(sameYear.summaryLines().at(Ben), QStringLiteral("Ben: 2026-08-03/2026-08-07 (working days: 5)"));
}

}  // namespace
