// SPDX-License-Identifier: MIT
// The classic strip as a screen reader reads it: the days on show by their full names and
// boxes, their selected state from the stored ranges, and the arrows pressed as the mouse
// presses them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calstrip/ClassicStripAccess.h"
#include "tests/calstrip/StripFixture.h"

namespace {

using namespace std::chrono;
using calstrip::access::Arrow;
using calstrip::access::Box;
using calstrip::access::ClassicStripAccess;

// An exception_ptr can only be looked into by throwing it again, so the text comes from a rethrow
// and a catch. The pointer must not be null, and an exception not derived from std::exception
// passes on to the caller.
std::string ErrorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class ClassicAccess : public DemoStripFixture {
protected:
    std::string CellName(int index) const
    {
        return calstrip::access::FullDateName(Access.Cell(index).date, Access.Words());
    }
    // Gives zero-based cell indexes, so the 4th of the month appears as 3.
    std::vector<int> SelectedCells() const
    {
        std::vector<int> selected;
        for (int i = 0; i < Access.CellCount(); ++i)
            if (Access.Cell(i).selected)
                selected.push_back(i);
        return selected;
    }
    // Row 40 lies in the day band. The state in atRelease goes to the release alone, so with
    // ssCtrl the press and the move still look like a plain drag.
    void Drag(int x0, int x1, TShiftState atRelease = 0)
    {
        Host.Press(mbLeft, ssLeft, x0, 40);
        Host.Move(ssLeft, x1, 40);
        Host.Release(mbLeft, atRelease, x1, 40);
    }

    // Declared before Access, whose handler writes to it: members are destroyed in reverse order,
    // so the list outlives the handler.
    std::vector<std::string> Errors;
    ClassicStripAccess Access{Host, [this](std::exception_ptr error) { Errors.push_back(ErrorText(error)); }};
};

TEST_F(ClassicAccess, NamesTheStripByItsCaptionAndEachDayOnShowByItsFullDate)
{
    EXPECT_EQ(Access.Name(), "July 1996");
    ASSERT_EQ(Access.CellCount(), 31);
    EXPECT_EQ(CellName(0), "Monday, July 1, 1996");
    EXPECT_EQ(CellName(2), "Wednesday, July 3, 1996");
    EXPECT_EQ(CellName(30), "Wednesday, July 31, 1996");
    EXPECT_TRUE(Access.MultiSelectable());
    EXPECT_FALSE(Access.Interactive());
    // Cell 2 is July 3, both the fixed clock's day and CurrentDate, yet the classic strip reports
    // neither a focus day nor a today mark.
    EXPECT_FALSE(Access.Cell(2).focused);
    EXPECT_FALSE(Access.Cell(2).today);
}

// The demonstration strip is 624 x 70: slots of 20 pixels from x 2, below the caption band.
TEST_F(ClassicAccess, EachCellIsItsDaySlotBelowTheCaptionBand)
{
    EXPECT_EQ(Access.Cell(0).box, (Box{2, 23, 20, 47}));
    // A box is left, top, width and height: the left edge of the 31st is 2 + 30 * 20 = 602, and 23
    // + 47 = 70 reaches the strip's bottom.
    EXPECT_EQ(Access.Cell(30).box, (Box{602, 23, 20, 47}));
    EXPECT_EQ(Access.ArrowBox(Arrow::Previous), (Box{6, 4, 17, 17}));
    EXPECT_EQ(Access.ArrowBox(Arrow::Next), (Box{604, 4, 17, 17}));
}

struct MonthCase {
    const char* currentDate;
    int cells;
    const char* lastName;
};

class ClassicMonth : public ClassicAccess, public ::testing::WithParamInterface<MonthCase> { };

TEST_P(ClassicMonth, HasACellForEachDayOfTheMonth)
{
    Strip.SetCurrentDate(GetParam().currentDate);
    ASSERT_EQ(Access.CellCount(), GetParam().cells);
    EXPECT_EQ(CellName(GetParam().cells - 1), GetParam().lastName);
}

// The two Februaries differ only by the leap year. December 9999 covers the last month with a
// four-digit year, where a length worked out from the first of the next month would need year
// 10000.
INSTANTIATE_TEST_SUITE_P(Lengths, ClassicMonth,
                         ::testing::Values(MonthCase{"9/15/96", 30, "Monday, September 30, 1996"},
                                           MonthCase{"2/1/96", 29, "Thursday, February 29, 1996"},
                                           MonthCase{"2/1/97", 28, "Friday, February 28, 1997"},
                                           MonthCase{"12/31/9999", 31, "Friday, December 31, 9999"}));

TEST_F(ClassicAccess, ShowsNoCellsWhileNoMonthIsOnShow)
{
    // An empty text is accepted and means that no month is on show. The name then changes to a
    // prompt instead of becoming empty.
    Strip.SetCurrentDate("");
    EXPECT_EQ(Access.Name(), "Select Date");
    EXPECT_EQ(Access.CellCount(), 0);
}

TEST_F(ClassicAccess, CellsAreSelectedWhereTheStoredRangesAreShown)
{
    // With slots of 20 from x 2, (65 - 2) / 20 gives index 3 and (130 - 2) / 20 gives index 6.
    Drag(65, 130);  // the 4th to the 7th
    EXPECT_EQ(SelectedCells(), (std::vector<int>{3, 4, 5, 6}));
    // Ctrl at the release keeps the earlier range and adds this one: 208 / 20 gives index 10 and
    // 248 / 20 gives index 12.
    Drag(210, 250, ssCtrl);  // the 11th to the 13th, added
    EXPECT_EQ(SelectedCells(), (std::vector<int>{3, 4, 5, 6, 10, 11, 12}));

    // A pair across the month end covers its days in each month; lists of different
    // lengths cover nothing, as they paint nothing.
    TStringList starts;
    starts.Add("6/28/96");
    TStringList ends;
    ends.Add("7/2/96");
    Strip.SetSelectedStartDate(&starts);
    Strip.SetSelectedEndDate(&ends);
    // June 28 to July 2 is cut to the month on show, which leaves July 1 and 2.
    EXPECT_EQ(SelectedCells(), (std::vector<int>{0, 1}));
    // Two ends now stand against one start, so even the first pair, which was complete before, no
    // longer selects its days.
    ends.Add("7/9/96");
    Strip.SetSelectedEndDate(&ends);
    EXPECT_EQ(SelectedCells(), std::vector<int>{});
}

// Each arrow press through the reader ends where the same press of the mouse ends, with
// the same immediate repaint, also at the bounds.
TEST_F(ClassicAccess, ArrowsStepTheMonthAsAMousePressDoes)
{
    // A second strip of the same size, date and bounds takes the mouse presses, so each step can
    // be compared with the one made through the reader.
    TCalstrip mouseStrip(nullptr);
    THeadlessHost mouseHost(mouseStrip);
    mouseStrip.SetWidth(624);
    mouseStrip.SetHeight(70);
    mouseStrip.SetCurrentDate("7/3/96");
    mouseStrip.SetStartDate("7/1/96");
    mouseStrip.SetEndDate("12/1/96");
    // Runs the paint still due from the setters, so that it is not counted among those of the
    // first press.
    mouseHost.ProcessPending();

    // Two presses push back at the July start, then eight go forward, more than the five steps
    // from July to December. The strip stops at December, so the last press back ends in November.
    const Arrow presses[] = {Arrow::Previous, Arrow::Previous, Arrow::Next, Arrow::Next, Arrow::Next,    Arrow::Next,
                             Arrow::Next,     Arrow::Next,     Arrow::Next, Arrow::Next, Arrow::Previous};
    for (const Arrow arrow : presses) {
        const int paints = Paints();
        const int mousePaints = mouseHost.Paints();
        Access.PressArrow(arrow);
        // Asked for again at each pass. The press lands on the box's top left corner, which must
        // count as part of the button.
        const TRect box = arrow == Arrow::Previous ? mouseStrip.PrevButtonRect() : mouseStrip.NextButtonRect();
        mouseHost.Press(mbLeft, ssLeft, box.Left, box.Top);
        mouseHost.Release(mbLeft, 0, box.Left, box.Top);
        EXPECT_EQ(Strip.CurrentDate(), mouseStrip.CurrentDate());
        EXPECT_EQ(Access.Name(), mouseStrip.MonthCaption().str());
        // Nothing runs pending paints inside the loop, so the difference counts only repaints made
        // during the press itself.
        EXPECT_EQ(Paints() - paints, mouseHost.Paints() - mousePaints);
    }
    EXPECT_EQ(Strip.CurrentDate(), "11/1/96");
    EXPECT_TRUE(Errors.empty());
}

TEST_F(ClassicAccess, AnArrowPressThatFailsGoesToTheErrorHandlingAndMovesNothing)
{
    // The setter takes this text without raising; the error comes up when the arrow step needs the
    // bound. PressArrow hands it to the handler instead of letting it out to the caller.
    Strip.SetStartDate("nonsense");
    Access.PressArrow(Arrow::Next);
    EXPECT_EQ(Errors, (std::vector<std::string>{"'nonsense' is not a valid date"}));
    EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
}

TEST_F(ClassicAccess, ADisabledStripsArrowsCannotBePressed)
{
    Strip.SetEnabled(false);
    EXPECT_FALSE(Access.ArrowEnabled(Arrow::Next));
    // The press is ignored outright, so a caller need not ask ArrowEnabled first.
    Access.PressArrow(Arrow::Next);
    EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
}

TEST(ClassicAccessLifetime, AStripDestroyedBeforeItsHostLeavesNothingToRead)
{
    FixedWorld world(year(1996) / 7 / 3);
    auto strip = std::make_unique<TCalstrip>(nullptr);
    strip->SetWidth(624);
    strip->SetHeight(70);
    THeadlessHost host(*strip);
    // Any error reported here fails the test, so reads and presses after the strip is gone must
    // return quietly and not through the error handling.
    ClassicStripAccess access(host, [](std::exception_ptr) { FAIL(); });
    // Shows that the strip had cells while it lived; without this the zero count below would prove
    // nothing.
    ASSERT_GT(access.CellCount(), 0);

    strip.reset();
    EXPECT_EQ(access.Name(), "");
    EXPECT_EQ(access.CellCount(), 0);
    EXPECT_FALSE(access.ArrowEnabled(Arrow::Previous));
    access.PressArrow(Arrow::Previous);
}

}  // namespace
