// SPDX-License-Identifier: MIT
// Stepping the month: the arrows, the wheel, the keys and code, always inside the bounds,
// with currentPageChanged once per step and the ranges untouched.
#include <QSignalSpy>
#include <QWheelEvent>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

// The caption's arrows lie at its two ends: points well inside each.
QPoint PreviousArrow(const DateStrip&) { return QPoint(12, 10); }
// Measured from the right edge, so it holds at any strip width. Both points assume a left-to-right
// layout; right to left, the arrows change places.
QPoint NextArrow(const DateStrip& strip) { return QPoint(strip.width() - 12, 10); }

// Year and month go into one pair so that a single comparison covers both: a step that got the
// month right but the year wrong would still fail.
std::pair<int, int> Page(const DateStrip& strip) { return {strip.yearShown(), strip.monthShown()}; }

// Sends one wheel event straight to the strip, so its effect can be checked as soon as this
// returns. The angle is in Qt's eighths of a degree, 120 to a usual notch, positive for a turn
// away from the user. The pixel delta stays empty, which leaves the angle as the only measure of
// the turn.
void Turn(DateStrip& strip, int angle)
{
    const QPointF point(strip.width() / 2, strip.height() / 2);
    QWheelEvent event(point, strip.mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&strip, &event);
}

}  // namespace

TEST_F(StripTest, TheArrowsStepTheMonthAndSelectNothing)
{
    // The selection is made before the spies exist, so its own signal is not counted and a click
    // that touched it would show.
    Strip.setSelectedRanges({{July(1), July(2)}});
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    Click(NextArrow(Strip));
    Click(NextArrow(Strip));
    Click(PreviousArrow(Strip));
    // Asserted, not just expected, because the lines below index into the spy and would read past
    // its end if a step had been missed.
    ASSERT_EQ(page.count(), 3);
    EXPECT_EQ(page.at(0), QVariantList({2026, 8}));
    EXPECT_EQ(page.at(1), QVariantList({2026, 9}));
    EXPECT_EQ(page.at(2), QVariantList({2026, 8}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(1), July(2)}}));
}

TEST_F(StripTest, AnArrowAtABoundIsDrawnDisabledAndDoesNothing)
{
    // Renders the 16 by 16 pixels around a point each time it is called, so it shows the arrow's
    // state at that moment. The two reference pictures must be taken here, while the month on show
    // has a neighbour inside the bounds on either side.
    const auto arrowImage = [&](QPoint centre) { return Strip.grab(QRect(centre - QPoint(8, 8), QSize(16, 16))); };
    const QImage enabledNext = arrowImage(NextArrow(Strip)).toImage();
    const QImage enabledPrevious = arrowImage(PreviousArrow(Strip)).toImage();
    Strip.setCurrentPage(2026, 12);
    // Made after the jump to December, so that only the click and the call, both of which must be
    // refused, could be counted.
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    Click(NextArrow(Strip));
    Strip.showNextMonth();
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(Page(Strip), std::pair(2026, 12));
    EXPECT_NE(arrowImage(NextArrow(Strip)).toImage(), enabledNext);

    Strip.setCurrentPage(2026, 1);
    // The jump from December to January has just emitted a signal of its own, which would spoil
    // the count of zero below.
    page.clear();
    Click(PreviousArrow(Strip));
    Strip.showPreviousMonth();
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(Page(Strip), std::pair(2026, 1));
    EXPECT_NE(arrowImage(PreviousArrow(Strip)).toImage(), enabledPrevious);
    // Away from the maximum the next arrow must get its enabled look back, pixel for pixel.
    EXPECT_EQ(arrowImage(NextArrow(Strip)).toImage(), enabledNext);
}

TEST_F(StripTest, TheMonthOnShowStaysInsideTheBounds)
{
    Strip.setSelectedRanges({{July(10), July(11)}});
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    QSignalSpy minimum(&Strip, &DateStrip::minimumDateChanged);
    // July lies wholly before the new minimum, so the page moves to September, the first month
    // with an allowed day, although the bound falls in the middle of it.
    Strip.setMinimumDate(QDate(2026, 9, 15));
    EXPECT_EQ(Page(Strip), std::pair(2026, 9));
    ASSERT_EQ(minimum.count(), 1);
    EXPECT_EQ(minimum.at(0).at(0).toDate(), QDate(2026, 9, 15));
    // A single allowed day is enough for October to be shown. September is still inside the
    // bounds, so this call moves no page and adds no signal.
    Strip.setMaximumDate(QDate(2026, 10, 1));
    Strip.setCurrentPage(2031, 2);
    EXPECT_EQ(Page(Strip), std::pair(2026, 10));
    Strip.setCurrentPage(1990, 2);
    EXPECT_EQ(Page(Strip), std::pair(2026, 9));
    // The extreme years must be held to the bounds as well: a month index such as year * 12 +
    // month, worked out in an int, would overflow before it could be compared.
    Strip.setCurrentPage(std::numeric_limits<int>::max(), 12);
    EXPECT_EQ(Page(Strip), std::pair(2026, 10));
    Strip.setCurrentPage(std::numeric_limits<int>::min(), 1);
    EXPECT_EQ(Page(Strip), std::pair(2026, 9));
    // September from the new minimum, then October, September, October and September from the four
    // calls to setCurrentPage.
    EXPECT_EQ(page.count(), 5);
    EXPECT_EQ(page.at(0), QVariantList({2026, 9}));
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());  // the bounds left its days out
}

// One currentPageChanged an event, however many notches it turns.
TEST_F(StripTest, TheWheelStepsOneMonthANotchEarlierUpwards)
{
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    Turn(Strip, 120);
    EXPECT_EQ(Page(Strip), std::pair(2026, 6));
    // Two notches in one event: June goes to August with one signal, and July in between is not
    // announced.
    Turn(Strip, -240);
    EXPECT_EQ(Page(Strip), std::pair(2026, 8));
    Turn(Strip, 60);  // half a notch, then the other half
    EXPECT_EQ(Page(Strip), std::pair(2026, 8));
    Turn(Strip, 60);
    EXPECT_EQ(Page(Strip), std::pair(2026, 7));
    // Twenty notches down from July, where five already reach December; the rest are dropped.
    Turn(Strip, -120 * 20);  // stops at the maximum
    EXPECT_EQ(Page(Strip), std::pair(2026, 12));
    // June, August, July and December. The first half notch moved nothing and so emitted nothing.
    ASSERT_EQ(page.count(), 4);
    EXPECT_EQ(page.at(3), QVariantList({2026, 12}));
}

// The angle left over from one turn and the next add up past the range of an int.
TEST_F(StripTest, AHugeWheelTurnStopsAtTheBoundInOneStepAndNeverWraps)
{
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    // 2147483647 is 17895697 notches of 120 with 7 left over, so a second such turn added to that
    // 7 no longer fits an int. A sum that wrapped would turn negative and step the wrong way.
    Turn(Strip, std::numeric_limits<int>::max());
    Turn(Strip, std::numeric_limits<int>::max());
    EXPECT_EQ(Page(Strip), std::pair(2026, 1));
    // The second turn finds January already on show and must stay silent.
    ASSERT_EQ(page.count(), 1);
    Turn(Strip, std::numeric_limits<int>::min());
    Turn(Strip, std::numeric_limits<int>::min());
    EXPECT_EQ(Page(Strip), std::pair(2026, 12));
    EXPECT_EQ(page.count(), 2);
}

TEST_F(StripTest, PageKeysStepTheMonthAndShowTodayGoesBackToIt)
{
    // Without this the bounds could keep showToday from reaching the real current month, which
    // depends on the day the test is run.
    Strip.clearMinimumDate();
    Strip.clearMaximumDate();
    QTest::keyClick(&Strip, Qt::Key_PageDown);
    EXPECT_EQ(Page(Strip), std::pair(2026, 8));
    QTest::keyClick(&Strip, Qt::Key_PageUp);
    QTest::keyClick(&Strip, Qt::Key_PageUp);
    EXPECT_EQ(Page(Strip), std::pair(2026, 6));
    Strip.showToday();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Page(Strip), std::pair(today.year(), today.month()));
}

TEST_F(StripTest, ADisabledStripTakesNoInputAndIsDrawnGreyed)
{
    Strip.setWeekendColor(QColor(0, 0, 255));
    Strip.setSelectionColor(QColor(255, 0, 0));
    Strip.setSelectedRanges({{July(1), July(31)}});
    // True if some pixel's strongest and weakest channels differ by more than 80. Pure red gives
    // 255 and any grey gives 0, while a faint tint stays under the limit.
    const auto colourful = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80)
                    return true;
            }
        return false;
    };
    // Proves that the check can find colour at all; otherwise the expectation on the disabled
    // strip could pass for no good reason.
    ASSERT_TRUE(colourful(Strip.grab().toImage()));

    Strip.setEnabled(false);
    EXPECT_FALSE(colourful(Strip.grab().toImage()));
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Click(NextArrow(Strip));
    DragDays(3, 5);
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}
