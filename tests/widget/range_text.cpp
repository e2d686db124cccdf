// SPDX-License-Identifier: MIT
// Reading and writing the texts of a range field: the display formats of two locales, the
// separators, ISO 8601, two-digit years, and the texts that read as no range.
#include <gtest/gtest.h>

#include <calstrip/DateRange.h>

#include "DateRangePrinter.h"
#include "widget/rangeedit/QuotedText.h"
#include "widget/rangeedit/RangeText.h"

using namespace calstrip;

namespace {

// The format is the locale's own short one. The default reference date makes a two-digit year fall
// in 2000 to 2099, and both separator words are known to either form, whatever its language.
DateTextForm Form(QLocale::Language language, QLocale::Country country, QDate centuryOf = QDate(2026, 7, 1))
{
    const QLocale locale(language, country);
    return {locale, locale.dateFormat(QLocale::ShortFormat), centuryOf, {QStringLiteral("to"), QStringLiteral("bis")}};
}

const DateTextForm English = Form(QLocale::English, QLocale::UnitedStates);
const DateTextForm German = Form(QLocale::German, QLocale::Germany);

DateRange Days(QDate first, QDate last) { return {first, last}; }

// The text is UTF-8, since the cases hold en dashes, and so it is converted with fromUtf8() where
// it is read.
struct ReadCase {
    const char* text;
    DateRange range;
};

}  // namespace

// The cases below are written out in these two formats. Should the locale data of the Qt in use
// differ, this test fails first and tells why the others do.
TEST(RangeText, TheLocalesShortFormatsAreTheOnesReadHere)
{
    EXPECT_EQ(English.format, QStringLiteral("M/d/yy"));
    EXPECT_EQ(German.format, QStringLiteral("dd.MM.yy"));
}

TEST(RangeText, ReadsEachSeparatorTheIsoFormAndASingleDate)
{
    const DateRange july = Days(QDate(2026, 7, 10), QDate(2026, 7, 14));
    const DateRange oneDay = Days(QDate(2026, 7, 10), QDate(2026, 7, 10));
    // Dates in reverse order are swapped, a four-digit year is taken although the format has two
    // digits, and the two ends may be in different forms. The separators also occur inside dates:
    // "7/10/26" must not be split at its slashes nor "2026-07-10" at its hyphens, and each reads
    // as a single day.
    const ReadCase english[] = {
        {"7/10/26 – 7/14/26", july},
        {"7/10/26–7/14/26", july},
        {"7/10/26 - 7/14/26", july},
        {"7/10/26 to 7/14/26", july},
        {"7/10/26 TO 7/14/26", july},
        {"  7/10/26 – 7/14/26  ", july},
        {"7/14/26 – 7/10/26", july},
        {"7/10/2026 – 7/14/2026", july},
        {"07/10/26 – 7/14/26", july},
        {"2026-07-10/2026-07-14", july},
        {"2026-07-14/2026-07-10", july},
        {"2026-07-10 – 7/14/26", july},
        {"7/10/26", oneDay},
        {"2026-07-10", oneDay},
        {"12/31/25 – 1/2/26", Days(QDate(2025, 12, 31), QDate(2026, 1, 2))},
    };
    for (const ReadCase& c : english) {
        const RangeReading reading = readRangeText(QString::fromUtf8(c.text), English);
        EXPECT_EQ(reading.fault, RangeTextFault::None) << c.text;
        EXPECT_EQ(reading.range, c.range) << c.text;
    }
    // The ISO form reads the same in each locale; the other texts follow the German order of day,
    // month, year.
    const ReadCase german[] = {
        {"10.07.26 – 14.07.26", july},   {"10.07.26 - 14.07.26", july}, {"10.07.26 bis 14.07.26", july},
        {"14.07.26 bis 10.07.26", july}, {"10.07.2026", oneDay},        {"2026-07-10/2026-07-14", july},
    };
    for (const ReadCase& c : german) {
        const RangeReading reading = readRangeText(QString::fromUtf8(c.text), German);
        EXPECT_EQ(reading.fault, RangeTextFault::None) << c.text;
        EXPECT_EQ(reading.range, c.range) << c.text;
    }
}

// As QDateEdit reads a two-digit year into the century of the date it shows.
TEST(RangeText, ATwoDigitYearFallsInTheCenturyOfTheReferenceDate)
{
    // The year 99 becomes 2099 and not the nearer 1999: the century is that of the reference date,
    // with no window around it.
    EXPECT_EQ(readDateText(u"7/10/99", English), QDate(2099, 7, 10));
    EXPECT_EQ(readDateText(u"7/10/26", Form(QLocale::English, QLocale::UnitedStates, QDate(1950, 6, 1))),
              QDate(1926, 7, 10));
    EXPECT_EQ(readDateText(u"10.07.26", Form(QLocale::German, QLocale::Germany, QDate(2150, 1, 1))),
              QDate(2126, 7, 10));
    // 29 February of a year 00 is a date in a century that has one, and none in one without.
    EXPECT_EQ(readDateText(u"2/29/00", English), QDate(2000, 2, 29));
    EXPECT_EQ(readDateText(u"29.02.00", German), QDate(2000, 2, 29));
    // 1900 is no leap year but 2000 is, so the day has to be checked in the century of the
    // reference date and not in another one.
    EXPECT_FALSE(readDateText(u"29.02.00", Form(QLocale::German, QLocale::Germany, QDate(1950, 1, 1))).isValid());
    // 2001 has no 29 February; the text is refused rather than moved on to 1 March.
    EXPECT_FALSE(readDateText(u"2/29/01", English).isValid());
    EXPECT_EQ(readDateText(u"2/29/24", English), QDate(2024, 2, 29));
    // Where the century is the first, year 00 would be the year 0, which is none.
    EXPECT_FALSE(readDateText(u"1/1/00", Form(QLocale::English, QLocale::UnitedStates, QDate(50, 1, 1))).isValid());
}

TEST(RangeText, AFormatWithAFourDigitYearReadsTheYearAsWritten)
{
    // Built by hand and not by Form(), because the format has to hold a month name and a year of
    // four digits. It knows one separator word only.
    const DateTextForm full{QLocale(QLocale::English, QLocale::UnitedKingdom),
                            QStringLiteral("d MMM yyyy"),
                            QDate(2026, 1, 1),
                            {QStringLiteral("to")}};
    EXPECT_EQ(readRangeText(u"10 Jul 2026 to 14 Jul 2026", full).range, Days(QDate(2026, 7, 10), QDate(2026, 7, 14)));
    EXPECT_EQ(readDateText(u"10 Jul 1926", full), QDate(1926, 7, 10));
    EXPECT_FALSE(readDateText(u"10 Jux 2026", full).isValid());
    EXPECT_TRUE(hasTwoDigitYear(QStringLiteral("dd.MM.yy")));
    EXPECT_FALSE(hasTwoDigitYear(QStringLiteral("d MMM yyyy")));
    // Quoted letters in a Qt date format are literal text, so this "yy" is no year field; and the
    // "yy" within "yyyy" must not count as one either.
    EXPECT_FALSE(hasTwoDigitYear(QStringLiteral("'yy' d MMM yyyy")));
}

TEST(RangeText, TextsThatReadAsNoRangeSayWhy)
{
    // The unread member is the part of the text that could not be read as a date. It is empty
    // where a date is missing or the whole text is blank, as there is nothing to quote.
    struct FaultCase {
        const char* text;
        RangeTextFault fault;
        const char* unread;
    };
    // A lone separator lacks both dates and is reported as lacking the first. Of three dates
    // joined by dashes, the text is split at the first dash, so "7/14/26 – 7/20/26" is what
    // remains unread; three ISO dates joined by slashes are left unread as a whole.
    const FaultCase cases[] = {
        {"", RangeTextFault::Empty, ""},
        {"   ", RangeTextFault::Empty, ""},
        {"7/10/26 –", RangeTextFault::NoLastDate, ""},
        {"7/10/26 - ", RangeTextFault::NoLastDate, ""},
        {"7/10/26 to", RangeTextFault::NoLastDate, ""},
        {"– 7/14/26", RangeTextFault::NoFirstDate, ""},
        {"–", RangeTextFault::NoFirstDate, ""},
        {"2026-07-10/", RangeTextFault::NoLastDate, ""},
        {"/2026-07-14", RangeTextFault::NoFirstDate, ""},
        {"garbage", RangeTextFault::NotADate, "garbage"},
        {"7/10/26 – soon", RangeTextFault::NotADate, "soon"},
        {"13/40/26 – 7/14/26", RangeTextFault::NotADate, "13/40/26"},
        {"7/10/26x", RangeTextFault::NotADate, "7/10/26x"},
        {"7/10", RangeTextFault::NotADate, "7/10"},
        {"2026-02-30/2026-03-01", RangeTextFault::NotADate, "2026-02-30"},
        {"2026-07-10/2026-07-14/2026-07-20", RangeTextFault::NotADate, "2026-07-10/2026-07-14/2026-07-20"},
        {"7/10/26 – 7/14/26 – 7/20/26", RangeTextFault::NotADate, "7/14/26 – 7/20/26"},
    };
    for (const FaultCase& c : cases) {
        const RangeReading reading = readRangeText(QString::fromUtf8(c.text), English);
        EXPECT_EQ(reading.fault, c.fault) << c.text;
        EXPECT_EQ(reading.unread, QString::fromUtf8(c.unread)) << c.text;
        // No half range is handed out, even where one of the two dates could be read.
        EXPECT_FALSE(reading.range.isValid()) << c.text;
    }
    // A German field reads no English date.
    EXPECT_EQ(readRangeText(u"7/10/26", German).fault, RangeTextFault::NotADate);
}

TEST(RangeText, TenMegabytesAreRefusedUnreadAndQuotedShort)
{
    // The beginning would read as a first date and a separator, so only the length can account for
    // the result TooLong.
    const QString huge = QStringLiteral("7/10/26 – ") + QString(10 * 1024 * 1024, u'7');
    EXPECT_EQ(readRangeText(huge, English).fault, RangeTextFault::TooLong);
    // These are all blanks and still TooLong, not Empty: the length is checked on the text as
    // given, before blanks are trimmed. One character fewer is within the limit.
    EXPECT_EQ(readRangeText(QString(maxRangeTextLength + 1, u' '), English).fault, RangeTextFault::TooLong);
    const QString quoted = quotedText(huge);
    EXPECT_EQ(quoted, huge.first(maxQuotedCharacters) + QStringLiteral("..."));
    // A text of the longest length is read, and refused only for what it holds.
    EXPECT_EQ(readRangeText(QString(maxRangeTextLength, u'\u2013'), English).fault, RangeTextFault::NoFirstDate);
}

TEST(RangeText, AQuoteShowsControlCharactersEscapedInOneLine)
{
    // Tab, line feed and carriage return become a backslash and a letter; a control character
    // without such a short form is written as \x and two hexadecimal digits.
    EXPECT_EQ(quotedText(u"a\tb\nc\rd\x01"), QStringLiteral("a\\tb\\nc\\rd\\x01"));
    // U+2028 and U+2029 are line and paragraph separators. They are not in the ASCII control range
    // but would still break the quote into several lines.
    EXPECT_EQ(quotedText(u"Jul\u2028y\u2029"), QStringLiteral("Jul\\u2028y\\u2029"));
    EXPECT_EQ(quotedText(u"short"), QStringLiteral("short"));
}

TEST(RangeText, WritesFirstAndLastOrTheOneDay)
{
    EXPECT_EQ(writeRangeText(Days(QDate(2026, 7, 10), QDate(2026, 7, 14)), English),
              QStringLiteral("7/10/26 – 7/14/26"));
    EXPECT_EQ(writeRangeText(Days(QDate(2026, 7, 10), QDate(2026, 7, 14)), German),
              QStringLiteral("10.07.26 – 14.07.26"));
    EXPECT_EQ(writeRangeText(Days(QDate(2026, 7, 10), QDate(2026, 7, 10)), English), QStringLiteral("7/10/26"));
    // An invalid range is written as an empty text, which in turn reads as Empty.
    EXPECT_EQ(writeRangeText(DateRange(), English), QString());
    // Chosen so that a mix-up of day and month shows: 1 December would come back as 12 January,
    // and 31 January would not read at all. The year lies in the century of both forms, so two
    // digits are enough to get it back.
    const DateRange written = Days(QDate(2026, 1, 31), QDate(2026, 12, 1));
    for (const DateTextForm& form : {English, German})
        EXPECT_EQ(readRangeText(writeRangeText(written, form), form).range, written) << form.format.toStdString();
}
