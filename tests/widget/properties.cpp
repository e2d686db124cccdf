// SPDX-License-Identifier: MIT
// The strip's properties as the meta-object system sees them: the colours with their
// RESET and NOTIFY, the ranges as a registered value type, and the marks of single days.
#include <QDebug>
#include <QMetaProperty>
#include <QSignalSpy>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

// An unknown name gives index -1, for which Qt returns an invalid property rather than failing, so
// callers can test isValid().
QMetaProperty Property(const char* name)
{
    const QMetaObject& meta = DateStrip::staticMetaObject;
    return meta.property(meta.indexOfProperty(name));
}

}  // namespace

TEST_F(StripTest, EveryColourIsUnsetUntilSetAndResetsToThePalette)
{
    // Each colour property with the palette role it falls back to. Some share a role: Highlight
    // serves both the caption and the selection, Text both the days and the weekdays.
    const std::pair<const char*, QPalette::ColorRole> colours[] = {{"backgroundColor", QPalette::Button},
                                                                   {"captionColor", QPalette::Highlight},
                                                                   {"captionTextColor", QPalette::HighlightedText},
                                                                   {"lineColor", QPalette::Dark},
                                                                   {"dayColor", QPalette::Text},
                                                                   {"weekdayColor", QPalette::Text},
                                                                   {"weekendColor", QPalette::Link},
                                                                   {"selectionColor", QPalette::Highlight}};
    QSignalSpy changed(&Strip, &DateStrip::colorsChanged);
    const QColor set(12, 34, 56);
    for (const auto& [name, role] : colours) {
        // The checks are the same for every row, so the trace is what tells which property failed.
        SCOPED_TRACE(name);
        const QMetaProperty property = Property(name);
        ASSERT_TRUE(property.isValid());
        EXPECT_TRUE(property.isResettable());
        EXPECT_TRUE(property.hasNotifySignal());
        // An unset colour reads as the palette's own, not as an invalid QColor.
        EXPECT_EQ(property.read(&Strip).value<QColor>(), Strip.palette().color(role));
        changed.clear();
        ASSERT_TRUE(property.write(&Strip, set));
        // Writing the same colour again must not notify: the count stays at 1 after two writes and
        // reaches 2 only with the reset.
        property.write(&Strip, set);
        EXPECT_EQ(property.read(&Strip).value<QColor>(), set);
        EXPECT_EQ(changed.count(), 1);
        property.reset(&Strip);
        EXPECT_EQ(property.read(&Strip).value<QColor>(), Strip.palette().color(role));
        EXPECT_EQ(changed.count(), 2);
    }
    // An unset colour follows a palette set later.
    QPalette palette = Strip.palette();
    // The loop has reset selectionColor by now, so this also shows that a reset restores the link
    // to the palette instead of storing a copy of its colour.
    palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
    Strip.setPalette(palette);
    EXPECT_EQ(Strip.selectionColor(), QColor(1, 2, 3));
}

TEST_F(StripTest, TheRangesAreARegisteredValueTypeThroughTheProperty)
{
    const QList<DateRange> ranges{{July(4), July(6)}};
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    // The list travels inside a QVariant both ways, so the property's type and the variant's must
    // be the same registered type for the ranges to come back equal.
    ASSERT_TRUE(Strip.setProperty("selectedRanges", QVariant::fromValue(ranges)));
    EXPECT_EQ(Strip.property("selectedRanges").value<QList<DateRange>>(), ranges);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(Property("selectedRanges").hasNotifySignal());
    EXPECT_TRUE(QMetaType::fromType<DateRange>().isValid());

    QString text;
    // QDebug adds a space after each item, hence the one at the end of the expected text. The
    // temporary stream ends with this statement, so the text is complete when compared.
    QDebug(&text) << DateRange{July(4), July(6)};
    EXPECT_EQ(text, QStringLiteral("DateRange(2026-07-04, 2026-07-06) "));
}

TEST_F(StripTest, TheBoundsAndTheModeAreWritablePropertiesWithSignals)
{
    QSignalSpy minimum(&Strip, &DateStrip::minimumDateChanged);
    QSignalSpy mode(&Strip, &DateStrip::selectionModeChanged);
    ASSERT_TRUE(Strip.setProperty("minimumDate", QDate(2026, 3, 1)));
    // The enum is wrapped by its own type, as the property declares it, not passed as a plain int.
    ASSERT_TRUE(Strip.setProperty("selectionMode", QVariant::fromValue(DateStrip::SingleRange)));
    EXPECT_EQ(Strip.minimumDate(), QDate(2026, 3, 1));
    EXPECT_EQ(Strip.selectionMode(), DateStrip::SingleRange);
    EXPECT_EQ(minimum.count(), 1);
    EXPECT_EQ(mode.count(), 1);
    // Resetting the bound brings back the lowest date, 1 January of the year 100, not an invalid
    // one. The signals are counted before this, so its own does not matter.
    Property("minimumDate").reset(&Strip);
    EXPECT_EQ(Strip.minimumDate(), QDate(100, 1, 1));
    // July 2026 lies inside the bounds before and after, so the page has not moved.
    EXPECT_EQ(Strip.property("yearShown").toInt(), 2026);
    EXPECT_EQ(Strip.property("monthShown").toInt(), 7);
}

TEST_F(StripTest, ADateTextFormatColoursThatDaysNumber)
{
    const QColor red(220, 0, 0);
    QTextCharFormat holiday;
    holiday.setForeground(red);
    holiday.setFontWeight(QFont::Bold);
    Strip.setDateTextFormat(July(4), holiday);
    EXPECT_EQ(Strip.dateTextFormat(July(4)), holiday);
    EXPECT_EQ(Strip.dateTextFormat().size(), 1);

    const QImage image = Strip.grab().toImage();
    // Looks through the day's columns over the strip's full height for exactly this red; blended
    // pixels at the edges of a digit do not count. Both days are judged on the one picture taken
    // above.
    const auto hasRed = [&](int day) {
        const auto columns = *Columns(July(day));
        for (int x = columns.first; x <= columns.second; ++x)
            for (int y = 0; y < Strip.height(); ++y)
                if (image.pixel(x, y) == red.rgb())
                    return true;
        return false;
    };
    EXPECT_TRUE(hasRed(4));
    EXPECT_FALSE(hasRed(5));

    Strip.setDateTextFormat(July(5), holiday);
    // An empty format removes the day's entry instead of storing a blank one, which leaves 5 July
    // as the only key.
    Strip.setDateTextFormat(July(4), QTextCharFormat());
    EXPECT_EQ(Strip.dateTextFormat().keys(), QList<QDate>({July(5)}));
    // An invalid date stands for all days: the formats are cleared, and the one passed is not
    // stored.
    Strip.setDateTextFormat(QDate(), holiday);
    EXPECT_TRUE(Strip.dateTextFormat().isEmpty());
}
