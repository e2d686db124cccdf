// SPDX-License-Identifier: MIT
// The demonstration form's strip through Qt's accessibility interfaces, as a bridge to a
// screen reader sees it: a table of day cells and two arrow buttons, its cells made anew for
// another month, the selected days after each drag, and an arrow press that fails. Qt's
// offscreen platform has no bridge and delivers no events: the screen reader test in a
// real session hears those.

#include <QAccessible>

#include "access/classic/ClassicAccessibility.h"
#include "tests/demo/DemoFixture.h"

namespace {

class StripAccessible : public DemoFormTest {
protected:
    StripAccessible()
        : DemoFormTest(calstrip::access::InstallClassicAccessibility)
        , Strip(QAccessible::queryAccessibleInterface(&StripHost()))
    {
    }

    QString Name(int child) const { return Strip->child(child)->text(QAccessible::Name); }
    std::vector<std::string> SelectedNames() const
    {
        std::vector<std::string> names;
        for (QAccessibleInterface* cell : Strip->tableInterface()->selectedCells())
            names.push_back(cell->text(QAccessible::Name).toStdString());
        return names;
    }

    QAccessibleInterface* Strip = nullptr;
};

TEST_F(StripAccessible, IsATableNamedByTheMonthWithTheArrowsAndADayCellForEachDay)
{
    ASSERT_NE(Strip, nullptr);
    EXPECT_EQ(Strip->role(), QAccessible::Table);
    EXPECT_EQ(Strip->text(QAccessible::Name), "July 1996");
    EXPECT_TRUE(Strip->state().multiSelectable);
    ASSERT_EQ(Strip->childCount(), 33);

    for (int arrow : {0, 1}) {
        EXPECT_EQ(Strip->child(arrow)->role(), QAccessible::Button);
        ASSERT_NE(Strip->child(arrow)->actionInterface(), nullptr);
        EXPECT_EQ(Strip->child(arrow)->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_FALSE(Strip->child(arrow)->state().disabled);
    }
    EXPECT_EQ(Name(0), "Previous month");
    EXPECT_EQ(Name(1), "Next month");

    QAccessibleInterface* third = Strip->child(4);
    EXPECT_EQ(third->role(), QAccessible::Cell);
    EXPECT_EQ(third->text(QAccessible::Name), "Wednesday, July 3, 1996");
    EXPECT_EQ(third->parent(), Strip);
    EXPECT_EQ(Strip->indexOfChild(third), 4);
    EXPECT_TRUE(third->state().selectable);
    EXPECT_FALSE(third->state().selected);
    EXPECT_FALSE(third->state().focusable);
    EXPECT_EQ(third->actionInterface(), nullptr);
    EXPECT_EQ(Name(32), "Wednesday, July 31, 1996");
}

TEST_F(StripAccessible, OffersTheTableOfOneRowWithAColumnADay)
{
    QAccessibleTableInterface* table = Strip->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->columnCount(), 31);
    QAccessibleInterface* cell = table->cellAt(0, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell, Strip->child(4));
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 0);
    EXPECT_EQ(cell->tableCellInterface()->table(), Strip);
    EXPECT_EQ(table->cellAt(0, 31), nullptr);
    EXPECT_EQ(table->cellAt(1, 0), nullptr);
}

// The strip's host sits at the strip's place; its days are 20 pixels wide from x 2, below
// the caption band.
TEST_F(StripAccessible, PlacesItsChildrenOnTheScreen)
{
    const QPoint origin = StripHost().mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(Strip->child(4)->rect(), QRect(origin + QPoint(42, 23), QSize(20, 47)));
    EXPECT_EQ(Strip->child(1)->rect(), QRect(origin + QPoint(604, 4), QSize(17, 17)));
    EXPECT_EQ(Strip->childAt(origin.x() + 50, origin.y() + 40), Strip->child(4));
    EXPECT_EQ(Strip->childAt(origin.x() + 10, origin.y() + 10), Strip->child(0));
    EXPECT_EQ(Strip->childAt(origin.x() + 300, origin.y() + 10), nullptr);
}

// The days of July go with July: their cells are no longer Qt's.
TEST_F(StripAccessible, NextMonthStepsTheMonthAndMakesTheCellsAnew)
{
    QAccessibleInterface* july = Strip->child(2);
    const QAccessible::Id julyId = QAccessible::uniqueId(july);

    Strip->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Application->ProcessMessages();

    EXPECT_EQ(Form1->Calstrip1->CurrentDate(), "8/1/96");
    EXPECT_EQ(Strip->text(QAccessible::Name), "August 1996");
    EXPECT_EQ(QAccessible::accessibleInterface(julyId), nullptr);
    EXPECT_EQ(Name(2), "Thursday, August 1, 1996");
    EXPECT_TRUE(Errors.empty());
}

TEST_F(StripAccessible, TheCellsOfTheDraggedDaysAreSelected)
{
    Drag(65, 130);  // the 4th to the 7th
    EXPECT_EQ(SelectedNames(),
              (std::vector<std::string>{"Thursday, July 4, 1996", "Friday, July 5, 1996", "Saturday, July 6, 1996",
                                        "Sunday, July 7, 1996"}));
    EXPECT_TRUE(Strip->child(2 + 3)->state().selected);
    EXPECT_TRUE(Strip->child(2 + 3)->tableCellInterface()->isSelected());
    EXPECT_FALSE(Strip->child(2 + 7)->state().selected);

    Drag(145, 160);  // the 8th alone, replacing the range
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"Monday, July 8, 1996"});
    EXPECT_EQ(Strip->tableInterface()->selectedCellCount(), 1);
    EXPECT_FALSE(Strip->child(2 + 3)->state().selected);
}

TEST_F(StripAccessible, AnArrowPressThatFailsShowsTheError)
{
    Form1->Calstrip1->SetStartDate("nonsense");
    Strip->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Application->ProcessMessages();
    EXPECT_EQ(Errors, std::vector<std::string>{"'nonsense' is not a valid date"});
    EXPECT_EQ(Strip->text(QAccessible::Name), "July 1996");
}

// Other controls keep Qt's own interfaces.
TEST_F(StripAccessible, LeavesTheOtherControlsToQt)
{
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(WidgetOf(*Form1->Button1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Done");
}

}  // namespace
