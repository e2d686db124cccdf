// SPDX-License-Identifier: MIT
// The strip's words: the caption in the locale's order, the weekday names in the form that
// fits the slots, never a digit, the built-in words in the translation loaded, and a script
// the widget's font lacks drawn by a fallback font.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QTranslator>
#include <calstrip/DateStrip.h>
#include <vector>

#include "../../widget/StripWords.h"

using namespace calstrip;

namespace {

TEST(StripWords, TheCaptionNamesTheMonthAndYearInTheLocalesOrder)
{
    const struct {
        QLocale locale;
        const char* caption;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "July 1996"},
        {QLocale(QLocale::German, QLocale::Germany), "Juli 1996"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "1996年7月"},
        {QLocale(QLocale::Chinese, QLocale::China), "1996年7月"},
        {QLocale(QLocale::Russian, QLocale::Russia), "июль 1996"},
        {QLocale(QLocale::Greek, QLocale::Greece), "Ιούλιος 1996"},
        {QLocale(QLocale::French, QLocale::France), "juillet 1996"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monthCaption(c.locale, 1996, 7).toStdString(), c.caption) << c.locale.name().toStdString();
}

TEST(StripWords, WeekdaysAreTheShortNamesOrTwoLettersOrTheNarrowNamesThatAllFit)
{
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 8));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const int wed = metrics.horizontalAdvance(QStringLiteral("Wed"));
    const int we = metrics.horizontalAdvance(QStringLiteral("We"));
    EXPECT_EQ(weekdayLabels(english, metrics, 200)[0], QStringLiteral("Mon"));
    // Where "Wed" does not fit, no day has its short name.
    const auto two = weekdayLabels(english, metrics, wed - 1);
    EXPECT_EQ(two[0], QStringLiteral("Mo"));
    EXPECT_EQ(two[1], QStringLiteral("Tu"));
    EXPECT_EQ(weekdayLabels(english, metrics, we - 1)[2], QStringLiteral("W"));
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(weekdayLabels(german, metrics, we)[2], QStringLiteral("Mi"));
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    EXPECT_EQ(weekdayLabels(japanese, metrics, 30)[0], QStringLiteral("月"));
    // A script without letter case is not cut: its narrow names stand.
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    EXPECT_EQ(weekdayLabels(arabic, metrics, 12)[0], arabic.dayName(Qt::Monday, QLocale::NarrowFormat));
}

// The C locale's narrow names are "1" to "7", and some locales number the days of the week
// in their narrow names: no label is ever a digit.
TEST(StripWords, NoWeekdayIsNamedByADigit)
{
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 8));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const int width : {200, metrics.horizontalAdvance(QStringLiteral("Wed")) - 1, 1})
        EXPECT_EQ(weekdayLabels(QLocale::c(), metrics, width), weekdayLabels(english, metrics, width)) << width;

    const char* numbering[] = {"az_AZ", "mas_KE", "kde_TZ", "rof_TZ"};
    for (const char* name : numbering) {
        const QLocale locale(QString::fromLatin1(name));
        ASSERT_TRUE(locale.dayName(Qt::Monday, QLocale::NarrowFormat)[0].isDigit()) << name;
        const std::array<QString, 7> labels = weekdayLabels(locale, metrics, 1);
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            const QString& label = labels[static_cast<std::size_t>(day - 1)];
            EXPECT_EQ(label, locale.dayName(day, QLocale::ShortFormat).left(1)) << name << " day " << day;
            EXPECT_TRUE(label[0].isLetter()) << name << " day " << day;
        }
    }
}

TEST(StripWords, TheBuiltInWordsComeInTheLanguageOfTheTranslationLoaded)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(stripWords(german).previousMonth, QStringLiteral("Previous month"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(german, QStringLiteral("calstrip"), QStringLiteral("_"),
                                QStringLiteral(CALSTRIP_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&translator);
    const StripWords words = stripWords(german);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(words.previousMonth, QStringLiteral("Vorheriger Monat"));
    EXPECT_EQ(words.nextMonth, QStringLiteral("Nächster Monat"));
    EXPECT_EQ(words.today, QStringLiteral("heute"));
    EXPECT_EQ(words.selected, QStringLiteral("ausgewählt"));
    EXPECT_EQ(words.notSelected, QStringLiteral("nicht ausgewählt"));
    EXPECT_EQ(words.months[6], QStringLiteral("Juli"));
    EXPECT_EQ(words.weekdays[0], QStringLiteral("Montag"));
}

// A Japanese strip's caption has ink of its own for each of its characters, drawn alone in
// the caption's font: a font that lacked them would draw one missing-glyph box for all.
TEST(StripWords, AJapaneseCaptionHasInkOfItsOwnForEachCharacter)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    ASSERT_EQ(monthCaption(japanese, 1996, 7), QStringLiteral("1996年7月"));
    calstrip::DateStrip strip;
    strip.setDateRange(QDate(1996, 7, 1), QDate(1996, 12, 31));
    strip.setCurrentPage(1996, 7);
    strip.resize(strip.sizeHint());
    const QImage english = strip.grab().toImage();
    strip.setLocale(japanese);
    EXPECT_NE(strip.grab().toImage(), english);

    QFont caption = strip.font();
    caption.setBold(true);
    std::vector<QImage> glyphs;
    for (const QString& character : {QStringLiteral("年"), QStringLiteral("月")}) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(caption);
        painter.drawText(image.rect(), Qt::AlignCenter, character);
        painter.end();
        QImage white(40, 40, QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_NE(image, white) << character.toStdString() << " leaves no ink";
        glyphs.push_back(image);
    }
    EXPECT_NE(glyphs[0], glyphs[1]) << "both characters draw the same box";
}

}  // namespace
