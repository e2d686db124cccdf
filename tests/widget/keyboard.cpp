// SPDX-License-Identifier: MIT
// The strip's keys: each key of the key table, across month and year ends and at the
// bounds, the pending range extended with Shift, commits, Escape and Delete, with one
// selectionChanged per commit or removal; right to left; the marks the keyboard needs.
#include <QSignalSpy>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

// The tests send real key events to the fixture's strip and read back its ranges, its page and its
// signals. The focus day has no getter in use here, so it is found by committing it with Space and
// then restoring the ranges. Most tests first bring the focus to a known day of the page on show,
// then create their signal spies, so that the setup is not counted. Moves with Shift leave a
// pending range behind, which has to be committed or dropped before the focus day can be read.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class Keyboard : public StripTest {
protected:
    // The focus on day of the month on show, through Home and Right.
    void FocusOnDay(int day)
    {
        // Home gives a known start whatever had the focus before, and day 3 then takes two steps.
        // The day must exist in the month on show, or the steps run on into the next one. Left to
        // right only, since Right steps backwards in a mirrored strip.
        Press({Qt::Key_Home});
        for (int i = 1; i < day; ++i)
            Press({Qt::Key_Right});
    }
    // One braced key with its modifiers is a single press; a list of braced keys goes to the
    // overload below, which sends them in order.
    void Press(Key key) { QTest::keyClick(&Strip, key.key, key.modifiers); }
    void Press(std::initializer_list<Key> keys)
    {
        for (const Key& key : keys)
            Press(key);
    }
    // The focus day, as Space commits it, with the ranges put back as they were.
    QDate FocusDate()
    {
        // Space is a real commit and emits selectionChanged, so a test that counts that signal
        // must not call this while it counts. With a range pending, Space would commit the whole
        // range and the result would be its first day, not the focus day.
        const QList<DateRange> kept = Strip.selectedRanges();
        QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
        Press({Qt::Key_Space});
        const QList<DateRange> committed = Strip.selectedRanges();
        Strip.setSelectedRanges(kept);
        // Anything but exactly one committed range gives a null date, which fails the comparison
        // with an expected day.
        return committed.size() == 1 ? committed.first().first : QDate();
    }
    std::pair<int, int> Page() const { return {Strip.yearShown(), Strip.monthShown()}; }
};

// The keys are pressed in order from a focus on the first date. The second date is checked twice,
// as the focus day and as the page on show.
struct MoveCase {
    const char* name;
    QDate from;
    std::vector<Key> keys;
    QDate to;
};

class KeyMoves : public Keyboard, public ::testing::WithParamInterface<MoveCase> { };

// The bounds are the year 2026: a move past them stops at the bound, on it nothing moves.
TEST_P(KeyMoves, MoveTheFocusDayAndShowItsMonth)
{
    const MoveCase& c = GetParam();
    Strip.setCurrentPage(c.from.year(), c.from.month());
    FocusOnDay(c.from.day());
    // Checks the start before any key of the case is sent, so that a failed setup is not taken for
    // a wrong move.
    ASSERT_EQ(FocusDate(), c.from);
    for (const Key& key : c.keys)
        Press(key);
    EXPECT_EQ(FocusDate(), c.to);
    EXPECT_EQ(Page(), std::pair(c.to.year(), c.to.month()));
}

// The Shift cases end with Escape, which drops the pending range and leaves the focus where it is.
// Without it, reading the focus day after Shift and PageDown would commit 3 July to 31 December
// and give back 3 July. PageUp from 15 January would land in 2025, so it stops at 1 January, and
// the second press changes nothing.
const MoveCase moveCases[] = {
    {"RightANextDay", {2026, 7, 3}, {{Qt::Key_Right}}, {2026, 7, 4}},
    {"LeftAPreviousDay", {2026, 7, 3}, {{Qt::Key_Left}}, {2026, 7, 2}},
    {"RightCrossesTheMonthEnd", {2026, 7, 31}, {{Qt::Key_Right}}, {2026, 8, 1}},
    {"LeftCrossesBack", {2026, 8, 1}, {{Qt::Key_Left}}, {2026, 7, 31}},
    {"HomeTheFirstDay", {2026, 7, 17}, {{Qt::Key_Home}}, {2026, 7, 1}},
    {"EndTheLastDay", {2026, 9, 17}, {{Qt::Key_End}}, {2026, 9, 30}},
    {"PageDownTheSameDayNextMonth", {2026, 7, 3}, {{Qt::Key_PageDown}}, {2026, 8, 3}},
    {"PageDownClipsToTheMonth", {2026, 8, 31}, {{Qt::Key_PageDown}}, {2026, 9, 30}},
    {"PageUpTheSameDayLastMonth", {2026, 3, 31}, {{Qt::Key_PageUp}}, {2026, 2, 28}},
    {"LeftStopsAtTheMinimum", {2026, 1, 1}, {{Qt::Key_Left}}, {2026, 1, 1}},
    {"RightStopsAtTheMaximum", {2026, 12, 31}, {{Qt::Key_Right}}, {2026, 12, 31}},
    {"PageDownStopsAtTheMaximum", {2026, 12, 15}, {{Qt::Key_PageDown}}, {2026, 12, 31}},
    {"PageUpStopsAtTheMinimum", {2026, 1, 15}, {{Qt::Key_PageUp}, {Qt::Key_PageUp}}, {2026, 1, 1}},
    {"ShiftPageDownAYearStopsAtTheMaximum",
     {2026, 7, 3},
     {{Qt::Key_PageDown, Qt::ShiftModifier}, {Qt::Key_Escape}},
     {2026, 12, 31}},
    {"ShiftPageUpAYearStopsAtTheMinimum",
     {2026, 7, 3},
     {{Qt::Key_PageUp, Qt::ShiftModifier}, {Qt::Key_Escape}},
     {2026, 1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Table, KeyMoves, ::testing::ValuesIn(moveCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(Keyboard, ShiftPageUpAndDownMoveAYearAcrossTheYearEnd)
{
    // The moves below reach into 2027 and 2028, past the fixture's bounds.
    Strip.clearMinimumDate();
    Strip.clearMaximumDate();
    FocusOnDay(3);
    Press({{Qt::Key_PageDown, Qt::ShiftModifier}, {Qt::Key_Escape}});
    EXPECT_EQ(FocusDate(), QDate(2027, 7, 3));
    Strip.setCurrentPage(2028, 2);
    FocusOnDay(29);
    // 29 February 2028 has no counterpart a year earlier, so the day is clipped to the 28th.
    Press({{Qt::Key_PageUp, Qt::ShiftModifier}, {Qt::Key_Escape}});
    EXPECT_EQ(FocusDate(), QDate(2027, 2, 28));
    // End stays on 28 February 2027, and three months on the day is still the 28th: a last day
    // does not stick to the month's end.
    Press({{Qt::Key_End}, {Qt::Key_PageDown}, {Qt::Key_PageDown}, {Qt::Key_PageDown}});
    EXPECT_EQ(FocusDate(), QDate(2027, 5, 28));
}

TEST_F(Keyboard, AMoveAtABoundStepsNoMonth)
{
    Strip.setCurrentPage(2026, 1);
    FocusOnDay(1);
    // The spy is made once the page is set, so only a page change caused by the three keys would
    // count.
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    Press({{Qt::Key_Left}, {Qt::Key_PageUp}, {Qt::Key_PageUp, Qt::ShiftModifier}});
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(FocusDate(), QDate(2026, 1, 1));
}

TEST_F(Keyboard, RightToLeftMirrorsLeftAndRight)
{
    Strip.setLayoutDirection(Qt::RightToLeft);
    // Home alone reaches the first day, so this start does not depend on the direction under test.
    FocusOnDay(1);
    EXPECT_EQ(FocusDate(), July(1));
    // Two steps forward and one back: 2, 3, then 2 July.
    Press({{Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Right}});
    EXPECT_EQ(FocusDate(), July(2));
}

TEST_F(Keyboard, SpaceCommitsTheFocusDayReplacingTheRanges)
{
    Strip.setSelectedRanges({{July(20), July(22)}});
    FocusOnDay(3);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Press({Qt::Key_Space});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(3), July(3)}}));
    Press({{Qt::Key_Right}, {Qt::Key_Space}});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(4), July(4)}}));
    EXPECT_EQ(changed.count(), 2);
}

// Return and Enter with nothing pending name the focus day, select nothing, and are left
// to the window (a dialog's default button; see dialog_keys.cpp).
TEST_F(Keyboard, ReturnOrEnterWithNothingPendingActivatesTheFocusDay)
{
    Strip.setSelectedRanges({{July(20), July(22)}});
    FocusOnDay(3);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy activated(&Strip, &DateStrip::activated);
    // Each key is followed by a plain Right, so the three activations name 3, 4 and 5 July, and an
    // activation with the wrong day would show.
    const Key keys[] = {{Qt::Key_Return}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Return, Qt::ControlModifier}};
    for (const Key& key : keys) {
        // The event is built and sent by hand because its accepted flag has to be read afterwards,
        // which keyClick does not offer.
        QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers);
        QCoreApplication::sendEvent(&Strip, &event);
        EXPECT_FALSE(event.isAccepted()) << key.key;
        Press({Qt::Key_Right});
    }
    ASSERT_EQ(activated.count(), 3);
    EXPECT_EQ(activated.at(0).at(0).toDate(), July(3));
    EXPECT_EQ(activated.at(2).at(0).toDate(), July(5));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(20), July(22)}}));
}

TEST_F(Keyboard, ShiftExtendsAPendingRangeThatEnterCommits)
{
    FocusOnDay(3);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Press({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}});
    // Until the commit the pending range appears neither in the selected ranges nor as a signal.
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());
    EXPECT_EQ(changed.count(), 0);
    Press({Qt::Key_Return});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(3), July(5)}}));
    EXPECT_EQ(changed.count(), 1);

    // Backwards, and across a month end: the range runs from where Shift started.
    Press({{Qt::Key_Home}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Space}});
    // Shift started on 1 July and the focus went back to 29 June, yet the committed range has its
    // earlier day first.
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{QDate(2026, 6, 29), July(1)}}));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Keyboard, CtrlAddsTheRangeInSeveralRangesModeOnly)
{
    FocusOnDay(3);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    // Space commits 3 July, two steps reach the 5th, Shift extends to the 6th, and Ctrl with Space
    // adds 5 to 6 July beside the first range.
    Press({{Qt::Key_Space},
           {Qt::Key_Right},
           {Qt::Key_Right},
           {Qt::Key_Right, Qt::ShiftModifier},
           {Qt::Key_Space, Qt::ControlModifier}});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(3), July(3)}, {July(5), July(6)}}));
    Press({{Qt::Key_End}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Return, Qt::ControlModifier}});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(3), July(3)}, {July(5), July(6)}, {July(30), July(31)}}));
    // A day next to a run joins it.
    Press({{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Space, Qt::ControlModifier}});
    // Three steps from the 1st reach 4 July, which fills the gap between the 3rd and the run from
    // the 5th to the 6th, so all three become one run.
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(3), July(6)}, {July(30), July(31)}}));
    EXPECT_EQ(changed.count(), 4);

    // In this mode Ctrl makes no difference and the new day replaces what was there. The signals
    // are counted before the mode changes, so the count covers the four commits alone.
    Strip.setSelectionMode(DateStrip::SingleRange);
    Press({{Qt::Key_Home}, {Qt::Key_Space, Qt::ControlModifier}});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(1), July(1)}}));
    Strip.setSelectionMode(DateStrip::NoSelection);
    Press({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Space}});
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());
}

TEST_F(Keyboard, EscapeDropsThePendingRange)
{
    FocusOnDay(3);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Press({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Escape}});
    EXPECT_EQ(changed.count(), 0);
    // Escape leaves the focus on 5 July, where Shift had taken it, so Space commits that day
    // alone.
    Press({Qt::Key_Space});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(5), July(5)}}));

    // A move without Shift drops it too.
    Press({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right}, {Qt::Key_Space}});
    // From the 5th, Shift moves to the 6th and the plain step to the 7th; only the 7th is
    // committed.
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(7), July(7)}}));
}

TEST_F(Keyboard, DeleteRemovesTheRunThatHoldsTheFocusDay)
{
    // Given on purpose with an overlap and a neighbour: 3 July lies inside the first range and 6
    // July touches its end, so the strip holds two runs, 1 to 6 and 10 to 12 July.
    Strip.setSelectedRanges({{July(1), July(5)}, {July(3), July(3)}, {July(6), July(6)}, {July(10), July(12)}});
    FocusOnDay(8);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Press({Qt::Key_Delete});
    // 8 July lies between the runs, so Delete has nothing to remove and must not emit.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(1), July(6)}, {July(10), July(12)}}));
    Press({{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Delete}});
    // With the focus on 3 July the whole joined run goes, not just the single day once given as a
    // range.
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(10), July(12)}}));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Keyboard, ThePendingRangeIsShownAsTheRubberBandIs)
{
    FocusOnDay(3);
    const QColor ground = SelectionPixel(Strip.grab().toImage(), 4);
    Press({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}});
    const QImage pending = Strip.grab().toImage();
    // The pending range is 3 to 5 July, so day 4 is inside the band and day 6 outside it.
    EXPECT_NE(SelectionPixel(pending, 4), ground);
    EXPECT_EQ(SelectionPixel(pending, 6), ground);

    // The same band as a drag that is still held.
    Press({Qt::Key_Escape});
    // The button is never released, so the drag stays uncommitted while it is compared. Escape has
    // already removed the band made by the keys, so the colour on day 4 comes from the drag.
    Send(QEvent::MouseButtonPress, DayPoint(3), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, DayPoint(5), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(SelectionPixel(Strip.grab().toImage(), 4), SelectionPixel(pending, 4));
}

// A pixel of the focus frame: just inside the slot's left edge, halfway down the day band.
TEST_F(Keyboard, TheFocusDayIsMarkedOnlyWhileTheStripHasTheKeyboardFocus)
{
    Strip.setSelectedRanges({});
    FocusOnDay(10);
    const QImage unfocused = Strip.grab().toImage();
    Strip.activateWindow();
    Strip.setFocus(Qt::TabFocusReason);
    // Activation and focus may arrive only after events are processed, so the second picture has
    // to wait for them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Strip.hasFocus(); }));
    const QImage focused = Strip.grab().toImage();
    const auto columns = Columns(July(10));
    ASSERT_TRUE(columns);
    bool marked = false;
    // One differing pixel anywhere in the slot's columns is enough, so the test does not depend on
    // how the mark is drawn.
    for (int x = columns->first; x <= columns->second; ++x)
        for (int y = 0; y < Strip.height(); ++y)
            marked = marked || focused.pixel(x, y) != unfocused.pixel(x, y);
    EXPECT_TRUE(marked);
    const auto other = Columns(July(20));
    // Day 20 must stay the same pixel for pixel, which shows that the focus marks its own day and
    // does not recolour the strip.
    for (int x = other->first; x <= other->second; ++x)
        for (int y = 0; y < Strip.height(); ++y)
            ASSERT_EQ(focused.pixel(x, y), unfocused.pixel(x, y)) << x << "," << y;
}

// Today's slot in the day band carries a frame in the palette's highlight colour.
TEST_F(Keyboard, TodayIsFramedInTheHighlightColour)
{
    // Today may lie outside the fixture's year, and its month could not be shown with the bounds
    // in place.
    Strip.clearMinimumDate();
    Strip.clearMaximumDate();
    const QDate today = QDate::currentDate();
    Strip.setCurrentPage(today.year(), today.month());
    const QImage image = Strip.grab().toImage();
    const QColor highlight = Strip.palette().color(QPalette::Highlight);
    const auto columns = Columns(today);
    ASSERT_TRUE(columns);
    // In the day band, the middle third of the height.
    const auto count = [&](int first, int last) {
        int pixels = 0;
        for (int x = first; x <= last; ++x)
            for (int y = Strip.height() / 3; y < Strip.height() - Strip.height() / 3; ++y)
                pixels += image.pixelColor(x, y) == highlight;
        return pixels;
    };
    EXPECT_GT(count(columns->first, columns->second), 20);
    // Ten days towards the middle of the month always stays on the page: the 16th gives the 6th,
    // the 15th gives the 25th.
    const QDate other = today.day() > 15 ? today.addDays(-10) : today.addDays(10);
    const auto otherColumns = Columns(other);
    EXPECT_EQ(count(otherColumns->first, otherColumns->second), 0);
}

}  // namespace
