// SPDX-License-Identifier: MIT
// What a screen reader is told changed between two looks at a strip, and the full names of
// days.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calstrip/access/ChangeTracker.h"

namespace {

using namespace std::chrono;
using calstrip::access::Arrow;
using calstrip::access::ChangeTracker;
using calstrip::access::DayCell;
using calstrip::access::StripChanges;

// A strip that shows what the test sets.
struct FakeStrip : calstrip::access::StripAccess {
    // The constructor's Show replaces this at once, so a strip built for July is called "month 7"
    // by the time a test looks at it.
    std::string name = "July 1996";
    std::vector<DayCell> cells;
    bool previousEnabled = true;
    bool nextEnabled = true;

    explicit FakeStrip(year_month month) { Show(month); }
    // Rebuilds the cells from nothing, one for each day with every flag false, so a selection or
    // focus set before the call is lost. The arrow flags are left as they were.
    void Show(year_month month)
    {
        // The name carries the month's number but not its year.
        name = "month " + std::to_string(static_cast<unsigned>(month.month()));
        cells.clear();
        for (unsigned d = 1; d <= static_cast<unsigned>((month / last).day()); ++d)
            cells.push_back({month / day(d), {}, false, false, false});
    }

    std::string Name() const override { return name; }
    const calstrip::access::DateWords& Words() const override { return calstrip::access::EnglishWords(); }
    bool MultiSelectable() const override { return true; }
    bool Interactive() const override { return true; }
    int CellCount() const override { return static_cast<int>(cells.size()); }
    // An index outside the cells throws std::out_of_range here instead of reading past the vector.
    DayCell Cell(int index) const override { return cells.at(static_cast<std::size_t>(index)); }
    void ToggleCell(int) override { }
    calstrip::access::Box ArrowBox(Arrow) const override { return {}; }
    bool ArrowEnabled(Arrow arrow) const override { return arrow == Arrow::Previous ? previousEnabled : nextEnabled; }
    void PressArrow(Arrow) override { }
};

// Each test alters the fields of Strip directly and then asks Tracker what differs.
class Changes : public ::testing::Test {
protected:
    FakeStrip Strip{year(1996) / July};
    // Must stay below Strip: members are built in the order of declaration, and the tracker takes
    // its first picture from the strip it is given.
    ChangeTracker Tracker{Strip};
};

// The first Look already has the constructor's picture to compare with, so the 31 initial cells
// are not reported as new.
TEST_F(Changes, NothingChangedIsNothingToTell) { EXPECT_TRUE(Tracker.Look(Strip).Empty()); }

// Look compares with the previous Look and then keeps the new picture. Cell 4, selected in both
// rounds, is therefore told in the first and left out of the second.
TEST_F(Changes, EachDayWhoseSelectedStateChangedIsToldOnce)
{
    Strip.cells[3].selected = Strip.cells[4].selected = true;
    StripChanges changes = Tracker.Look(Strip);
    EXPECT_EQ(changes.selected, (std::vector<int>{3, 4}));
    EXPECT_TRUE(changes.unselected.empty());

    Strip.cells[3].selected = false;
    Strip.cells[9].selected = true;
    changes = Tracker.Look(Strip);
    EXPECT_EQ(changes.selected, std::vector<int>{9});
    EXPECT_EQ(changes.unselected, std::vector<int>{3});
    EXPECT_FALSE(changes.nameChanged);
    EXPECT_FALSE(changes.cellsReset);
    // The second round has been taken over as the new picture, so asking again gives nothing.
    EXPECT_TRUE(Tracker.Look(Strip).Empty());
}

// After a change of month an index stands for another day, so comparing selection index by index
// would mean nothing. Cell 0 is selected here, yet it is left out of the list because the reset
// already covers it.
TEST_F(Changes, AnotherMonthResetsTheCellsInsteadOfTellingTheirSelection)
{
    Strip.Show(year(1996) / August);
    Strip.cells[0].selected = true;
    const StripChanges changes = Tracker.Look(Strip);
    EXPECT_TRUE(changes.nameChanged);
    EXPECT_TRUE(changes.cellsReset);
    EXPECT_TRUE(changes.selected.empty());

    // Fewer days on show are other cells too, though the first ones keep their dates.
    Strip.cells.pop_back();
    // August goes from 31 cells to 30 while its name stays the same: the count alone is enough for
    // a reset.
    EXPECT_TRUE(Tracker.Look(Strip).cellsReset);
}

TEST_F(Changes, TheFocusMovingToACellIsTold)
{
    Strip.cells[2].focused = true;
    EXPECT_EQ(Tracker.Look(Strip).focusMoved, 2);
    // Cell 2 still has the focus, but it did not move since the last Look, so there is no index to
    // give.
    EXPECT_EQ(Tracker.Look(Strip).focusMoved, std::nullopt);
    Strip.cells[2].focused = false;
    Strip.cells[3].focused = true;
    EXPECT_EQ(Tracker.Look(Strip).focusMoved, 3);

    // In a new month the focused cell is new, wherever it is.
    Strip.Show(year(1996) / August);
    // The index is 3 before and after, but the day went from 4 July to 4 August. Comparing indexes
    // alone would miss this move.
    Strip.cells[3].focused = true;
    EXPECT_EQ(Tracker.Look(Strip).focusMoved, 3);
}

TEST_F(Changes, AnArrowThatBecameUsableOrUnusableIsTold)
{
    Strip.nextEnabled = false;
    EXPECT_EQ(Tracker.Look(Strip).arrowsChanged, std::vector<Arrow>{Arrow::Next});
    Strip.nextEnabled = true;
    Strip.previousEnabled = false;
    // Both arrows differ from the last Look, Next usable again and Previous no longer. The vectors
    // compare in order, so Previous has to come first.
    EXPECT_EQ(Tracker.Look(Strip).arrowsChanged, (std::vector<Arrow>{Arrow::Previous, Arrow::Next}));
}

struct NameCase {
    year_month_day date;
    const char* name;
};

// The fixture has the same name as the function under test, which is why the test body calls the
// function by its full namespace.
class FullDateName : public ::testing::TestWithParam<NameCase> { };

TEST_P(FullDateName, NamesTheWeekdayMonthDayAndYear)
{
    EXPECT_EQ(calstrip::access::FullDateName(GetParam().date, calstrip::access::EnglishWords()), GetParam().name);
}

// The cases hold a leap day and the years 1 and 9999; days and years are written without leading
// zeros.
INSTANTIATE_TEST_SUITE_P(English, FullDateName,
                         ::testing::Values(NameCase{year(1996) / 7 / 3, "Wednesday, July 3, 1996"},
                                           NameCase{year(2025) / 1 / 13, "Monday, January 13, 2025"},
                                           NameCase{year(2000) / 2 / 29, "Tuesday, February 29, 2000"},
                                           NameCase{year(1996) / 12 / 1, "Sunday, December 1, 1996"},
                                           NameCase{year(1) / 1 / 1, "Monday, January 1, 1"},
                                           NameCase{year(9999) / 12 / 31, "Friday, December 31, 9999"}));

}  // namespace
