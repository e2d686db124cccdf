// SPDX-License-Identifier: MIT
// The widget through Qt's accessibility interfaces: a table named by the month with the
// arrow buttons and a cell per day, the cells' full names and states, their toggle action,
// the arrows unavailable at a bound, and today in its cell's description.
#include <QAccessible>
#include <QSignalSpy>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

class StripAccess : public StripTest {
protected:
    QAccessibleInterface* Table() const
    {
        return QAccessible::queryAccessibleInterface(const_cast<DateStrip*>(&Strip));
    }
    QAccessibleInterface* Cell(int day) const { return Table()->tableInterface()->cellAt(day - 1, 0); }
    QString Name(QAccessibleInterface* child) const { return child->text(QAccessible::Name); }
};

TEST_F(StripAccess, IsATableNamedByItsCaptionWithTheArrowsAndADayCellForEachDay)
{
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(Name(table), Strip.locale().standaloneMonthName(7) + " 2026");
    EXPECT_TRUE(table->state().multiSelectable);
    EXPECT_TRUE(table->state().focusable);
    ASSERT_EQ(table->childCount(), 2 + 31);
    EXPECT_EQ(Name(table->child(0)), "Previous month");
    EXPECT_EQ(Name(table->child(1)), "Next month");
    // A row a day, so that a screen reader reads one day, not the month, as the focus enters.
    EXPECT_EQ(table->tableInterface()->rowCount(), 31);
    EXPECT_EQ(table->tableInterface()->columnCount(), 1);
    EXPECT_EQ(Cell(3)->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(Cell(3)->tableCellInterface()->columnIndex(), 0);
    EXPECT_EQ(Name(Cell(1)), "Wednesday, July 1, 2026");
    EXPECT_EQ(Name(Cell(31)), "Friday, July 31, 2026");
    EXPECT_TRUE(Cell(1)->state().selectable);
    EXPECT_TRUE(Cell(1)->state().focusable);

    Strip.setCurrentPage(2026, 9);
    EXPECT_EQ(table->tableInterface()->rowCount(), 30);
    EXPECT_EQ(Name(Cell(30)), "Wednesday, September 30, 2026");
    Strip.setSelectionMode(DateStrip::SingleRange);
    EXPECT_FALSE(table->state().multiSelectable);
}

class StripAccessInEitherDirection : public StripAccess, public ::testing::WithParamInterface<Qt::LayoutDirection> { };

// Pointing or touch exploration finds a day or an arrow by its box: the box must be where
// the strip draws it, mirrored in a right-to-left strip.
TEST_P(StripAccessInEitherDirection, EachCellAndArrowLiesWhereItIsDrawn)
{
    Strip.setLayoutDirection(GetParam());
    for (const int day : {1, 10, 31}) {
        const auto columns = Columns(July(day));
        ASSERT_TRUE(columns);
        const QRect rect = Cell(day)->rect();
        EXPECT_EQ(rect.left(), Strip.mapToGlobal(QPoint(columns->first, 0)).x()) << "July " << day;
        EXPECT_EQ(rect.right(), Strip.mapToGlobal(QPoint(columns->second, 0)).x()) << "July " << day;
        EXPECT_EQ(Table()->childAt(rect.center().x(), rect.center().y()), Cell(day)) << "July " << day;
    }
    // A click in the middle of an arrow's box steps the month as the arrow's name says.
    for (const auto& [arrow, month] : {std::pair(0, 6), std::pair(1, 7)}) {
        const QRect rect = Table()->child(arrow)->rect();
        EXPECT_EQ(Table()->childAt(rect.center().x(), rect.center().y()), Table()->child(arrow));
        QTest::mouseClick(&Strip, Qt::LeftButton, {}, Strip.mapFromGlobal(rect.center()));
        EXPECT_EQ(Strip.monthShown(), month) << Name(Table()->child(arrow)).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Widget, StripAccessInEitherDirection, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const auto& info) {
                             return std::string(info.param == Qt::LeftToRight ? "left_to_right" : "right_to_left");
                         });

TEST_F(StripAccess, ACellsToggleSelectsOrUnselectsItsDayAlone)
{
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    ASSERT_NE(Cell(3)->actionInterface(), nullptr);
    ASSERT_EQ(Cell(3)->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    Cell(3)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    Cell(8)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(3), July(3)}, {July(8), July(8)}}));
    EXPECT_TRUE(Cell(3)->state().selected);
    EXPECT_EQ(Table()->tableInterface()->selectedCellCount(), 2);

    // A day in the middle of a run leaves it in two.
    Strip.addRange({July(1), July(5)});
    Cell(3)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(1), July(2)}, {July(4), July(5)}, {July(8), July(8)}}));
    EXPECT_FALSE(Cell(3)->state().selected);
    EXPECT_TRUE(Cell(4)->state().selected);
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(StripAccess, TheArrowsPressAndAreUnavailableAtABound)
{
    QAccessibleInterface* next = Table()->child(1);
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Strip.monthShown(), 8);
    EXPECT_EQ(Name(Table()), Strip.locale().standaloneMonthName(8) + " 2026");

    Strip.setCurrentPage(2026, 12);
    EXPECT_TRUE(next->state().disabled);
    EXPECT_TRUE(next->actionInterface()->actionNames().isEmpty());
    // The action is no longer offered, but a client may still ask for it; the page must stay.
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Strip.monthShown(), 12);
    EXPECT_FALSE(Table()->child(0)->state().disabled);
}

TEST_F(StripAccess, TheFocusedCellIsTheFocusDayWhileTheStripHasTheFocus)
{
    // Moves the focus day to July 2 while the strip lacks the keyboard focus, so no cell may claim
    // it yet.
    QTest::keyClick(&Strip, Qt::Key_Home);
    QTest::keyClick(&Strip, Qt::Key_Right);
    EXPECT_FALSE(Cell(2)->state().focused);
    Strip.activateWindow();
    Strip.setFocus(Qt::TabFocusReason);
    // Activation and focus arrive through the event loop, so they have to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Strip.hasFocus(); }));
    EXPECT_TRUE(Cell(2)->state().focused);
    EXPECT_EQ(Table()->focusChild(), Cell(2));
    QTest::keyClick(&Strip, Qt::Key_Right);
    EXPECT_FALSE(Cell(2)->state().focused);
    EXPECT_TRUE(Cell(3)->state().focused);
}

// A month too short for the focus day shows the focus on its last day; a move across a
// month end has the focus on its new day by the time the month changes.
TEST_F(StripAccess, TheFocusedCellFollowsMonthStepsThatClipTheFocusDay)
{
    Strip.activateWindow();
    Strip.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Strip.hasFocus(); }));
    QTest::keyClick(&Strip, Qt::Key_End);
    Strip.showNextMonth();
    EXPECT_TRUE(Cell(31)->state().focused) << "August 31";
    Strip.showNextMonth();
    EXPECT_TRUE(Cell(30)->state().focused) << "September 30";
    EXPECT_EQ(Table()->focusChild(), Cell(30));

    std::optional<int> focusedWhenShown;
    QObject::connect(&Strip, &DateStrip::currentPageChanged, [&] {
        for (int day = 1; day <= Table()->tableInterface()->rowCount(); ++day)
            if (Cell(day)->state().focused)
                focusedWhenShown = day;
    });
    QTest::keyClick(&Strip, Qt::Key_Right);
    EXPECT_EQ(Strip.monthShown(), 10);
    EXPECT_EQ(focusedWhenShown, 1);
    QTest::keyClick(&Strip, Qt::Key_Space);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{QDate(2026, 10, 1), QDate(2026, 10, 1)}}));
}

TEST_F(StripAccess, ADaysDescriptionSaysWhetherItIsTodayAndWhetherItIsSelected)
{
    Strip.clearMinimumDate();
    Strip.clearMaximumDate();
    const QDate today = QDate::currentDate();
    const QDate other = today.addDays(today.day() == 1 ? 1 : -1);
    Strip.setCurrentPage(today.year(), today.month());
    const auto description = [&](QDate day) { return Cell(day.day())->text(QAccessible::Description); };
    EXPECT_EQ(description(today), "today, not selected");
    EXPECT_EQ(description(other), "not selected");
    Strip.setSelectedRanges({{today, today}});
    EXPECT_EQ(description(today), "today, selected");
    EXPECT_EQ(description(other), "not selected");
    Strip.setSelectedRanges({{other, other}});
    EXPECT_EQ(description(other), "selected");
    // Where no day can be selected, a day does not say that it is not.
    Strip.setSelectionMode(DateStrip::NoSelection);
    EXPECT_EQ(description(today), "today");
    EXPECT_EQ(description(other), "");
}

}  // namespace
