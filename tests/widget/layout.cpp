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
    std::vector<int> widths(static_cast<std::size_t>(count), 0);
    int last = 0;
    for (int x = 0; x < strip.width(); ++x) {
        const QDate day = strip.dateAt(QPoint(x, strip.height() / 2));
        if (!day.isValid())
            continue;
        EXPECT_GE(day.day(), last) << "slots out of order at x " << x;
        last = day.day();
        ++widths[static_cast<std::size_t>(day.day() - 1)];
    }
    return widths;
}

}  // namespace

TEST_F(StripTest, SlotsFillAnyWidthWithTheLeftoverPixelsSpread)
{
    const std::pair<int, int> months[] = {{2026, 7}, {2026, 2}, {2024, 2}, {2026, 9}};
    for (const int width : {160, 437, 624, 1001}) {
        for (const auto& [year, month] : months) {
            SCOPED_TRACE(testing::Message() << width << " wide, " << year << "-" << month);
            Strip.resize(width, 70);
            Strip.setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
            Strip.setCurrentPage(year, month);
            const int days = QDate(year, month, 1).daysInMonth();
            const std::vector<int> widths = SlotWidths(Strip, days);
            const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
            EXPECT_GE(*narrowest, 1);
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
    EXPECT_GE(hint.width(), 31 * Strip.fontMetrics().horizontalAdvance(QStringLiteral("30")));
    EXPECT_GE(hint.height(), 3 * Strip.fontMetrics().height());

    QFont large = Strip.font();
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
    auto* strip = new DateStrip;
    layout->addWidget(strip);
    layout->addStretch();
    window.resize(900, 400);
    window.show();
    const QMargins margins = layout->contentsMargins();
    EXPECT_EQ(strip->width(), 900 - margins.left() - margins.right());
    EXPECT_EQ(strip->height(), strip->sizeHint().height());

    window.resize(strip->minimumSizeHint().width() / 2, 400);
    EXPECT_GE(strip->width(), strip->minimumSizeHint().width());

    window.resize(1300, 400);
    const QImage image = strip->grab().toImage();
    EXPECT_EQ(image.width(), 1300 - margins.left() - margins.right());
    const QDate last = strip->dateAt(QPoint(strip->width() - 3, strip->height() / 2));
    EXPECT_EQ(last, QDate(strip->yearShown(), strip->monthShown(), 1).addMonths(1).addDays(-1));
}
