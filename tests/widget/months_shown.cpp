// SPDX-License-Identifier: MIT
// Several months side by side: the count held to 1..12 with its signal and the size hints
// growing with it, a drag across a month's end, keys across the months shown, the arrows at
// the strip's ends stepping one month, the months moved back at the maximum, the drag's
// auto-step only past the strip's ends, each month drawn as the strip of one month, and the
// first month at the right in a right-to-left layout.
#include <QHoverEvent>
#include <QSignalSpy>

#include "PaintedRegions.h"
#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

// Each month gets the same width, so segment n starts at x = n * 624, that is 0, 624 and 1248 for
// three months. The caption clicks and the picture comparisons below find a month's pixels by this
// rule.
constexpr int MonthWidth = 624;

class MonthsShown : public StripTest {
protected:
    MonthsShown()
    {
        Strip.setMonthsShown(3);
        Strip.resize(3 * MonthWidth, Strip.height());
    }

    // The middle of a date's columns, at half the strip's height. A date that isn't shown fails
    // the test but still returns a point with x = 0, because an ASSERT can't be used in a function
    // that returns a value and the empty result must not be dereferenced.
    QPoint DatePoint(QDate date) const
    {
        const auto columns = DayColumns(Strip, date);
        EXPECT_TRUE(columns) << "no slot for " << date.toString(Qt::ISODate).toStdString();
        return QPoint(columns ? (columns->first + columns->second) / 2 : 0, Strip.height() / 2);
    }
    void Press(QPoint point) { Send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton); }
    // A move reports no button of its own, only the left one as still held; a release is the other
    // way round, naming the button that no longer counts as held.
    void Move(QPoint point) { Send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint point) { Send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton); }
    void Key(Qt::Key key) { QTest::keyClick(&Strip, key); }
    std::pair<int, int> Page() const { return {Strip.yearShown(), Strip.monthShown()}; }

    // Initialised before the constructor's body runs, so the spy already listens when three months
    // are set. A test that expects no page signal therefore also shows that growing from one month
    // to three left the page alone.
    QSignalSpy Pages{&Strip, &DateStrip::currentPageChanged};
};

TEST(MonthsShownCount, IsHeldToOneToTwelveAndSignalledOnceAChange)
{
    DateStrip strip;
    EXPECT_EQ(strip.monthsShown(), 1);
    const QSize one = strip.sizeHint();
    const QSize oneMinimum = strip.minimumSizeHint();
    QSignalSpy changed(&strip, &DateStrip::monthsShownChanged);
    struct Case {
        int asked;
        int held;
    };
    // Repeated and out-of-range values are mixed so that asking for a new count and getting one
    // differ. The held counts run 3, 3, 1, 1, 12, 12, 12, 1 from a start of 1, which makes four
    // signals for eight calls: 13 after 12, for instance, is held to 12 and stays silent.
    const Case cases[] = {{3, 3}, {3, 3}, {0, 1}, {-7, 1}, {12, 12}, {13, 12}, {INT_MAX, 12}, {INT_MIN, 1}};
    int expectedSignals = 0;
    int shown = 1;
    for (const Case& c : cases) {
        strip.setMonthsShown(c.asked);
        EXPECT_EQ(strip.monthsShown(), c.held) << c.asked;
        if (c.held != shown) {
            ++expectedSignals;
            // Fatal, because the next line reads the last signal and there must be one.
            ASSERT_EQ(changed.count(), expectedSignals) << c.asked;
            EXPECT_EQ(changed.last().at(0).toInt(), c.held);
        }
        EXPECT_EQ(changed.count(), expectedSignals) << c.asked;
        shown = c.held;
        EXPECT_EQ(strip.sizeHint(), QSize(one.width() * shown, one.height()));
        EXPECT_EQ(strip.minimumSizeHint(), QSize(oneMinimum.width() * shown, oneMinimum.height()));
    }
    // setProperty returns true only for a property the class declares; an undeclared name would
    // become a dynamic property and return false.
    EXPECT_TRUE(strip.setProperty("monthsShown", 4));
    EXPECT_EQ(strip.property("monthsShown").toInt(), 4);
}

TEST_F(MonthsShown, ADragFromOneMonthIntoTheNextSelectsAcrossTheMonthsEnd)
{
    QSignalSpy selection(&Strip, &DateStrip::selectionChanged);
    Drag(DatePoint(July(28)), DatePoint(QDate(2026, 8, 3)));
    // One range of seven days, not one for each month.
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(28), QDate(2026, 8, 3)}}));
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(Pages.count(), 0) << "the months shown stay";
    EXPECT_EQ(Strip.dateAt(DatePoint(QDate(2026, 9, 30))), QDate(2026, 9, 30));
}

TEST_F(MonthsShown, ADragBackOverTheFrameBetweenTwoMonthsReachesTheNearerEnd)
{
    // The frame between July's segment and August's: the pixel where August's starts.
    const auto august = DayColumns(Strip, QDate(2026, 8, 1));
    ASSERT_TRUE(august);
    const QPoint frame(august->first - 2, Strip.height() / 2);
    // Makes sure the release falls on a pixel that belongs to no day. The drag must then settle on
    // August 1, the near end of the month it came from, and not on July 31 across the frame.
    EXPECT_FALSE(Strip.dateAt(frame).isValid());
    Drag(DatePoint(QDate(2026, 8, 10)), frame);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{QDate(2026, 8, 1), QDate(2026, 8, 10)}}));
}

TEST_F(MonthsShown, KeysMoveTheFocusAcrossTheMonthsAndStepThemOnlyWhenItLeavesThem)
{
    Strip.setFocusDate(July(31));
    Key(Qt::Key_Right);
    EXPECT_EQ(Strip.focusDate(), QDate(2026, 8, 1));
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Strip.focusDate(), QDate(2026, 9, 1));
    EXPECT_EQ(Pages.count(), 0) << "the focus stayed in the months shown";
    // End goes to September 30, still within July to September. Only the step right to October 1
    // leaves the months shown, and they move by one, to August to October, so that October becomes
    // the last of them and not the first.
    Key(Qt::Key_End);
    Key(Qt::Key_Right);
    EXPECT_EQ(Strip.focusDate(), QDate(2026, 10, 1));
    EXPECT_EQ(Page(), std::pair(2026, 8));
    EXPECT_EQ(Pages.count(), 1);
    Key(Qt::Key_Space);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{QDate(2026, 10, 1), QDate(2026, 10, 1)}}));
    Strip.setFocusDate(July(5));
    EXPECT_EQ(Page(), std::pair(2026, 7)) << "moved back as little as it must";
}

TEST_F(MonthsShown, TheArrowsAtTheEndsStepOneMonthAndTheInnerCaptionsHaveNone)
{
    const QPoint next(Strip.width() - 12, 10);
    const QPoint previous(12, 10);
    Click(next);
    EXPECT_EQ(Page(), std::pair(2026, 8));
    Click(next);
    EXPECT_EQ(Page(), std::pair(2026, 9));
    Click(previous);
    EXPECT_EQ(Page(), std::pair(2026, 8));
    EXPECT_EQ(Pages.count(), 3);
    // Where the arrows of a one-month strip stand in the middle month's caption.
    Click(QPoint(MonthWidth + 12, 10));
    // The two clicks are at x = 636 and 1236, 12 pixels inside either end of the middle segment,
    // just as the working arrows are hit 12 pixels inside the strip's ends.
    Click(QPoint(2 * MonthWidth - 12, 10));
    EXPECT_EQ(Pages.count(), 3) << "an inner caption stepped";
    // With October to December shown, the next arrow stands at its bound.
    Strip.setCurrentPage(2026, 10);
    // Drops the signal of the jump to October, so that the count below is the click's alone.
    Pages.clear();
    Click(next);
    EXPECT_EQ(Pages.count(), 0);
}

TEST_F(MonthsShown, TheMonthsMoveBackWhereTheLastWouldPassTheMaximum)
{
    Strip.setCurrentPage(2026, 12);
    EXPECT_EQ(Page(), std::pair(2026, 10));
    Strip.setCurrentPage(2026, 7);
    Pages.clear();
    Strip.setMaximumDate(QDate(2026, 8, 20));
    // The last month shown may be no later than the maximum's month, so the first is 8 - (3 - 1) =
    // 6, June. With five months, below, the same sum gives 8 - (5 - 1) = 4, April.
    EXPECT_EQ(Page(), std::pair(2026, 6));
    ASSERT_EQ(Pages.count(), 1);
    EXPECT_EQ(Pages.first(), QVariantList({2026, 6}));
    EXPECT_TRUE(DayColumns(Strip, QDate(2026, 8, 20)));
    EXPECT_FALSE(DayColumns(Strip, QDate(2026, 9, 1))) << "a month past the maximum shown";
    Strip.setMonthsShown(5);
    EXPECT_EQ(Page(), std::pair(2026, 4));
}

// The strip here lies in a window that sets its size, so points are taken from Strip.width() and
// DayColumns and not from multiples of MonthWidth.
class HeldDragOverMonths : public StripInWindowTest<QWidget> {
protected:
    HeldDragOverMonths()
    {
        Strip.setMonthsShown(2);
        Host.resize(2 * MonthWidth + 20, 120);
    }
    // Runs after the constructor, so the window is first shown with both months and its final
    // size.
    void SetUp() override { ShowWithFocus(); }

    void Press(QPoint point) { Send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton); }
    void Move(QPoint point) { Send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint point) { Send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton); }
    QPoint DatePoint(QDate date) const
    {
        const auto columns = DayColumns(Strip, date);
        EXPECT_TRUE(columns);
        return QPoint(columns ? (columns->first + columns->second) / 2 : 0, Strip.height() / 2);
    }

    QSignalSpy Pages{&Strip, &DateStrip::currentPageChanged};
};

TEST_F(HeldDragOverMonths, StepsOnlyPastTheEndsOfTheWholeStrip)
{
    Press(DatePoint(July(20)));
    // Held at July's end, beside August's first day: within the strip.
    const auto august = DayColumns(Strip, QDate(2026, 8, 1));
    ASSERT_TRUE(august);
    Move(QPoint(august->first - 3, Strip.height() / 2));
    // That nothing happens can only be seen by waiting. A wait shorter than the auto-step's delay
    // would let this check pass whatever the strip did.
    QTest::qWait(700);
    EXPECT_EQ(Pages.count(), 0) << "stepped at a month's end inside the strip";
    Move(QPoint(Strip.width() + 20, Strip.height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pages.count() == 1; }, 3000));
    Release(QPoint(Strip.width() + 20, Strip.height() / 2));
    EXPECT_EQ(Strip.monthShown(), 8);
    // The step leaves August and September shown, so a pointer past the right end means September
    // 30. The drag keeps its start of July 20 although July is no longer on the strip.
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(20), QDate(2026, 9, 30)}}))
        << "to the end of the last month shown";
}

// Each month is drawn as the strip of one month of its segment's width: below the caption
// band, where no arrow stands, their pixels are the same.
TEST_F(MonthsShown, EachMonthIsDrawnAsTheStripOfThatMonth)
{
    Strip.setFocusPolicy(Qt::NoFocus);
    // Crosses a month's end on purpose: the first segment shows the selection running out at its
    // right, the second shows it coming in at its left, and the third has none.
    Strip.setSelectedRanges({{July(28), QDate(2026, 8, 3)}});
    const QImage whole = Strip.grab().toImage();
    for (int segment = 0; segment < 3; ++segment) {
        DateStrip one;
        one.setFocusPolicy(Qt::NoFocus);
        one.setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
        one.setCurrentPage(2026, 7 + segment);
        one.setSelectedRanges(Strip.selectedRanges());
        one.resize(MonthWidth, Strip.height());
        const QImage alone = one.grab().toImage();
        const int below = Strip.height() / 3;
        // Everything under the top third, which is the caption band. The rectangle counts picture
        // pixels, which equal widget coordinates only at a device pixel ratio of 1.
        const QRect band(0, below, MonthWidth, Strip.height() - below);
        EXPECT_EQ(whole.copy(band.translated(segment * MonthWidth, 0)), alone.copy(band)) << "segment " << segment;
    }
}

// Where a one-month strip has its arrows, an inner caption is its plain ground, in every
// paint: the first draws directly, the later ones from the pictures the program keeps.
TEST_F(MonthsShown, TheInnerCaptionHasNoArrowsInAnyPaint)
{
    Strip.setCurrentPage(2026, 3);  // March, April, May: 31, 30, 31 days
    // The box leaves 4 pixels free above and below within the caption band, and the checks place
    // it 6 pixels in from a segment's side.
    const int side = Strip.height() / 3 - 8;
    // True if every pixel equals the top left one, so it relies on the caption's ground being a
    // single colour.
    const auto plain = [&](const QImage& image, int x) {
        const QImage box = image.copy(x, 4, side, side);
        for (int y = 0; y < box.height(); ++y)
            for (int column = 0; column < box.width(); ++column)
                if (box.pixel(column, y) != box.pixel(0, 0))
                    return false;
        return true;
    };
    for (int paint = 0; paint < 3; ++paint) {
        const QImage image = Strip.grab().toImage();
        EXPECT_TRUE(plain(image, MonthWidth + 6)) << "paint " << paint;
        EXPECT_TRUE(plain(image, 2 * MonthWidth - 6 - side)) << "paint " << paint;
        // The strip's ends have their arrows.
        EXPECT_FALSE(plain(image, 6)) << "paint " << paint;
        // The checks at the ends are the control: they show that the box lies where an arrow would
        // be and that an arrow makes it differ.
        EXPECT_FALSE(plain(image, Strip.width() - 6 - side)) << "paint " << paint;
    }
}

// A hover's move and a drag's move in August draw again only August's days they change.
TEST_F(MonthsShown, AMoveInALaterMonthRepaintsOnlyItsOwnDays)
{
    // Paint events reach only an exposed window; without one the recorded regions would stay
    // empty.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Strip));
    const auto hoverAt = [&](QPoint point) {
        QHoverEvent event(QEvent::HoverMove, point, Strip.mapToGlobal(point), QPointF(-1, -1));
        QCoreApplication::sendEvent(&Strip, &event);
    };
    const auto august = [](int day) { return QDate(2026, 8, day); };
    hoverAt(DatePoint(august(5)));
    // Updates are painted later, from the event loop. The wait lets the first hover's paint finish
    // before recording starts, or it would count as part of the next move.
    QTest::qWait(50);
    PaintedRegions regions(Strip);
    hoverAt(DatePoint(august(6)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !regions.painted.isEmpty(); }));
    QRect painted = regions.painted.boundingRect();
    // A hover's move changes two days, the one left and the one entered, so the paint may span
    // August 5 and 6 but nothing outside them.
    EXPECT_GE(painted.left(), DayColumns(Strip, august(5))->first);
    EXPECT_LE(painted.right(), DayColumns(Strip, august(6))->second);

    Press(DatePoint(august(10)));
    Move(DatePoint(august(12)));
    QTest::qWait(50);
    // Forgets what the hover, the press and the first move painted.
    regions.painted = QRegion();
    Move(DatePoint(august(13)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !regions.painted.isEmpty(); }));
    painted = regions.painted.boundingRect();
    // August 10 to 12 are already drawn as selected, so going on to 13 changes that day alone, and
    // only in the lowest third of the strip.
    EXPECT_GE(painted.left(), DayColumns(Strip, august(13))->first);
    EXPECT_LE(painted.right(), DayColumns(Strip, august(13))->second);
    EXPECT_GT(painted.top(), Strip.height() * 2 / 3) << "more than the selection band";
    Release(DatePoint(august(13)));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{august(10), august(13)}}));
}

TEST_F(MonthsShown, RightToLeftTheFirstMonthIsAtTheRight)
{
    Strip.setLayoutDirection(Qt::RightToLeft);
    // The whole order is mirrored, months as well as days: July 1 is at the far right and
    // September 30 at the far left.
    EXPECT_EQ(Strip.dateAt(QPoint(Strip.width() - 6, Strip.height() / 2)), July(1));
    EXPECT_EQ(Strip.dateAt(QPoint(5, Strip.height() / 2)), QDate(2026, 9, 30));
    Drag(DatePoint(July(30)), DatePoint(QDate(2026, 8, 2)));
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(30), QDate(2026, 8, 2)}}));
    // The same point steps back in a left-to-right strip; here it steps from July to August.
    Click(QPoint(12, 10));
    EXPECT_EQ(Page(), std::pair(2026, 8)) << "the next arrow at the left end";
}

}  // namespace
