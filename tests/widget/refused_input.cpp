// SPDX-License-Identifier: MIT
// Input the strip cannot take is normalised or ignored, the getters show the result, and
// nothing else happens: no exception, no signal for what did not change.
#include <QSignalSpy>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

// One input for the strip and the selection expected from it. What is kept is reckoned against the
// bounds the fixture's strip starts with, 2026-01-01 to 2026-12-31.
struct RangeCase {
    const char* name;
    QList<DateRange> given;
    QList<DateRange> kept;
};

// GoogleTest finds this by its name and the argument's type, and prints the case's name in a
// failure instead of the bytes of the struct.
void PrintTo(const RangeCase& range, std::ostream* out) { *out << range.name; }

class RefusedRanges : public StripTest, public ::testing::WithParamInterface<RangeCase> { };

TEST_P(RefusedRanges, AreNormalisedOrDropped)
{
    // Each case takes two routes, the whole list through setSelectedRanges() and then range by
    // range through addRange(). Both have to end in the same selection.
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Strip.setSelectedRanges(GetParam().given);
    EXPECT_EQ(Strip.selectedRanges(), GetParam().kept);
    // The strip starts with nothing selected, so an input of which nothing is kept leaves it as it
    // was and must not signal. Otherwise there is one signal, however many ranges were given.
    EXPECT_EQ(changed.count(), GetParam().kept.isEmpty() ? 0 : 1);
    // Empties the selection so that what the first route left cannot stand in for the result of
    // the second.
    Strip.clearSelection();
    for (const DateRange& range : GetParam().given)
        Strip.addRange(range);
    EXPECT_EQ(Strip.selectedRanges(), GetParam().kept);
}

// 30 February makes an invalid QDate, and a range with one invalid end is dropped whole. A
// reversed range is first put in order and then clipped: in the mixed case 2027-01-02 to
// 2026-12-30 becomes 30 December to 2 January, of which the bounds leave 30 and 31 December.
INSTANTIATE_TEST_SUITE_P(
    Widget, RefusedRanges,
    ::testing::Values(
        RangeCase{"invalid_first", {{QDate(), QDate(2026, 7, 3)}}, {}},
        RangeCase{"invalid_last", {{QDate(2026, 7, 3), QDate(2026, 2, 30)}}, {}},
        RangeCase{"reversed", {{QDate(2026, 7, 9), QDate(2026, 7, 2)}}, {{QDate(2026, 7, 2), QDate(2026, 7, 9)}}},
        RangeCase{
            "mixed",
            {{QDate(2026, 7, 1), QDate(2026, 7, 1)}, {QDate(), QDate()}, {QDate(2027, 1, 2), QDate(2026, 12, 30)}},
            {{QDate(2026, 7, 1), QDate(2026, 7, 1)}, {QDate(2026, 12, 30), QDate(2026, 12, 31)}}},
        RangeCase{"outside_the_bounds", {{QDate(1999, 1, 1), QDate(1999, 1, 5)}}, {}},
        RangeCase{"after_year_9999", {{QDate(67562, 7, 3), QDate(67562, 7, 5)}}, {}},
        RangeCase{"before_year_1", {{QDate(-4000, 1, 1), QDate(-1, 12, 31)}}, {}},
        RangeCase{"reaching_past_year_9999",
                  {{QDate(67562, 7, 5), QDate(2026, 12, 30)}},
                  {{QDate(2026, 12, 30), QDate(2026, 12, 31)}}},
        RangeCase{"over_the_whole_domain",
                  {{QDate(-40000, 3, 1), QDate(40000, 3, 1)}},
                  {{QDate(2026, 1, 1), QDate(2026, 12, 31)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StripTest, BoundsOutOfOrderMoveTheOtherBound)
{
    QSignalSpy minimum(&Strip, &DateStrip::minimumDateChanged);
    QSignalSpy maximum(&Strip, &DateStrip::maximumDateChanged);
    Strip.setMinimumDate(QDate());
    Strip.setMaximumDate(QDate(2026, 2, 30));
    // One invalid date makes the whole call void: the valid 1 May is not taken as the new maximum.
    Strip.setDateRange(QDate(), QDate(2026, 5, 1));
    EXPECT_EQ(minimum.count(), 0);
    EXPECT_EQ(maximum.count(), 0);
    EXPECT_EQ(Strip.minimumDate(), QDate(2026, 1, 1));
    EXPECT_EQ(Strip.maximumDate(), QDate(2026, 12, 31));

    // A minimum after the maximum takes the maximum along to the same day, and that move is
    // signalled like a direct one.
    Strip.setMinimumDate(QDate(2027, 3, 1));
    EXPECT_EQ(Strip.maximumDate(), QDate(2027, 3, 1));
    ASSERT_EQ(maximum.count(), 1);
    EXPECT_EQ(maximum.at(0).at(0).toDate(), QDate(2027, 3, 1));
    // The same the other way round. The page shown has to follow as well, since its month now lies
    // outside the bounds.
    Strip.setMaximumDate(QDate(2025, 6, 1));
    EXPECT_EQ(Strip.minimumDate(), QDate(2025, 6, 1));
    EXPECT_EQ(Strip.yearShown(), 2025);

    // Given together, bounds in the wrong order are swapped; neither is dragged along to the other
    // as the single setters do.
    Strip.setDateRange(QDate(2030, 5, 1), QDate(2030, 1, 1));
    EXPECT_EQ(Strip.minimumDate(), QDate(2030, 1, 1));
    EXPECT_EQ(Strip.maximumDate(), QDate(2030, 5, 1));
    Strip.setDateRange(QDate(2010, 1, 1), QDate(2010, 2, 1));
    EXPECT_EQ(Strip.minimumDate(), QDate(2010, 1, 1));
    EXPECT_EQ(Strip.maximumDate(), QDate(2010, 2, 1));
    // The page was later than the new bounds, so it moves to the nearest month inside them, which
    // is the last one.
    EXPECT_EQ(std::pair(Strip.yearShown(), Strip.monthShown()), std::pair(2010, 2));

    Strip.clearMinimumDate();
    Strip.clearMaximumDate();
    // The minimum goes back to year 100, though an earlier one can be set: the next test reaches
    // year 1 through setDateRange().
    EXPECT_EQ(Strip.minimumDate(), QDate(100, 1, 1));
    EXPECT_EQ(Strip.maximumDate(), QDate(9999, 12, 31));
}

TEST_F(StripTest, BoundsBeyondTheCalendarsEndsAreTakenAsTheEnds)
{
    Strip.setDateRange(QDate(-300, 5, 1), QDate(12000, 1, 1));
    EXPECT_EQ(Strip.minimumDate(), QDate(1, 1, 1));
    EXPECT_EQ(Strip.maximumDate(), QDate(9999, 12, 31));
    // A page before the bounds becomes their first month, so it shows January and not the March
    // that was asked for.
    Strip.setCurrentPage(-20, 3);
    EXPECT_EQ(std::pair(Strip.yearShown(), Strip.monthShown()), std::pair(1, 1));
    Strip.showPreviousMonth();
    EXPECT_EQ(std::pair(Strip.yearShown(), Strip.monthShown()), std::pair(1, 1));
    Strip.setCurrentPage(9999, 12);
    Strip.showNextMonth();
    EXPECT_EQ(std::pair(Strip.yearShown(), Strip.monthShown()), std::pair(9999, 12));

    // A range reaching before year 1 is clipped to the first day.
    Strip.setSelectedRanges({{QDate(-1, 12, 30), QDate(1, 1, 2)}});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{QDate(1, 1, 1), QDate(1, 1, 2)}}));
    EXPECT_TRUE(Strip.isSelected(QDate(1, 1, 1)));
    // QDate has no year 0, so this is the day just before 1 January of year 1.
    EXPECT_FALSE(Strip.isSelected(QDate(-1, 12, 31)));
}

// The selection band holds years of 16 bits: a day of 67562 would show as the same day of
// 2026. A range reaching past 9999 is kept up to 9999-12-31, in every path.
TEST_F(StripTest, ARangeBeyondTheDomainIsClippedWhereverItIsUsed)
{
    const QColor red(255, 0, 0);
    Strip.setSelectionColor(red);
    // Without this the bounds would cut the range at the end of 2026, and the end of the calendar
    // would not come into play.
    Strip.clearMaximumDate();
    // 67562 - 65536 = 2026, so in 16 bits these days would turn into 3 to 5 July 2026, on the page
    // the strip shows.
    const DateRange far{QDate(67562, 7, 3), QDate(67562, 7, 5)};
    const DateRange reaching{July(30), QDate(67562, 7, 5)};
    Strip.setSelectedRanges({far, reaching});
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(30), QDate(9999, 12, 31)}}));
    const QImage image = Strip.grab().toImage();
    // Only the 30th and 31st may be red. Red on the 3rd to the 5th would mean that the far range
    // had wrapped round.
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(SelectionPixel(image, day) == red.rgb(), day >= 30) << "July " << day;
    EXPECT_TRUE(Strip.isSelected(QDate(9999, 12, 31)));
    EXPECT_FALSE(Strip.isSelected(QDate(67562, 7, 4)));

    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Strip.addRange(far);
    Strip.removeRange(far);
    EXPECT_EQ(changed.count(), 0);
    // The ends are reversed and one lies past the calendar; put in order and clipped, this is just
    // the range that was kept, so removing it leaves nothing and signals once.
    Strip.removeRange({QDate(67562, 7, 5), July(30)});
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(StripTest, ANonsenseMonthOrModeIsIgnored)
{
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    QSignalSpy mode(&Strip, &DateStrip::selectionModeChanged);
    // Months out of range are refused, not carried over: 13 does not become January of the next
    // year.
    for (const int month : {0, 13, -1})
        Strip.setCurrentPage(2026, month);
    Strip.setSelectionMode(static_cast<DateStrip::SelectionMode>(7));
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(mode.count(), 0);
    EXPECT_EQ(Strip.monthShown(), 7);
    EXPECT_EQ(Strip.selectionMode(), DateStrip::MultipleRanges);
    // The point lies left of the strip. Where there is no day, dateAt() answers with an invalid
    // date and not with the nearest day.
    EXPECT_FALSE(Strip.dateAt(QPoint(-5, 30)).isValid());
    EXPECT_FALSE(Strip.dateAt(QPoint(100, 8)).isValid());  // the caption
}
