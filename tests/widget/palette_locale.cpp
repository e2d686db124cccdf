// SPDX-License-Identifier: MIT
// The strip in the desktop's colours and language: a dark palette and a change of it, the
// classic scheme, explicit colours over both, a right-to-left layout, the locale's weekend,
// and what a screen reader hears.
#include <QAccessible>
#include <QPalette>
#include <QSignalSpy>
#include <QTranslator>

#include "StripFixture.h"

using calstrip::DateStrip;

namespace {

// Puts the fixture's strip through palette, scheme, layout direction and locale changes, then
// checks what was painted, what the getters return and what the accessible interface says. The
// colour tests sample a few fixed pixels, and the weekend test searches one day's columns for red
// ink. Each sample comes from a new grab of the widget, so no test needs a repaint of its own
// between a change and its check. The fixture starts with July 2026 on show, and the dates,
// captions and month numbers expected here depend on that.
QPalette DarkPalette()
{
    QPalette dark;
    // The roles all get different colours, so a pixel painted from another of these roles fails
    // its comparison. Without a colour group, setColor fills the active, inactive and disabled
    // groups alike.
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x34));
    dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x5C, 0xAA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x66));
    dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x12));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x58));
    return dark;
}

class StripColours : public StripTest {
protected:
    // The ground of the selection band in the middle of a day's slot, the caption band just
    // right of the previous arrow, the band line under the caption, and the tick on the
    // selection band at a day's left edge.
    struct Pixels {
        QRgb ground, caption, line, tick;
    };
    Pixels Read()
    {
        const QImage image = Strip.grab().toImage();
        return {image.pixel(DayPoint(20).x(), Strip.height() - 6), image.pixel(40, 6),
                image.pixel(DayPoint(20).x(), Strip.height() / 3),
                image.pixel(Columns(July(20))->first, Strip.height() - 6)};
    }
};

TEST_F(StripColours, ADarkPaletteGivesThePalettesColoursAndAChangeOfItShowsAtOnce)
{
    const QPalette dark = DarkPalette();
    Strip.setPalette(dark);
    const Pixels pixels = Read();
    EXPECT_EQ(pixels.ground, dark.color(QPalette::Button).rgb());
    EXPECT_EQ(pixels.caption, dark.color(QPalette::Highlight).rgb());
    EXPECT_EQ(pixels.line, dark.color(QPalette::Dark).rgb());
    EXPECT_EQ(pixels.tick, dark.color(QPalette::Mid).rgb());

    QPalette changed = dark;
    changed.setColor(QPalette::Button, QColor(0x11, 0x22, 0x33));
    Strip.setPalette(changed);
    EXPECT_EQ(Read().ground, QColor(0x11, 0x22, 0x33).rgb());
}

TEST_F(StripColours, TheClassicSchemeGivesTheClassicColoursAndSetColoursWinOverEither)
{
    QSignalSpy changed(&Strip, &DateStrip::colorsChanged);
    Strip.setPalette(DarkPalette());
    Strip.setColorScheme(DateStrip::ClassicColors);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Strip.colorScheme(), DateStrip::ClassicColors);
    Pixels pixels = Read();
    EXPECT_EQ(pixels.ground, qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(pixels.caption, qRgb(0x00, 0x00, 0x80));
    EXPECT_EQ(pixels.line, qRgb(0x00, 0x00, 0x00));
    EXPECT_EQ(pixels.tick, qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(Strip.backgroundColor(), QColor(0xC0, 0xC0, 0xC0));

    Strip.setBackgroundColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(Read().ground, qRgb(0x12, 0x34, 0x56));
    Strip.setColorScheme(DateStrip::PaletteColors);
    EXPECT_EQ(Read().ground, qRgb(0x12, 0x34, 0x56));
    Strip.resetBackgroundColor();
    EXPECT_EQ(Read().ground, DarkPalette().color(QPalette::Button).rgb());

    Strip.setColorScheme(static_cast<DateStrip::ColorScheme>(7));
    EXPECT_EQ(Strip.colorScheme(), DateStrip::PaletteColors);
}

TEST_F(StripTest, RightToLeftTheDaysRunFromTheRightAndTheArrowsSwap)
{
    Strip.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(Strip.dateAt(QPoint(Strip.width() - 5, Strip.height() / 2)), July(1));
    EXPECT_EQ(Strip.dateAt(QPoint(4, Strip.height() / 2)), July(31));
    QSignalSpy pages(&Strip, &DateStrip::currentPageChanged);
    // 14 pixels in from the right edge. The click at 14 pixels from the left then goes forward
    // again, from June to July, which makes two page signals.
    QTest::mouseClick(&Strip, Qt::LeftButton, {}, QPoint(Strip.width() - 14, 12));
    EXPECT_EQ(Strip.monthShown(), 6) << "the previous month's arrow stands at the right";
    QTest::mouseClick(&Strip, Qt::LeftButton, {}, QPoint(14, 12));
    EXPECT_EQ(Strip.monthShown(), 7);
    EXPECT_EQ(pages.count(), 2);
}

// Weekday names take the weekend colour (red here, and reddish where anti-aliased) by the locale's working days: Friday
// and Saturday in Israel, Saturday and Sunday in Germany.
TEST_F(StripTest, WeekendsAreTheDaysTheLocaleDoesNotWork)
{
    const QColor weekend(255, 0, 0);
    Strip.setWeekendColor(weekend);
    // Looks through the middle third of the strip, where the weekday names stand, across the day's
    // columns with both ends included. The limits let blended edges count: (230, 80, 80) passes,
    // while black or grey ink fails on one channel or another.
    auto weekendInk = [&](int day) {
        const QImage image = Strip.grab().toImage();
        const auto columns = *Columns(July(day));
        for (int y = Strip.height() / 3; y < Strip.height() * 2 / 3; ++y)
            for (int x = columns.first; x <= columns.second; ++x)
                if (const QColor c = image.pixelColor(x, y); c.red() > 200 && c.green() < 100 && c.blue() < 100)
                    return true;
        return false;
    };
    Strip.setLocale(QLocale(QLocale::Hebrew, QLocale::Israel));
    EXPECT_TRUE(weekendInk(3)) << "Friday 3 July 2026";
    EXPECT_FALSE(weekendInk(5)) << "Sunday 5 July 2026";
    // The same two days trade places, which shows that the weekend is worked out again from the
    // new locale.
    Strip.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_FALSE(weekendInk(3));
    EXPECT_TRUE(weekendInk(5));
}

// Where two letters do not fit, the weekdays' narrow names: the C locale's are digits, and
// a strip in it shows what an English one shows, at every width.
TEST(StripLanguage, TheCLocaleNamesTheDaysAsEnglishDoes)
{
    for (const int width : {400, 624, 1240}) {
        QImage pictures[2];
        const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)};
        for (int i = 0; i < 2; ++i) {
            DateStrip strip;
            strip.setLocale(locales[i]);
            strip.setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
            strip.setCurrentPage(2026, 7);
            strip.resize(width, strip.sizeHint().height());
            pictures[i] = strip.grab().toImage();
        }
        EXPECT_EQ(pictures[0], pictures[1]) << width << " pixels wide";
    }
}

}  // namespace

namespace {

// What a screen reader hears follows the widget's locale and the translation loaded.
TEST_F(StripTest, AScreenReaderHearsTheDaysAndArrowsInTheWidgetsLanguage)
{
    QTranslator german;
    // ASSERT stops the test here if the translation cannot be loaded; otherwise each name below
    // would fail for the same reason.
    ASSERT_TRUE(german.load(QLocale(QLocale::German), QStringLiteral("calstrip"), QStringLiteral("_"),
                            QStringLiteral(CALSTRIP_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    Strip.setLocale(QLocale(QLocale::German, QLocale::Germany));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Strip);
    ASSERT_NE(table, nullptr);
    // The names are all read while the translator is installed and compared once it is gone.
    // Children 0 and 1 are the arrows; the days are reached through the table interface, with 1
    // July at row 0, column 0.
    const QString caption = table->text(QAccessible::Name);
    const QString previous = table->child(0)->text(QAccessible::Name);
    const QString next = table->child(1)->text(QAccessible::Name);
    const QString first = table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(caption, QStringLiteral("Juli 2026"));
    EXPECT_EQ(previous, QStringLiteral("Vorheriger Monat"));
    EXPECT_EQ(next, QStringLiteral("Nächster Monat"));
    EXPECT_EQ(first, QStringLiteral("Mittwoch, 1. Juli 2026"));

    // With no translator left, the month caption still follows the locale, but the arrow's name
    // falls back to its English source text. The interface obtained earlier is asked again, so its
    // names must not be fixed at creation.
    Strip.setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("2026年7月"));
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QStringLiteral("Previous month"));
}

}  // namespace
