// SPDX-License-Identifier: MIT
// The mouse on a right-to-left strip: the days run from the right, so a click or a drag at
// the mirror image of a day's place in a left-to-right strip selects that day, and a pointer
// however far beyond either end stops at the month's first or last day.
#include <QSignalSpy>
#include <array>
#include <limits>
#include <variant>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

class MirroredMouse : public StripTest {
protected:
    MirroredMouse()
    {
        for (int day = 1; day <= 31; ++day) {
            const QPoint point = DayPoint(day);
            Mirrored[day] = QPoint(Strip.width() - 1 - point.x(), point.y());
        }
        Strip.setLayoutDirection(Qt::RightToLeft);
    }
    // Far beyond the left or the right edge, as a pointer's position may be.
    QPointF Beyond(double x) const { return QPointF(x, Strip.height() / 2); }

    // Where each day of July is in the mirrored strip, found in the unmirrored one.
    std::array<QPoint, 32> Mirrored{};
};

TEST_F(MirroredMouse, AClickSelectsTheDayAtTheMirroredPlace)
{
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    Click(Mirrored[10]);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(10), July(10)}}));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toDate(), July(10));
    EXPECT_EQ(Strip.dateAt(Mirrored[31]), July(31));
}

// A drag from one day to another, or to an x beyond the strip's ends.
struct MirroredDrag {
    const char* name;
    int from;
    std::variant<int, double> to;
    DateRange selected;
};

void PrintTo(const MirroredDrag& drag, std::ostream* out) { *out << drag.name; }

class MirroredDrags : public MirroredMouse, public ::testing::WithParamInterface<MirroredDrag> { };

TEST_P(MirroredDrags, SelectTheDaysBetweenThePressAndTheRelease)
{
    const MirroredDrag& drag = GetParam();
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    const QPointF to = std::holds_alternative<int>(drag.to)
        ? QPointF(Mirrored[static_cast<std::size_t>(std::get<int>(drag.to))])
        : Beyond(std::get<double>(drag.to));
    Drag(Mirrored[static_cast<std::size_t>(drag.from)], to);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({drag.selected}));
    EXPECT_EQ(changed.count(), 1);
}

const MirroredDrag mirroredDrags[] = {
    {"Forwards", 10, 12, {QDate(2026, 7, 10), QDate(2026, 7, 12)}},
    {"Backwards", 20, 17, {QDate(2026, 7, 17), QDate(2026, 7, 20)}},
    {"PastTheLeftEndToTheLastDay", 28, -40.0, {QDate(2026, 7, 28), QDate(2026, 7, 31)}},
    {"FarPastTheLeftEnd", 28, -1e12, {QDate(2026, 7, 28), QDate(2026, 7, 31)}},
    {"FarPastTheRightEndToTheFirstDay", 5, 1e12, {QDate(2026, 7, 1), QDate(2026, 7, 5)}},
    {"AsFarAsADoubleGoes", 5, -std::numeric_limits<double>::max(), {QDate(2026, 7, 5), QDate(2026, 7, 31)}},
};

INSTANTIATE_TEST_SUITE_P(Table, MirroredDrags, ::testing::ValuesIn(mirroredDrags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MirroredMouse, APointFarOutsideHitsNothing)
{
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy page(&Strip, &DateStrip::currentPageChanged);
    const QPointF far[] = {Beyond(-1e12), Beyond(1e12), QPointF(Strip.width() / 2, 1e12), QPointF(qQNaN(), qQNaN())};
    for (const QPointF point : far)
        Click(point);
    EXPECT_FALSE(Strip.dateAt(QPoint(std::numeric_limits<int>::min(), Strip.height() / 2)).isValid());
    EXPECT_FALSE(Strip.dateAt(QPoint(std::numeric_limits<int>::max(), Strip.height() / 2)).isValid());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(page.count(), 0);
}

}  // namespace
