// SPDX-License-Identifier: MIT
// The range field typed into under two locales: texts that read, texts that do not, the
// bounds, Return and Escape in a dialog, and the properties.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <calstrip/DateStrip.h>

#include "DateRangePrinter.h"
#include "RangeEditFixture.h"

using calstrip::DateRange;
using calstrip::DateRangeEdit;
using calstrip::DateStrip;

namespace {
// Read once when the program starts, so that the dates the tests build from it all count from the
// same day.
const QDate Today = QDate::currentDate();
}

TEST_P(RangeEditTest, ATypedRangeIsTakenAtReturnAndShownInTheDisplayFormat)
{
    const DateRange week{Today.addDays(-3), Today.addDays(3)};
    Type(Text(week.first, week.last));
    // Typing alone must not touch the range; the text is only read when it is committed.
    EXPECT_FALSE(Edit->range().isValid()) << "taken before Return";
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->range(), week);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed[0][0].value<DateRange>(), week);
    EXPECT_EQ(Finished.count(), 1);
    EXPECT_EQ(Field()->text(), Text(week.first, week.last));
    EXPECT_FALSE(Warned());

    // Turned round, in ISO 8601, one day: each shown again in the display format.
    Type(Date(week.last) + QStringLiteral(" - ") + Date(week.first));
    // The ends come in reverse order and with a plain hyphen, yet read as the same week. The range
    // is therefore not announced again, although the text is rewritten and editing counts as
    // finished.
    Press(Qt::Key_Return);
    EXPECT_EQ(Changed.count(), 1) << "the same range again";
    EXPECT_EQ(Field()->text(), Text(week.first, week.last));
    // The two ISO dates are joined by a slash, the standard's own form for an interval.
    Type(Today.toString(Qt::ISODate) + u'/' + Today.addDays(1).toString(Qt::ISODate));
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->range(), Days(Today, Today.addDays(1)));
    EXPECT_EQ(Field()->text(), Text(Today, Today.addDays(1)));
    Type(Date(Today));
    // The keypad's Enter has to work as Return does. A lone date is a range of one day, and is
    // shown as one date rather than as two equal ends.
    Press(Qt::Key_Enter);
    EXPECT_EQ(Edit->range(), Days(Today, Today));
    EXPECT_EQ(Field()->text(), Date(Today));
    // Three different ranges were taken in four commits: the week, two days and one day, with the
    // week entered twice.
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(Finished.count(), 4);
}

TEST_P(RangeEditTest, LeavingTheFieldTakesTheText)
{
    Type(Text(Today, Today.addDays(2)));
    // Moving the focus commits the text without Return, and the counts of one show that it is not
    // taken twice.
    Other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Edit->range(), Days(Today, Today.addDays(2)));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Finished.count(), 1);
}

TEST_P(RangeEditTest, ATextThatDoesNotReadKeepsTheRangeSaysWhyAndEmitsNothing)
{
    const DateRange kept{Today, Today.addDays(1)};
    Edit->setRange(kept);
    // Setting the range by code emits the signal too, so the count starts afresh before the
    // refused texts.
    Changed.clear();
    // Both dates read well but lie wholly past the default maximum, so nothing is left to clip and
    // the text is refused.
    const QString farAway = Text(Today.addYears(5), Today.addYears(5).addDays(3));
    // Nothing at all, a missing end on either side, plain words, a day that does not exist, and
    // dates out of bounds. An empty text is refused like the rest: wiping the field does not clear
    // the range.
    const QString bad[] = {
        QString(),
        Date(Today) + QStringLiteral(" –"),
        QStringLiteral("– ") + Date(Today),
        QStringLiteral("next tuesday"),
        Date(Today) + QStringLiteral(" – 99/99/99"),
        farAway,
    };
    for (const QString& text : bad) {
        Type(text);
        Press(Qt::Key_Return);
        EXPECT_EQ(Edit->range(), kept) << text.toStdString();
        EXPECT_TRUE(Warned()) << text.toStdString();
        const QString why = Accessible(Field(), QAccessible::Description);
        EXPECT_FALSE(why.isEmpty()) << text.toStdString();
        // The reason is given twice, as a tooltip for the eye and as the accessible description
        // for a screen reader, and the two must not differ.
        EXPECT_EQ(Field()->toolTip(), why);
        EXPECT_EQ(Field()->text(), text) << "the typed text stays to be mended";
        // Leaving the field keeps the mark and the range too.
        Other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Edit->range(), kept);
        // The next text, and the Escape after the loop, are typed into the field, so it needs the
        // focus back.
        Edit->setFocus(Qt::TabFocusReason);
    }
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Finished.count(), 0);
    // The text refused last was the one five years ahead, so its reason must name that date.
    EXPECT_TRUE(Accessible(Field(), QAccessible::Description).contains(Date(Today.addYears(5))));

    // Escape writes the text anew from the range that was kept, and takes the mark and the reason
    // away with it.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Field()->text(), Text(kept.first, kept.last));
    EXPECT_FALSE(Warned());
    EXPECT_TRUE(Accessible(Field(), QAccessible::Description).isEmpty());
}

TEST_P(RangeEditTest, ATypedRangeIsClippedToTheBounds)
{
    Edit->setDateRange(Today, Today.addDays(10));
    // The typed range sticks out by five days at the start and ten at the end. Because part of it
    // lies inside, it is cut to the bounds and accepted, not refused.
    Type(Text(Today.addDays(-5), Today.addDays(20)));
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->range(), Days(Today, Today.addDays(10)));
    EXPECT_EQ(Field()->text(), Text(Today, Today.addDays(10)));
}

TEST_P(RangeEditTest, TenMegabytesPastedAreRefusedAndQuotedShort)
{
    Edit->setRange({Today, Today});
    Changed.clear();
    // A date that reads, then a dash and 10485760 nines, so the trouble only begins at the second
    // date. It goes through the clipboard, since sending it key by key would take far too long.
    QApplication::clipboard()->setText(Date(Today) + QStringLiteral(" – ") + QString(10 * 1024 * 1024, u'9'));
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    // Only proves that a long text arrived; without it the checks below could pass on an empty
    // field.
    ASSERT_GT(Field()->text().size(), 1000);
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->range(), Days(Today, Today));
    EXPECT_EQ(Changed.count(), 0);
    const QString why = Accessible(Field(), QAccessible::Description);
    // The reason quotes the start of the text and ends the quotation with dots. Quoted whole, it
    // would make a tooltip of enormous length.
    EXPECT_TRUE(why.contains(Date(Today) + QStringLiteral(" – 999"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("..."))) << why.toStdString();
    EXPECT_LT(why.size(), 200);
}

TEST_P(RangeEditTest, ReturnGoesOnToTheDialogOnlyWhenTheTextReads)
{
    QDialog dialog;
    dialog.setLocale(Locale());
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new DateRangeEdit;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    // A default button is pressed by any Return that reaches the dialog, and here that accepts it.
    // A dialog still open after Return therefore means that the field kept the key to itself.
    ok->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    dialog.activateWindow();
    // Focus and typed keys depend on the window being active, which the window system may grant
    // only some time after show().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("garbage"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "a refused text closed the dialog";
    Press(Qt::Key_Escape);
    // The first Escape only undoes the typing. A user who wants to leave the dialog presses it
    // again, over the restored text.
    EXPECT_TRUE(dialog.isVisible()) << "Escape over a changed text closed the dialog";
    Type(Date(Today));
    Press(Qt::Key_Return);
    // One Return does both jobs: the field takes the range, and the key then goes on to the
    // default button.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(edit->range(), Days(Today, Today));
}

TEST_P(RangeEditTest, EscapeOverTheShownTextGoesOnToTheDialog)
{
    QDialog dialog;
    auto* edit = new DateRangeEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus(Qt::TabFocusReason);
    // Nothing has been typed, so the field has nothing to restore and must let the key through to
    // QDialog, which rejects on Escape.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_P(RangeEditTest, ARangeSetByCodeIsTurnedRoundAndHeldToTheBounds)
{
    Edit->setRange({Today.addDays(4), Today});
    EXPECT_EQ(Edit->range(), Days(Today, Today.addDays(4)));
    EXPECT_EQ(Field()->text(), Text(Today, Today.addDays(4)));
    // Three years back is before the default minimum, so the start is moved up to it.
    Edit->setRange({Today.addYears(-3), Today});
    EXPECT_EQ(Edit->range(), Days(Edit->minimumDate(), Today));
    // The bound now ends yesterday, so the range that ended today is shortened to fit, which
    // counts as a change.
    Edit->setMaximumDate(Today.addDays(-1));
    EXPECT_EQ(Edit->range(), Days(Edit->minimumDate(), Today.addDays(-1)));
    // This minimum lies past the maximum of yesterday, so the maximum is pushed up to the same
    // day. The range ends before that one allowed day and is dropped.
    Edit->setMinimumDate(Today.addDays(2));
    EXPECT_EQ(Edit->maximumDate(), Today.addDays(2)) << "the maximum moves with the minimum, as the strip's";
    EXPECT_FALSE(Edit->range().isValid()) << "a range wholly outside the bounds empties the field";
    EXPECT_TRUE(Field()->text().isEmpty());
    // Bounds given in the wrong order are swapped, just as a range's ends are.
    Edit->setDateRange(Today.addDays(9), Today);
    EXPECT_EQ(std::pair(Edit->minimumDate(), Edit->maximumDate()), std::pair(Today, Today.addDays(9)));
    // A range with one end missing counts as no range. The field is empty already, so no signal
    // follows.
    Edit->setRange({Today, QDate()});
    EXPECT_FALSE(Edit->range().isValid());
    // One for the turned range, one for the clipped start, one for the shortened end and one for
    // the emptied field.
    EXPECT_EQ(Changed.count(), 4);
}

TEST_P(RangeEditTest, AReadOnlyFieldTakesNoTypingAndOpensNoPopup)
{
    Edit->setRange({Today, Today});
    Changed.clear();
    Edit->setReadOnly(true);
    EXPECT_TRUE(Edit->isReadOnly());
    // Neither the typing nor the Return may leave a trace: the field goes on showing the one day.
    Type(QStringLiteral("garbage"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Field()->text(), Date(Today));
    // Alt+Down, F4 and the call from code are the three ways tried here, and a read-only field
    // refuses them all.
    Press(Qt::Key_Down, Qt::AltModifier);
    Press(Qt::Key_F4);
    Edit->showPopup();
    EXPECT_FALSE(Edit->isPopupVisible());
    EXPECT_EQ(Changed.count(), 0);
}

TEST_P(RangeEditTest, MonthsShownIsHeldToOneToTwelve)
{
    QSignalSpy months(Edit, &DateRangeEdit::monthsShownChanged);
    EXPECT_EQ(Edit->monthsShown(), 2);
    // Each value set, with the value kept. The count changes only at 3, 1 and 12, so there are
    // three signals: the second 3, the -7 after the 0, and the 12 after the 40 alter nothing.
    const std::pair<int, int> cases[] = {{3, 3}, {3, 3}, {0, 1}, {-7, 1}, {40, 12}, {12, 12}};
    for (const auto& [set, kept] : cases) {
        Edit->setMonthsShown(set);
        EXPECT_EQ(Edit->monthsShown(), kept) << set;
    }
    ASSERT_EQ(months.count(), 3);
    EXPECT_EQ(months[2][0].toInt(), 12);
    EXPECT_EQ(Edit->property("monthsShown").toInt(), 12);
}

TEST_P(RangeEditTest, ThePopupShowsMonthsShownMonthsFromTheRangesFirst)
{
    // Fixed dates instead of Today, so that the month the popup opens on is known to be July.
    Edit->setRange({QDate(2026, 7, 10), QDate(2026, 7, 14)});
    Edit->setMonthsShown(3);
    Edit->showPopup();
    ASSERT_TRUE(Edit->isPopupVisible());
    DateStrip& strip = *Edit->strip();
    EXPECT_EQ(strip.monthsShown(), 3);
    EXPECT_EQ(strip.monthShown(), 7);
    // Compared with a fresh strip's hint, so the expected width follows the font and style in use.
    EXPECT_EQ(strip.sizeHint().width(), 3 * DateStrip().sizeHint().width()) << "the popup is as wide as three months";
    EXPECT_GE(strip.width(), strip.minimumSizeHint().width());

    QSignalSpy months(Edit, &DateRangeEdit::monthsShownChanged);
    // Changed from the other side this time: the strip in the popup passes its new count back to
    // the field, which emits its own signal once.
    strip.setMonthsShown(1);
    EXPECT_EQ(Edit->monthsShown(), 1) << "the field and its strip never disagree";
    EXPECT_EQ(months.count(), 1);
}

TEST_P(RangeEditTest, TheDisplayFormatIsTheLocalesShortOneUnlessSet)
{
    EXPECT_EQ(Edit->displayFormat(), Locale().dateFormat(QLocale::ShortFormat));
    Edit->setRange({QDate(2026, 7, 10), QDate(2026, 7, 14)});
    Edit->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    // Built with the test's locale because MMM is a month's name, which differs between the two
    // languages.
    const QString first = Locale().toString(QDate(2026, 7, 10), QStringLiteral("d MMM yyyy"));
    EXPECT_EQ(Field()->text(),
              first + QStringLiteral(" – ") + Locale().toString(QDate(2026, 7, 14), QStringLiteral("d MMM yyyy")));
    // The format set must serve for reading as well as for showing, so a date typed in it has to
    // be understood.
    Type(first);
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->range(), Days(QDate(2026, 7, 10), QDate(2026, 7, 10)));
    Edit->resetDisplayFormat();
    // The reset rewrites the text at once from the range, with no need to commit it again.
    EXPECT_EQ(Field()->text(), Date(QDate(2026, 7, 10)));
    // A field that follows the locale follows a change of it.
    const QLocale other = Locale().language() == QLocale::German ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                                 : QLocale(QLocale::German, QLocale::Germany);
    // The new locale is picked to differ from the one under test, or the unchanged text could pass
    // for an updated one.
    Edit->setLocale(other);
    EXPECT_EQ(Field()->text(), other.toString(QDate(2026, 7, 10), other.dateFormat(QLocale::ShortFormat)));
}

TEST_P(RangeEditTest, TheFieldIsAnEditableTextNamedByItsLabel)
{
    Edit->setRange({Today, Today.addDays(1)});
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Field());
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    // No name has been set on the field yet, so this one comes from its label; the name set
    // further down takes precedence over it.
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Report period:"));
    ASSERT_TRUE(field->textInterface());
    EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()), Text(Today, Today.addDays(1)));
    ASSERT_TRUE(Button());
    EXPECT_EQ(Accessible(Button(), QAccessible::Name), QStringLiteral("Choose dates"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Button())->role(), QAccessible::Button);
    Edit->setAccessibleName(QStringLiteral("Period"));
    // The focus leaves and comes back, so the name must still be right when the field is entered
    // again.
    Other->setFocus();
    Edit->setFocus();
    EXPECT_EQ(Accessible(Field(), QAccessible::Name), QStringLiteral("Period"));
}

TEST_P(RangeEditTest, ThePresetsAreTheDefaultListUntilChanged)
{
    // The comparison covers the order as well as the words, which are English because no
    // translation is installed at this point.
    const QStringList defaults = {"Today",      "Yesterday",  "This week",    "Last week", "Last 7 days",
                                  "This month", "Last month", "Last 30 days", "This year"};
    EXPECT_EQ(Edit->presetNames(), defaults);
    Edit->clearPresets();
    // An emptied list stays empty and does not fall back to the defaults.
    EXPECT_TRUE(Edit->presetNames().isEmpty());
    // A preset is a name with a function that gets the current day and returns the range, so its
    // dates can move on with the calendar. Here that is the seven days starting a week from today.
    Edit->addPreset(QStringLiteral("Next week"), [](QDate today) { return Days(today.addDays(7), today.addDays(13)); });
    EXPECT_EQ(Edit->presetNames(), QStringList{QStringLiteral("Next week")});
}

// Runs every test of the suite once per locale. The two write short dates differently, month first
// with slashes against day first with dots, so a reader that knew only one order would fail.
INSTANTIATE_TEST_SUITE_P(Locales, RangeEditTest,
                         ::testing::Values(QLocale(QLocale::English, QLocale::UnitedStates),
                                           QLocale(QLocale::German, QLocale::Germany)),
                         LocaleName);

TEST(RangeEditWords, ThePresetsAndTheButtonComeInTheLanguageOfTheTranslationLoaded)
{
    QTranslator german;
    // Qt looks for the most specific file first, with language and country, then falls back to the
    // language alone.
    ASSERT_TRUE(german.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("calstrip"), QStringLiteral("_"),
                            QStringLiteral(CALSTRIP_TRANSLATIONS_DIR)));
    // Made before the translator is installed, so its names can turn German only through the
    // language change event.
    DateRangeEdit before;
    QCoreApplication::installTranslator(&german);
    // Qt posts the language change to the widgets, and no event loop is running here to deliver
    // it, so the queue is emptied by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    DateRangeEdit after;
    // The words are collected while the translation is still in place; read after its removal they
    // would be English again.
    const QStringList names = after.presetNames();
    const QStringList translatedLater = before.presetNames();
    // Only a direct child will do, so that a tool button deeper inside the field is not found
    // instead.
    const QString buttonName = after.findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)->accessibleName();
    QCoreApplication::removeTranslator(&german);
    // Removing the translator posts the same event again, and the last check relies on its having
    // been delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList expected = {"Heute",        "Gestern",       "Diese Woche",    "Letzte Woche", "Letzte 7 Tage",
                                  "Dieser Monat", "Letzter Monat", "Letzte 30 Tage", "Dieses Jahr"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(translatedLater, expected) << "a field made before the translation follows it";
    EXPECT_EQ(buttonName, QStringLiteral("Zeitraum wählen"));
    EXPECT_EQ(before.presetNames().first(), QStringLiteral("Today")) << "and back when it is removed";
}
