// SPDX-License-Identifier: MIT
// The strip in layouts: size hints from the font, and slots that fill whatever width it is
// given, one for every day of the month on show.
#include <QVBoxLayout>

#include "StripFixture.h"

using calstrip::DateStrip;

namespace {

// The number of columns of each day's slot along the middle of the strip, for days 1..count.
std::vector<int> SlotWidths(const DateStrip& strip, int count)
{
    // Indexed by day - 1, so count must be at least the length of the month on show, or the
    // increment below would write past the end.
    std::vector<int> widths(static_cast<std::size_t>(count), 0);
    int last = 0;
    for (int x = 0; x < strip.width(); ++x) {
        const QDate day = strip.dateAt(QPoint(x, strip.height() / 2));
        if (!day.isValid())
            continue;
        // Days have to rise with x, which holds for a strip laid out left to right.
        EXPECT_GE(day.day(), last) << "slots out of order at x " << x;
        last = day.day();
        ++widths[static_cast<std::size_t>(day.day() - 1)];
    }
    return widths;
}

}  // namespace

TEST_F(StripTest, SlotsFillAnyWidthWithTheLeftoverPixelsSpread)
{
    // One month of each length: 31, 28, 29 and 30 days.
    const std::pair<int, int> months[] = {{2026, 7}, {2026, 2}, {2024, 2}, {2026, 9}};
    for (const int width : {160, 437, 624, 1001}) {
        for (const auto& [year, month] : months) {
            SCOPED_TRACE(testing::Message() << width << " wide, " << year << "-" << month);
            Strip.resize(width, 70);
            // The range comes first because the page is held inside it: February 2024 could not be
            // shown while the bounds still lay in another year.
            Strip.setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
            Strip.setCurrentPage(year, month);
            const int days = QDate(year, month, 1).daysInMonth();
            const std::vector<int> widths = SlotWidths(Strip, days);
            const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
            EXPECT_GE(*narrowest, 1);
            // With 160 columns, 156 are left for the slots: 31 days get 5 each and one of them a
            // sixth, 28 days get 5 each and 16 of them a sixth.
            EXPECT_LE(*widest - *narrowest, 1);
            EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), width - 4);  // all but the frame
            EXPECT_EQ(Strip.width(), width);  // the strip never changes its own size
        }
    }
}

TEST_F(StripTest, SizeHintsFollowTheFont)
{
    const QSize hint = Strip.sizeHint();
    const QSize minimum = Strip.minimumSizeHint();
    EXPECT_LE(minimum.width(), hint.width());
    EXPECT_LE(minimum.height(), hint.height());
    // Room for 31 two-digit numbers side by side, and below for three lines of text.
    EXPECT_GE(hint.width(), 31 * Strip.fontMetrics().horizontalAdvance(QStringLiteral("30")));
    EXPECT_GE(hint.height(), 3 * Strip.fontMetrics().height());

    QFont large = Strip.font();
    // This needs a font sized in points; for one sized in pixels pointSizeF() is -1.
    large.setPointSizeF(large.pointSizeF() * 2);
    Strip.setFont(large);
    EXPECT_GT(Strip.sizeHint().width(), hint.width());
    EXPECT_GT(Strip.sizeHint().height(), hint.height());
    EXPECT_GT(Strip.minimumSizeHint().width(), minimum.width());
}

TEST_F(StripTest, InALayoutItTakesTheWidthAndItsHintedHeight)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Adding it to the layout makes the strip a child of window, which deletes it.
    auto* strip = new DateStrip;
    layout->addWidget(strip);
    // The stretch takes the height left over, so the strip can stay at its hint.
    layout->addStretch();
    window.resize(900, 400);
    window.show();
    const QMargins margins = layout->contentsMargins();
    EXPECT_EQ(strip->width(), 900 - margins.left() - margins.right());
    EXPECT_EQ(strip->height(), strip->sizeHint().height());

    // Half the minimum is asked for, but the layout gives the shown window a minimum size of its
    // own and holds it there.
    window.resize(strip->minimumSizeHint().width() / 2, 400);
    EXPECT_GE(strip->width(), strip->minimumSizeHint().width());

    window.resize(1300, 400);
    const QImage image = strip->grab().toImage();
    EXPECT_EQ(image.width(), 1300 - margins.left() - margins.right());
    const QDate last = strip->dateAt(QPoint(strip->width() - 3, strip->height() / 2));
    // This strip was given no page, so the last day is worked out from the month it shows: the
    // first of the next month less one day.
    EXPECT_EQ(last, QDate(strip->yearShown(), strip->monthShown(), 1).addMonths(1).addDays(-1));
}

TEST_F(StripTest, TicksStandAtEverySlotBoundaryOfASpreadRow)
{
    // 433 = 30 * 14 + 13, so the boundaries are not evenly spaced and cannot be found by
    // multiplying one slot width.
    Strip.resize(437, Strip.height());  // 433 columns for 31 slots: 30 of them spread
    const QImage image = Strip.grab().toImage();
    const QRgb tick = Strip.palette().color(QPalette::Mid).rgb();
    const QRgb ground = Strip.backgroundColor().rgb();
    const int y = Strip.height() - 6;
    // From day 2 on, a slot's first column is a boundary between two days. The tick is one pixel
    // wide there, with plain ground in the two columns after it.
    for (int day = 2; day <= 31; ++day) {
        const int boundary = Columns(July(day))->first;
        EXPECT_EQ(image.pixel(boundary, y), tick) << "day " << day;
        EXPECT_EQ(image.pixel(boundary + 1, y), ground) << "day " << day;
        EXPECT_EQ(image.pixel(boundary + 2, y), ground) << "day " << day;
    }
}

TEST_F(StripTest, PaintsAndHitTestsAtSizesTooSmallForItsSlots)
{
    Strip.setSelectedRanges({{July(1), July(31)}});
    // At 35 wide the 31 columns inside the frame leave one for each day; at 20 there are only 16,
    // so some days have none.
    const QSize sizes[] = {{0, 0}, {1, 1}, {3, 70}, {20, 70}, {35, 70}, {624, 2}, {624, 9}, {40000, 20}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        // resize() is held to a widget's minimum size, which would keep the small sizes from being
        // reached.
        Strip.setMinimumSize(0, 0);
        Strip.resize(size);
        const QImage image = Strip.grab().toImage();
        EXPECT_EQ(image.size(), Strip.size());
        // Whatever is hit is a day of the month on show, in order along the row.
        int last = 0;
        // Starts and ends two columns outside the strip to try points beyond its edges; the cap at
        // 1000 keeps the 40000 wide strip from being walked in full.
        for (int x = -2; x < std::min(Strip.width(), 1000) + 2; ++x) {
            const QDate day = Strip.dateAt(QPoint(x, Strip.height() / 2));
            if (!day.isValid())
                continue;
            EXPECT_EQ(day.month(), 7);
            EXPECT_GE(day.day(), last);
            last = day.day();
        }
    }
}
