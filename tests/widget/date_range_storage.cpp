// SPDX-License-Identifier: MIT
// DateRange stored: through QDataStream, and a QList of them in a QVariant through QSettings,
// as a program keeps a selection between runs.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <limits>

#include "DateRangePrinter.h"

using calstrip::DateRange;

namespace {

QDate July(int day) { return QDate(2026, 7, day); }

// The width of a stored date differs between the oldest of these and the rest, so the tests that
// loop over them cover both layouts.
const QDataStream::Version versions[]
    = {QDataStream::Qt_4_0, QDataStream::Qt_5_0, QDataStream::Qt_6_0, QDataStream::Qt_DefaultCompiledVersion};

// Streams the values in argument order with nothing between them. The version must be set before
// the first write, and the argument types matter: a qint64 takes eight bytes, an int four.
template <typename... Values> QByteArray Written(QDataStream::Version version, const Values&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    (out << ... << values);
    return bytes;
}

struct Read {
    DateRange range;
    QDataStream::Status status;
    bool atEnd;
};

// The range starts as two valid dates, so a read that left it untouched would not pass for an
// invalid range. The stream's atEnd tells whether the read took all the bytes.
Read ReadRange(const QByteArray& bytes, QDataStream::Version version = QDataStream::Qt_6_0)
{
    QDataStream in(bytes);
    in.setVersion(version);
    DateRange range{July(1), July(2)};
    in >> range;
    return {range, in.status(), in.atEnd()};
}

}  // namespace

TEST(DateRangeStream, WritesTheTwoDatesAsTheStreamWritesAQDate)
{
    // July 10, 2026 is Julian day 2461232, hex 258e30, and July 14 is four more, 258e34; the fixed
    // strings below are these two numbers in either width.
    const DateRange range{July(10), July(14)};
    for (const QDataStream::Version version : versions) {
        SCOPED_TRACE(version);
        // Shows that a range adds no header or count of its own. This comparison alone would still
        // pass if both sides changed, which is why literal bytes follow.
        EXPECT_EQ(Written(version, range), Written(version, range.first, range.last));
    }
    // Stored data stays readable: the day numbers, 64 bits big-endian since Qt 5.0.
    EXPECT_EQ(Written(QDataStream::Qt_6_0, range).toHex(), "0000000000258e300000000000258e34");
    EXPECT_EQ(Written(QDataStream::Qt_4_0, range).toHex(), "00258e3000258e34");
}

TEST(DateRangeStream, ReadsBackWhatWasWrittenValidOrNot)
{
    // A reversed range, a half-invalid one and a default one must come back as they were, with
    // status Ok: reading neither reorders the dates nor treats an invalid date as corrupt data.
    const DateRange ranges[] = {
        {July(10), July(14)}, {QDate(1, 1, 1), QDate(9999, 12, 31)}, {July(14), July(10)}, {QDate(), July(10)}, {},
    };
    for (const QDataStream::Version version : versions)
        for (const DateRange& range : ranges) {
            SCOPED_TRACE(::testing::Message() << version << " " << ::testing::PrintToString(range));
            const Read read = ReadRange(Written(version, range), version);
            EXPECT_EQ(read.range, range);
            EXPECT_EQ(read.status, QDataStream::Ok);
            EXPECT_TRUE(read.atEnd);
        }
}

TEST(DateRangeStream, ShortOrCorruptDataSetsTheStatusAndGivesAnInvalidRange)
{
    // Kept as a qint64 so that Written gives it the eight bytes of a date in this version. In the
    // corrupt cases the other date is good, so each half is checked by itself.
    const qint64 julyTen = July(10).toJulianDay();
    const struct {
        const char* name;
        QByteArray bytes;
        QDataStream::Status status;
    } cases[] = {
        {"nothing", {}, QDataStream::ReadPastEnd},
        {"the first date only", Written(QDataStream::Qt_6_0, July(10)), QDataStream::ReadPastEnd},
        {"half of the last date", Written(QDataStream::Qt_6_0, July(10)) + QByteArray(4, '\0'),
         QDataStream::ReadPastEnd},
        {"a first day no QDate has", Written(QDataStream::Qt_6_0, std::numeric_limits<qint64>::max(), julyTen),
         QDataStream::ReadCorruptData},
        {"a last day no QDate has", Written(QDataStream::Qt_6_0, julyTen, std::numeric_limits<qint64>::min() + 1),
         QDataStream::ReadCorruptData},
    };
    // The last number is the minimum plus one because the minimum itself is how QDate stores an
    // invalid date, which has to read as Ok.
    for (const auto& [name, bytes, status] : cases) {
        SCOPED_TRACE(name);
        const Read read = ReadRange(bytes);
        EXPECT_EQ(read.status, status);
        // Both dates are reset, even where the first was read in full: July 10 must not survive
        // next to a missing last day.
        EXPECT_EQ(read.range, DateRange());
    }
}

TEST(DateRangeSettings, AListIsSavedAndReadBackInAFreshSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("planner.ini");
    const QList<DateRange> leave{{July(10), July(14)}, {QDate(2026, 12, 24), QDate(2027, 1, 2)}};
    const DateRange booked{July(20), July(20)};
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("leave", QVariant::fromValue(leave));
        settings.setValue("booked", QVariant::fromValue(booked));
        settings.setValue("none", QVariant::fromValue(QList<DateRange>()));
        // Writes the file now, so that the status below covers the writing too; setValue reports
        // no error itself.
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant read = settings.value("leave");
    EXPECT_EQ(read.metaType(), QMetaType::fromType<QList<DateRange>>());
    EXPECT_EQ(read.value<QList<DateRange>>(), leave);
    EXPECT_EQ(settings.value("booked").value<DateRange>(), booked);
    const QVariant none = settings.value("none");
    // The type is checked as well as the content, since an invalid QVariant would also convert to
    // an empty list and hide a failed read.
    EXPECT_EQ(none.metaType(), QMetaType::fromType<QList<DateRange>>());
    EXPECT_TRUE(none.value<QList<DateRange>>().isEmpty());
}

// Run in a process of its own (as CTest runs each test), where nothing but the library has
// named the type before the file is read.
TEST(DateRangeSettings, AStoredListReadsBackInAProgramThatHasNotUsedTheType)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("planner.ini");
    {
        // The block closes the file, and so flushes it, before QSettings opens the path. The raw
        // string keeps the backslashes for QSettings to interpret.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // As QSettings writes the list: the type's name, then the dates as the day numbers.
        file.write(R"ini([General]
leave=@Variant(\0\0\0\x7f\0\0\0\x1bQList<calstrip::DateRange>\0\0\0\0\x2\0%\x8e\x30\0%\x8e\x34\0%\x8e\xd7\0%\x8e\xe0)
)ini");
    }
    const QSettings settings(path, QSettings::IniFormat);
    const QList<DateRange> expected{{July(10), July(14)}, {QDate(2026, 12, 24), QDate(2027, 1, 2)}};
    // Nothing before this read may put the list in a QVariant or ask for its QMetaType, as the
    // first test does: that could register the name and let the test pass without the library's
    // own registration.
    EXPECT_EQ(settings.value("leave").value<QList<DateRange>>(), expected);
}
