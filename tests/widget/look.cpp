// SPDX-License-Identifier: MIT
// The widget's look, painted by its painter on images of a chosen device pixel ratio: at
// ratio 2 all but the texts and the arrows' triangles is the ratio-1 picture doubled, while
// the texts are drawn anew; right to left the picture is mirrored; the words follow the
// locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTranslator>
#include <vector>

#include "../../widget/StripGeometry.h"
#include "../../widget/StripPainter.h"
#include "../../widget/StripWords.h"

using namespace calstrip;

namespace {

StripPicture July2026(const QColor& text)
{
    StripPicture picture;
    StripColors& c = picture.colors;
    c.background = QColor(192, 192, 192);
    c.caption = QColor(0, 0, 128);
    c.captionText = text;
    c.line = Qt::black;
    c.day = text;
    c.weekday = text;
    c.weekend = text;
    c.selection = QColor(0, 0, 128);
    c.tick = QColor(128, 128, 128);
    c.shadow = QColor(128, 128, 128);
    c.light = Qt::white;
    c.arrow = Qt::black;
    c.disabledArrow = QColor(128, 128, 128);
    picture.font = QFont(QStringLiteral("DejaVu Sans"), 8);
    picture.captionFont = picture.font;
    picture.captionFont.setBold(true);
    picture.caption = QStringLiteral("July 2026");
    picture.dayCount = 31;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int day = 1; day <= 31; ++day)
        picture.days[static_cast<std::size_t>(day - 1)].weekday
            = english.dayName(QDate(2026, 7, day).dayOfWeek(), QLocale::ShortFormat).left(2);
    picture.selected.Add(3, 9);
    return picture;
}

QImage Painted(double ratio, const StripPicture& picture, bool mirrored = false)
{
    const StripGeometry geometry(QSize(624, 70), 31, mirrored, 16);
    QImage image(qRound(624 * ratio), qRound(70 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    StripPainter().paint(painter, geometry, picture);
    return image;
}

QImage Doubled(const QImage& image)
{
    return image.scaled(image.width() * 2, image.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Where two images of one size differ, widened by a pixel all round.
std::vector<bool> DifferenceMask(const QImage& a, const QImage& b)
{
    std::vector<bool> mask(static_cast<std::size_t>(a.width()) * a.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, a.height() - 1); ++v)
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, a.width() - 1); ++u)
                    mask[static_cast<std::size_t>(v) * a.width() + u] = true;
        }
    }
    return mask;
}

TEST(WidgetLook, AtRatioTwoAllButTextAndTrianglesIsTheRatioOnePictureDoubled)
{
    const QImage one = Painted(1, July2026(Qt::black));
    const QImage two = Painted(2, July2026(Qt::black));
    ASSERT_EQ(two.size(), one.size() * 2);
    const QImage doubled = Doubled(one);
    const std::vector<bool> textAtTwo = DifferenceMask(two, Painted(2, July2026(Qt::white)));
    const std::vector<bool> textAtOne = DifferenceMask(doubled, Doubled(Painted(1, July2026(Qt::white))));
    const StripGeometry geometry(QSize(624, 70), 31, false, 16);
    const QRect triangles[]
        = {geometry.previousArrow().adjusted(2, 2, -2, -2), geometry.nextArrow().adjusted(2, 2, -2, -2)};
    int compared = 0;
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * two.width() + x;
            const bool inTriangle = triangles[0].contains(x / 2, y / 2) || triangles[1].contains(x / 2, y / 2);
            if (textAtTwo[at] || textAtOne[at] || inTriangle)
                continue;
            ++compared;
            ASSERT_EQ(two.pixel(x, y), doubled.pixel(x, y)) << "at (" << x << ", " << y << ")";
        }
    }
    EXPECT_GT(compared, two.width() * two.height() * 3 / 4);
    // The texts are drawn anew at twice the size, not scaled.
    int textPixels = 0;
    int differing = 0;
    for (std::size_t at = 0; at < textAtTwo.size(); ++at) {
        if (!textAtTwo[at])
            continue;
        ++textPixels;
        const int x = static_cast<int>(at % static_cast<std::size_t>(two.width()));
        const int y = static_cast<int>(at / static_cast<std::size_t>(two.width()));
        differing += two.pixel(x, y) != doubled.pixel(x, y);
    }
    EXPECT_GT(differing, textPixels / 10);
}

TEST(WidgetLook, RightToLeftTheStripIsMirroredWithItsTextsReadingForwards)
{
    StripPicture picture = July2026(Qt::black);
    picture.dayCount = 0;  // no day labels, which are not mirrored glyph by glyph
    picture.caption.clear();
    const QImage forwards = Painted(1, picture);
    const QImage mirrored = Painted(1, picture, true);
    EXPECT_EQ(mirrored, forwards.mirrored(true, false));

    const StripGeometry geometry(QSize(624, 70), 31, true, 16);
    EXPECT_TRUE(geometry.onPreviousArrow(QPoint(610, 12)));
    EXPECT_TRUE(geometry.onNextArrow(QPoint(12, 12)));
    EXPECT_EQ(geometry.dayAt(QPoint(618, 40)), 1);
    EXPECT_EQ(geometry.dayAt(QPoint(4, 40)), 31);
    EXPECT_EQ(geometry.numberBox(1).right(), 623 - StripGeometry(QSize(624, 70), 31, false, 16).numberBox(1).left());
}

TEST(WidgetLook, TheCaptionNamesTheMonthAndYearInTheLocalesOrder)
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

TEST(WidgetLook, WeekdaysAreTheShortNamesOrTwoLettersOrTheNarrowNamesThatAllFit)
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
TEST(WidgetLook, NoWeekdayIsNamedByADigit)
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

}  // namespace

namespace {

TEST(WidgetLook, TheBuiltInWordsComeInTheLanguageOfTheTranslationLoaded)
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
    EXPECT_EQ(words.months[6], QStringLiteral("Juli"));
    EXPECT_EQ(words.weekdays[0], QStringLiteral("Montag"));
}

// Each of the characters' ink, drawn alone in the caption's font: a font that lacks them
// would draw one missing-glyph box for all.
TEST(WidgetLook, AJapaneseCaptionHasInkOfItsOwnForEachCharacter)
{
    const QString caption = monthCaption(QLocale(QLocale::Japanese, QLocale::Japan), 1996, 7);
    ASSERT_EQ(caption, QStringLiteral("1996年7月"));
    StripPicture picture = July2026(Qt::white);
    picture.caption = caption;
    const QImage strip = Painted(1, picture);
    const QImage blank = Painted(1, [] {
        StripPicture empty = July2026(Qt::white);
        empty.caption.clear();
        return empty;
    }());
    EXPECT_NE(strip, blank);

    std::vector<QImage> glyphs;
    for (const QString& character : {QStringLiteral("年"), QStringLiteral("月")}) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(picture.captionFont);
        painter.drawText(image.rect(), Qt::AlignCenter, character);
        painter.end();
        glyphs.push_back(image);
        QImage white(40, 40, QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_NE(image, white) << character.toStdString() << " leaves no ink";
    }
    EXPECT_NE(glyphs[0], glyphs[1]) << "both characters draw the same box";
}

}  // namespace
