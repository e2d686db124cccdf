// SPDX-License-Identifier: MIT
// The hover: the day under the resting pointer is lit while nothing is pending, in every
// style, and only its box is drawn again; with Shift the range a Shift click would make is
// shown as pending, and neither stays once the pointer leaves.
#include <QHoverEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QSignalSpy>

#include "PaintedRegions.h"
#include "StripFixture.h"

using calstrip::DateStrip;

namespace {

class Hover : public StripTest {
protected:
    void HoverAt(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QHoverEvent event(QEvent::HoverMove, point, Strip.mapToGlobal(point), Last, modifiers);
        QCoreApplication::sendEvent(&Strip, &event);
        Last = point;
    }
    void Leave()
    {
        QHoverEvent event(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), Last);
        QCoreApplication::sendEvent(&Strip, &event);
    }
    void Shift(QEvent::Type type)
    {
        QKeyEvent event(type, Qt::Key_Shift, type == QEvent::KeyPress ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(&Strip, &event);
    }
    // The day band's part of day's slot, a pixel inside its separators.
    QRect DayArea(int day) const
    {
        const auto columns = Columns(July(day));
        return QRect(QPoint(columns->first + 1, Strip.height() / 3 + 1),
                     QPoint(columns->second - 1, Strip.height() * 2 / 3 - 2));
    }
    QImage Shot() { return Strip.grab().toImage(); }

    QPointF Last{-1, -1};
};

TEST_F(Hover, LightsTheDayUnderThePointerUntilItLeaves)
{
    const QImage plain = Shot();
    HoverAt(DayPoint(14));
    const QImage lit = Shot();
    EXPECT_NE(lit.copy(DayArea(14)), plain.copy(DayArea(14))) << "not lit";
    EXPECT_EQ(lit.copy(DayArea(15)), plain.copy(DayArea(15)));
    HoverAt(DayPoint(15));
    EXPECT_EQ(Shot().copy(DayArea(14)), plain.copy(DayArea(14)));
    EXPECT_NE(Shot().copy(DayArea(15)), plain.copy(DayArea(15)));
    Leave();
    EXPECT_EQ(Shot(), plain);

    // Nothing is lit while a range is pending, nor on a day outside the bounds.
    QTest::keyClick(&Strip, Qt::Key_Right, Qt::ShiftModifier);
    const QImage pending = Shot();
    HoverAt(DayPoint(20));
    EXPECT_EQ(Shot(), pending);
    QTest::keyClick(&Strip, Qt::Key_Escape);
    Leave();
    Strip.setMinimumDate(July(10));
    const QImage bounded = Shot();
    HoverAt(DayPoint(3));
    EXPECT_EQ(Shot(), bounded);
}

TEST_F(Hover, AMoveToTheNextDayRepaintsOnlyTheTwoDays)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Strip));
    HoverAt(DayPoint(5));
    QTest::qWait(50);
    PaintedRegions regions(Strip);
    HoverAt(DayPoint(6));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !regions.painted.isEmpty(); }));
    const QRect painted = regions.painted.boundingRect();
    EXPECT_GE(painted.left(), Columns(July(5))->first);
    EXPECT_LE(painted.right(), Columns(July(6))->second);
    EXPECT_LT(painted.bottom(), Strip.height() * 2 / 3);
}

TEST_F(Hover, WithShiftShowsTheRangeAShiftClickWouldMakeAsPending)
{
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    Click(DayPoint(10));
    const QImage plain = Shot();
    const QRgb selected = SelectionPixel(plain, 10);
    const QRgb ground = SelectionPixel(plain, 12);
    HoverAt(DayPoint(14), Qt::ShiftModifier);
    QImage shown = Shot();
    for (int day = 11; day <= 14; ++day) {
        EXPECT_NE(SelectionPixel(shown, day), ground) << "day " << day;
        EXPECT_NE(SelectionPixel(shown, day), selected) << "day " << day;
    }
    EXPECT_EQ(SelectionPixel(shown, 15), ground);

    // Shift let go and pressed again over the same day.
    Shift(QEvent::KeyRelease);
    EXPECT_EQ(SelectionPixel(Shot(), 12), ground);
    Shift(QEvent::KeyPress);
    EXPECT_NE(SelectionPixel(Shot(), 12), ground);
    Leave();
    EXPECT_EQ(Shot(), plain);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
