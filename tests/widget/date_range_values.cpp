// SPDX-License-Identifier: MIT
// DateRange as a value: its days, its order and hash in Qt's and the standard containers,
// and its ISO 8601 text form.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <algorithm>
#include <vector>

#include "DateRangePrinter.h"

using calstrip::DateRange;

namespace {

// A day outside 1 to 31 would give an invalid QDate, which the cases below use to mean a missing
// date, so calls have to stay within the month.
QDate July(int day) { return QDate(2026, 7, day); }

}  // namespace

TEST(DateRangeValue, CountsItsDaysAndHoldsNoneWhenNotValid)
{
    // Both ends count: 10 to 14 July is 14 - 10 + 1 = 5 days. Years 1 to 9999 have 9999 * 365 days
    // plus 2499 - 99 + 24 = 2424 leap days, which makes 3652059. A range that runs backwards or
    // lacks a date has 0 days, not a negative count.
    const struct {
        DateRange range;
        qint64 days;
    } cases[] = {
        {{July(10), July(14)}, 5},
        {{July(10), July(10)}, 1},
        {{QDate(2024, 2, 1), QDate(2024, 2, 29)}, 29},
        {{QDate(2025, 12, 30), QDate(2026, 1, 2)}, 4},
        {{QDate(1, 1, 1), QDate(9999, 12, 31)}, 3652059},
        {{July(14), July(10)}, 0},
        {{QDate(), July(10)}, 0},
        {{July(10), QDate()}, 0},
        {{}, 0},
    };
    for (const auto& [range, days] : cases) {
        SCOPED_TRACE(::testing::PrintToString(range));
        EXPECT_EQ(range.dayCount(), days);
        EXPECT_EQ(range.isValid(), days > 0);
        // An invalid range holds not even the date it does have: 14 to 10 July denies the 14th.
        EXPECT_EQ(range.contains(range.first), range.isValid());
        EXPECT_EQ(range.contains(range.last), range.isValid());
        EXPECT_FALSE(range.contains(QDate()));
    }
}

TEST(DateRangeValue, ContainsExactlyTheDaysFromFirstToLast)
{
    const DateRange range{July(10), July(14)};
    EXPECT_FALSE(range.contains(July(9)));
    EXPECT_TRUE(range.contains(July(10)));
    EXPECT_TRUE(range.contains(July(14)));
    EXPECT_FALSE(range.contains(July(15)));
    // A range with a date missing is not open-ended.
    EXPECT_FALSE((DateRange{QDate(), July(14)}).contains(July(1)));
}

TEST(DateRangeValue, IntersectsARangeWithADayInCommon)
{
    const DateRange range{July(10), July(14)};
    // One shared day is enough, so 1 to 10 July meets the range at the 10th, while 1 to 9 July
    // only adjoins it and does not. A backwards range meets nothing, even with both its dates
    // inside.
    const struct {
        DateRange other;
        bool intersects;
    } cases[] = {
        {{July(12), July(20)}, true}, {{July(1), July(10)}, true},
        {{July(14), July(14)}, true}, {{July(11), July(12)}, true},
        {{July(1), July(31)}, true},  {{July(15), July(20)}, false},
        {{July(1), July(9)}, false},  {{July(14), July(12)}, false},
        {{QDate(), July(12)}, false}, {{}, false},
    };
    for (const auto& [other, intersects] : cases) {
        SCOPED_TRACE(::testing::PrintToString(other));
        EXPECT_EQ(range.intersects(other), intersects);
        EXPECT_EQ(other.intersects(range), intersects);
    }
    // Being equal does not help: a range without days has none in common with itself.
    EXPECT_FALSE((DateRange{July(14), July(10)}).intersects(DateRange{July(14), July(10)}));
}

TEST(DateRangeValue, OrdersByFirstThenLastConsistentlyWithEquality)
{
    // Strictly ascending. An invalid QDate sorts before every valid one, so the ranges without a
    // first date lead. Backwards ranges are ordered by the same rule, and the last entry shows
    // that a later first date outweighs an earlier last date.
    const std::vector<DateRange> ordered{{},
                                         {QDate(), July(1)},
                                         {July(3), July(2)},
                                         {July(3), July(3)},
                                         {July(3), July(9)},
                                         {July(4), July(4)},
                                         {QDate(2027, 1, 1), July(1)}};
    // Every pair is compared both ways and with itself, so the order has to be strict and two
    // ranges are equal only where neither is less.
    for (size_t i = 0; i < ordered.size(); ++i)
        for (size_t j = 0; j < ordered.size(); ++j) {
            SCOPED_TRACE(::testing::Message() << i << " " << j);
            EXPECT_EQ(ordered[i] < ordered[j], i < j);
            EXPECT_EQ(ordered[i] == ordered[j], i == j);
        }

    std::vector<DateRange> shuffled{ordered[4], ordered[0], ordered[6], ordered[2], ordered[5], ordered[1], ordered[3]};
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, ordered);

    QMap<DateRange, QString> names;
    // The ranges go in from greatest to least, so the map has to sort them itself. Two keys that
    // it took for the same would leave it an entry short.
    for (auto it = shuffled.rbegin(); it != shuffled.rend(); ++it)
        names.insert(*it, it->toString());
    EXPECT_EQ(std::vector<DateRange>(names.keyBegin(), names.keyEnd()), ordered);
}

TEST(DateRangeValue, IsAKeyOfASetByBothDates)
{
    QSet<DateRange> set;
    // Six insertions with two repeats, 3 to 9 July and the empty range, leave four keys.
    set << DateRange{July(3), July(9)} << DateRange{July(3), July(9)} << DateRange{July(3), July(10)}
        << DateRange{July(4), July(9)} << DateRange{} << DateRange{};
    EXPECT_EQ(set.size(), 4);
    EXPECT_TRUE(set.contains(DateRange{July(3), July(10)}));
    // Both dates occur in the set, but in different keys.
    EXPECT_FALSE(set.contains(DateRange{July(4), July(10)}));
    EXPECT_EQ(qHash(DateRange{July(3), July(9)}, 7), qHash(DateRange{July(3), July(9)}, 7));
}

TEST(DateRangeText, IsTheIsoIntervalAndReadsBack)
{
    const struct {
        DateRange range;
        const char* text;
    } cases[] = {
        {{July(10), July(14)}, "2026-07-10/2026-07-14"},
        {{July(10), July(10)}, "2026-07-10/2026-07-10"},
        {{QDate(1, 1, 1), QDate(9999, 12, 31)}, "0001-01-01/9999-12-31"},
        {{QDate(2025, 12, 31), QDate(2026, 1, 1)}, "2025-12-31/2026-01-01"},
    };
    for (const auto& [range, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(range.toString(), QString::fromLatin1(text));
        EXPECT_EQ(DateRange::fromString(QString::fromLatin1(text)), range);
    }
}

TEST(DateRangeText, IsEmptyForARangeTheFormCannotWrite)
{
    // The first three are invalid ranges. The others run forwards but have a year outside 0001 to
    // 9999, which four digits without a sign cannot hold. QDate has no year 0, so the day before 1
    // January of year 1 falls in year -1.
    const DateRange ranges[] = {
        {},
        {July(14), July(10)},
        {QDate(), July(10)},
        {QDate(1, 1, 1).addDays(-1), July(10)},
        {QDate(9999, 12, 31), QDate(10000, 1, 1)},
        {QDate(-44, 3, 15), QDate(-44, 3, 16)},
    };
    for (const DateRange& range : ranges) {
        SCOPED_TRACE(::testing::PrintToString(range));
        EXPECT_TRUE(range.toString().isEmpty());
    }
}

TEST(DateRangeText, AnyOtherTextGivesAnInvalidRange)
{
    // Several of these have the 21 characters of a proper text, such as the one with a one-digit
    // month and a trailing x, so the length alone cannot reject them. The last two write the year
    // in digits outside ASCII.
    const char16_t* const texts[] = {
        u"",
        u" 2026-07-10/2026-07-14",
        u"2026-07-10/2026-07-14 ",
        u"2026-07-10/2026-07-14\n",
        u"2026-07-14/2026-07-10",
        u"2026-07-10",
        u"2026-07-10/",
        u"2026-07-10/P5D",
        u"P5D/2026-07-14",
        u"2026-07-10/07-14",
        u"2026-07-10--2026-07-14",
        u"20260710/20260714",
        u"2026.07.10/2026.07.14",
        u"2026-7-10/2026-07-14x",
        u"2026-07-10T00:00/2026-07-14",
        u"2026-07-10/2026-07-14/2026-07-20",
        u"2026-02-30/2026-03-01",
        u"2026-07-00/2026-07-01",
        u"2026-13-01/2026-13-02",
        u"0000-12-31/0001-01-01",
        u"+2026-07-10/+2026-07-14",
        u"-044-03-15/-044-03-16",
        u"2026-07-1a/2026-07-14",
        u"2026-07-+1/2026-07-14",
        u"\u0662\u0660\u0662\u0666-07-10/2026-07-14",
        u"\uff12\uff10\uff12\uff16-07-10/2026-07-14",
    };
    for (const char16_t* text : texts) {
        const QString string = QString::fromUtf16(text);
        SCOPED_TRACE(string.toStdString());
        const DateRange range = DateRange::fromString(string);
        EXPECT_FALSE(range.isValid());
        // Nothing parsed is kept: the text that runs backwards gives the default range, not its
        // two dates.
        EXPECT_EQ(range, DateRange());
    }
    EXPECT_FALSE(DateRange::fromString(QString()).isValid());
}
