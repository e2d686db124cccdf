// SPDX-License-Identifier: MIT
// The range field's popup under two locales: how it opens and where the focus goes, a drag
// and a keyboard selection on its strip, the presets, and how it closes.
#include <QApplication>
#include <QListWidget>
#include <QToolButton>
#include <calstrip/DateStrip.h>
#include <stdexcept>

#include "RangeEditFixture.h"
#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateRangeEdit;
using calstrip::DateStrip;

namespace {

// Read once, at static initialisation, so that the dates the tests derive from it in one run agree
// with each other whatever the clock does meanwhile.
const QDate Today = QDate::currentDate();

// The helpers look the popup up through QApplication at each call and keep no pointer to it, so
// what they return is good only while that popup is open. A test therefore opens it first, mostly
// with OpenWithAltDown(), then goes through Presets(), Preset() or ClickPreset() for the list and
// DayPoint() for the strip, and opens it again after each choice, since a choice closes it.
class RangePopupTest : public RangeEditTest {
protected:
    QWidget* Popup() const { return QApplication::activePopupWidget(); }
    // Null when no popup is open. Preset() and ClickPreset() use the result unchecked, so they
    // need an open popup that holds the list.
    QListWidget* Presets() const { return Popup() ? Popup()->findChild<QListWidget*>() : nullptr; }
    QListWidgetItem* Preset(const QString& name) const
    {
        // The name must match exactly and once. With no match the check fails and value(0) gives
        // null instead of reading past the end of the list.
        const QList<QListWidgetItem*> items = Presets()->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(items.size(), 1) << name.toStdString();
        return items.value(0);
    }
    void ClickAt(QWidget* widget, QPoint point) { QTest::mouseClick(widget, Qt::LeftButton, {}, point); }
    // A click that the window system delivers to widget's window, so that an open popup
    // sees it first, as it sees every press while it is open.
    void ClickInWindow(QWidget* widget)
    {
        QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(widget->window(), widget->rect().center()));
    }
    void ClickPreset(const QString& name)
    {
        // An item view takes its mouse events on its viewport, and visualItemRect() is in the
        // viewport's coordinates, so the click goes there and not to the list itself.
        ClickAt(Presets()->viewport(), Presets()->visualItemRect(Preset(name)).center());
    }
    QPoint DayPoint(QDate day) const
    {
        // The middle of the day's columns at half the strip's height: columns 100 and 119 give x =
        // 109. A day without a slot fails the test here, and x falls back to 0 so that there is
        // still a point to return.
        const auto columns = DayColumns(*Edit->strip(), day);
        EXPECT_TRUE(columns) << "no slot for " << day.toString(Qt::ISODate).toStdString();
        return {columns ? (columns->first + columns->second) / 2 : 0, Edit->strip()->height() / 2};
    }
    void OpenWithAltDown()
    {
        Press(Qt::Key_Down, Qt::AltModifier);
        // ASSERT_TRUE leaves only this helper when it fails: the test is marked as failed, but the
        // caller goes on with its next line.
        ASSERT_TRUE(Edit->isPopupVisible());
    }
    // A day that leaves two more in its month after it.
    static QDate DayInMonth() { return Today.day() <= Today.daysInMonth() - 2 ? Today : Today.addDays(-2); }
};

}  // namespace

TEST_P(RangePopupTest, AltDownF4AndTheButtonOpenItOnTheRangeWithTheFocusOnTheStrip)
{
    // Two months back, so that the month shown has to come from the range and cannot pass by being
    // today's. The four days may run into the next month, which is why the page is compared with
    // the month of the first day.
    const DateRange range{Today.addMonths(-2), Today.addMonths(-2).addDays(3)};
    Edit->setRange(range);
    // setRange() has itself emitted the signal; from here on the count covers only the opening and
    // closing.
    Changed.clear();
    const std::function<void()> ways[] = {
        [&] { Press(Qt::Key_Down, Qt::AltModifier); },
        [&] { Press(Qt::Key_F4); },
        [&] { ClickAt(Button(), Button()->rect().center()); },
    };
    // Each round ends with Escape, which closes the popup and returns the focus to the field, so
    // the next way starts from the same state.
    for (const auto& open : ways) {
        open();
        ASSERT_TRUE(Edit->isPopupVisible());
        // The strip lives in the popup's own window, not in the window of the field.
        EXPECT_EQ(Popup(), Edit->strip()->window());
        EXPECT_TRUE(Edit->strip()->hasFocus());
        EXPECT_EQ(Edit->strip()->selectionMode(), DateStrip::SingleRange);
        EXPECT_EQ(Edit->strip()->selectedRanges(), QList<DateRange>{range});
        EXPECT_EQ(std::pair(Edit->strip()->yearShown(), Edit->strip()->monthShown()),
                  std::pair(range.first.year(), range.first.month()));
        EXPECT_EQ(Edit->strip()->focusDate(), range.first);
        // Both sides are in global coordinates. The point (0, height) is the first row below the
        // field, so the popup may touch the field but not cover it.
        EXPECT_GE(Popup()->geometry().top(), Edit->mapToGlobal(QPoint(0, Edit->height())).y());

        Press(Qt::Key_Escape);
        EXPECT_FALSE(Edit->isPopupVisible());
        EXPECT_TRUE(Field()->hasFocus());
    }
    // Three openings, each left with Escape, must count neither as a change nor as a finished
    // edit.
    EXPECT_EQ(Edit->range(), range);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Finished.count(), 0);
}

TEST_P(RangePopupTest, AnEmptyFieldOpensOnTodaysMonthWithNothingSelected)
{
    OpenWithAltDown();
    EXPECT_TRUE(Edit->strip()->selectedRanges().isEmpty());
    // With no range there is no first day to put the focus on, so the strip falls back to today.
    EXPECT_EQ(Edit->strip()->focusDate(), Today);
    EXPECT_TRUE(Presets()->selectedItems().isEmpty());
}

TEST_P(RangePopupTest, OpeningTakesATypedTextFirst)
{
    Edit->setRange(Days(Today, Today));
    Type(Text(Today.addDays(-2), Today));
    // Opening has to read the typed text before it fills the strip; in the other order the strip
    // would still mark today alone.
    OpenWithAltDown();
    EXPECT_EQ(Edit->range(), Days(Today.addDays(-2), Today));
    EXPECT_EQ(Edit->strip()->selectedRanges(), QList<DateRange>{Edit->range()});
    Press(Qt::Key_Escape);

    // A text that is no date does not keep the popup from opening. The field warns, and both the
    // field and the strip stay with the range taken in the first half.
    Type(QStringLiteral("soon"));
    OpenWithAltDown();
    EXPECT_EQ(Edit->range(), Days(Today.addDays(-2), Today)) << "the range kept";
    EXPECT_TRUE(Warned());
    EXPECT_EQ(Edit->strip()->selectedRanges(), QList<DateRange>{Edit->range()});
}

TEST_P(RangePopupTest, ADragOnTheStripSetsTheRangeAndClosesThePopup)
{
    Edit->setRange({Today, Today});
    Changed.clear();
    OpenWithAltDown();
    DateStrip& strip = *Edit->strip();
    const QDate from = DayInMonth();
    const QDate to = from.addDays(2);
    // As Qt reports a mouse, a press or release names the button that changed, while a move names
    // none; the last argument holds the buttons that are down after the event, hence none at the
    // release.
    SendMouse(strip, QEvent::MouseButtonPress, DayPoint(from), Qt::LeftButton, Qt::LeftButton);
    SendMouse(strip, QEvent::MouseMove, DayPoint(from.addDays(1)), Qt::NoButton, Qt::LeftButton);
    SendMouse(strip, QEvent::MouseMove, DayPoint(to), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(Edit->isPopupVisible()) << "closed before the release";
    SendMouse(strip, QEvent::MouseButtonRelease, DayPoint(to), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(Edit->isPopupVisible());
    EXPECT_EQ(Edit->range(), Days(from, to));
    EXPECT_EQ(Field()->text(), Text(from, to));
    // One change for the whole drag, though it passed through a shorter range on its way. Finished
    // is not cleared above, so its count of one also shows that setRange() does not emit it.
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Finished.count(), 1);
    EXPECT_TRUE(Field()->hasFocus());
}

TEST_P(RangePopupTest, AClickOnTheDayAlreadyChosenChoosesItAgain)
{
    const QDate day = DayInMonth();
    Edit->setRange({day, day});
    Changed.clear();
    OpenWithAltDown();
    // The range stays equal, so no change is reported, but the choice still closes the popup and
    // finishes the edit.
    ClickAt(Edit->strip(), DayPoint(day));
    EXPECT_FALSE(Edit->isPopupVisible());
    EXPECT_EQ(Edit->range(), Days(day, day));
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Finished.count(), 1);
}

TEST_P(RangePopupTest, AKeyboardSelectionOnTheStripSetsTheRange)
{
    const QDate from = DayInMonth();
    Edit->setRange({from, from});
    Changed.clear();
    OpenWithAltDown();
    // Opening has put the focus on the first day of the range. Each Shift+Right extends the
    // selection by one day, so two presses give three days, and the popup waits for Return before
    // the field takes them.
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(Edit->isPopupVisible());
    Press(Qt::Key_Return);
    EXPECT_FALSE(Edit->isPopupVisible());
    EXPECT_EQ(Edit->range(), Days(from, from.addDays(2)));
    EXPECT_EQ(Changed.count(), 1);
}

TEST_P(RangePopupTest, AClickOutsideClosesItAndKeepsTheRange)
{
    Edit->setRange({Today, Today});
    OpenWithAltDown();
    // The label beside the field: the popup opens below the field, over what is below it.
    ClickInWindow(Form->findChild<QLabel*>());
    EXPECT_FALSE(Edit->isPopupVisible());
    EXPECT_EQ(Edit->range(), Days(Today, Today));
    EXPECT_EQ(Changed.count(), 1) << "only the setRange above";

    // A click on the field's button closes it and does not open it again.
    ClickInWindow(Button());
    ASSERT_TRUE(Edit->isPopupVisible());
    ClickInWindow(Button());
    EXPECT_FALSE(Edit->isPopupVisible());
}

TEST_P(RangePopupTest, APresetSetsItsRangeClippedToTheBoundsAndClosesThePopup)
{
    // Seven days that end today begin six days back, but the lower bound is three days back, so
    // the preset is expected to give four days, from the bound to today.
    Edit->setDateRange(Today.addDays(-3), Today.addYears(1));
    OpenWithAltDown();
    ClickPreset(QStringLiteral("Last 7 days"));
    EXPECT_FALSE(Edit->isPopupVisible());
    EXPECT_EQ(Edit->range(), Days(Today.addDays(-3), Today));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Finished.count(), 1);

    OpenWithAltDown();
    ClickPreset(QStringLiteral("Yesterday"));
    EXPECT_EQ(Edit->range(), Days(Today.addDays(-1), Today.addDays(-1)));
    OpenWithAltDown();
    ClickPreset(QStringLiteral("This month"));
    // The month starts at its first day or at the bound, whichever is later. On the 20th the bound
    // is the 17th and wins; on the 2nd the bound lies in the month before and the 1st wins. The
    // end is the month's last day, which may come after today, as the upper bound is a year away.
    EXPECT_EQ(Edit->range(),
              Days(std::max(QDate(Today.year(), Today.month(), 1), Edit->minimumDate()),
                   QDate(Today.year(), Today.month(), Today.daysInMonth())));
}

TEST_P(RangePopupTest, APresetWhollyOutsideTheBoundsIsDisabled)
{
    // With today as the lower bound, a preset that ends before today has no day left, while one
    // that contains today keeps at least that day.
    Edit->setDateRange(Today, Today.addYears(1));
    OpenWithAltDown();
    for (const char* name : {"Yesterday", "Last week", "Last month"})
        EXPECT_FALSE(Preset(QString::fromLatin1(name))->flags() & Qt::ItemIsEnabled) << name;
    for (const char* name : {"Today", "This week", "Last 7 days", "This month", "Last 30 days", "This year"})
        EXPECT_TRUE(Preset(QString::fromLatin1(name))->flags() & Qt::ItemIsEnabled) << name;
    // A click on a disabled item chooses nothing: the popup stays open and the field, which was
    // given no range, still has none.
    ClickPreset(QStringLiteral("Yesterday"));
    EXPECT_TRUE(Edit->isPopupVisible());
    EXPECT_FALSE(Edit->range().isValid());
}

TEST_P(RangePopupTest, ThePresetThatMatchesTheRangeIsSelected)
{
    Edit->setRange({Today.addDays(-1), Today.addDays(-1)});
    OpenWithAltDown();
    const QList<QListWidgetItem*> selected = Presets()->selectedItems();
    // Asserted and not just expected, because selected[0] needs a list that is not empty.
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0]->text(), QStringLiteral("Yesterday"));
}

TEST_P(RangePopupTest, TheWeeksBeginOnTheLocalesFirstDay)
{
    OpenWithAltDown();
    ClickPreset(QStringLiteral("This week"));
    const DateRange week = Edit->range();
    // This is where the two locales differ. For Wednesday 15 July 2026 the American week runs from
    // Sunday the 12th to the 18th, the German one from Monday the 13th to the 19th.
    EXPECT_EQ(week.first.dayOfWeek(), Locale().firstDayOfWeek());
    EXPECT_EQ(week.dayCount(), 7);
    EXPECT_TRUE(week.contains(Today));
    OpenWithAltDown();
    ClickPreset(QStringLiteral("Last week"));
    EXPECT_EQ(Edit->range(), Days(week.first.addDays(-7), week.last.addDays(-7)));
}

TEST_P(RangePopupTest, PresetsOfTheProgramAreReckonedWhenThePopupOpens)
{
    Edit->clearPresets();
    // The lambda only throws, so its return type has to be written out; it would otherwise be
    // deduced as void. The exception must not leave the widget: the preset is still listed, but
    // disabled.
    Edit->addPreset(QStringLiteral("Broken"), [](QDate) -> DateRange { throw std::runtime_error("no range"); });
    Edit->addPreset(QStringLiteral("Backwards"), [](QDate today) { return Days(today, today.addDays(-2)); });
    Edit->addPreset(QStringLiteral("Nothing"), [](QDate) { return DateRange(); });
    OpenWithAltDown();
    EXPECT_EQ(Presets()->count(), 3);
    EXPECT_FALSE(Preset(QStringLiteral("Broken"))->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(Preset(QStringLiteral("Nothing"))->flags() & Qt::ItemIsEnabled);
    // Its function returns the later day first, and the field is expected to put the two days in
    // order rather than refuse them.
    ClickPreset(QStringLiteral("Backwards"));
    EXPECT_EQ(Edit->range(), Days(Today.addDays(-2), Today));
}

TEST_P(RangePopupTest, AListOfNoPresetsShowsTheStripAlone)
{
    Edit->clearPresets();
    OpenWithAltDown();
    // The list remains a child of the popup and is only hidden, so findChild() still finds it.
    EXPECT_FALSE(Popup()->findChild<QListWidget*>()->isVisible());
    EXPECT_TRUE(Edit->strip()->isVisible());
}

TEST_P(RangePopupTest, ThePresetsAreAListNamedForScreenReaders)
{
    OpenWithAltDown();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Presets());
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Presets"));
    // The nine built-in presets, those that the test of the disabled presets names one by one.
    EXPECT_EQ(list->childCount(), 9);
    // The strip of two months is a grouping of its arrows and a table a month.
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(Edit->strip());
    EXPECT_EQ(strip->role(), QAccessible::Grouping);
    // The arrows come first, as children 0 and 1, so child 2 is the table of the first month.
    EXPECT_EQ(strip->child(2)->role(), QAccessible::Table);
}

TEST_P(RangePopupTest, ADisabledFieldClosesItsPopup)
{
    OpenWithAltDown();
    // Disabling has to close a popup that is already open, and afterwards a direct call of
    // showPopup() must not open one either.
    Edit->setEnabled(false);
    EXPECT_FALSE(Edit->isPopupVisible());
    Edit->showPopup();
    EXPECT_FALSE(Edit->isPopupVisible());
}

// Each test above runs once for each locale, so expected texts and weekdays must come from the
// locale and not be written out for one of them.
INSTANTIATE_TEST_SUITE_P(Locales, RangePopupTest,
                         ::testing::Values(QLocale(QLocale::English, QLocale::UnitedStates),
                                           QLocale(QLocale::German, QLocale::Germany)),
                         LocaleName);
