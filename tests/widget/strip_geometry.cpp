// SPDX-License-Identifier: MIT
// The widget's geometry over the model's layout: the bands, arrows that grow with the font,
// and every box and column as shown, mirrored in a right-to-left strip.
#include <gtest/gtest.h>

#include <QFont>

#include "../../widget/StripGeometry.h"

using calstrip::StripGeometry;

namespace {

// A box seen in the mirror of a strip width pixels wide.
QRect Mirrored(const QRect& box, int width)
{
    return QRect(width - 1 - box.right(), box.top(), box.width(), box.height());
}

TEST(StripGeometry, TheBandsAreThirdsOfTheHeight)
{
    const StripGeometry geometry(QSize(624, 71), 31, false, 16);
    EXPECT_EQ(geometry.captionBottom(), 23);
    EXPECT_EQ(geometry.dayBandBottom(), 48);
    EXPECT_EQ(geometry.dayBox(5).top(), 23);
    EXPECT_EQ(geometry.dayBox(5).bottom(), 47);
    EXPECT_EQ(geometry.dayColumn(5).bottom(), 70);
    // A selected day fills the selection band inside its outline.
    EXPECT_EQ(geometry.selectionBox(5).top(), 50);
    EXPECT_EQ(geometry.selectionBox(5).bottom(), 67);
    EXPECT_EQ(geometry.selectionBox(5).left(), geometry.dayBox(5).left());
}

TEST(StripGeometry, TheArrowsGrowWithTheFontAndKeepTheirPlaces)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    EXPECT_EQ(StripGeometry::arrowSide(QFontMetrics(font)), 16);
    font.setPixelSize(40);
    const QFontMetrics large(font);
    const int side = StripGeometry::arrowSide(large);
    EXPECT_GT(side, 40);

    // In the middle of the caption band of the height the font asks for.
    const QSize size = StripGeometry::sizeHint(large);
    const StripGeometry geometry(size, 31, false, side);
    const int top = (geometry.captionBottom() - side) / 2;
    EXPECT_GE(top, 4);
    EXPECT_EQ(geometry.previousArrow(), QRect(6, top, side, side));
    EXPECT_EQ(geometry.nextArrow(), QRect(size.width() - 4 - side, top, side, side));
    EXPECT_EQ(geometry.captionBox().left(), 6 + side);
    EXPECT_EQ(geometry.captionBox().right(), size.width() - 4 - side - 1);
    EXPECT_TRUE(geometry.onPreviousArrow(geometry.previousArrow().bottomRight()));
    EXPECT_FALSE(geometry.onPreviousArrow(geometry.previousArrow().bottomRight() + QPoint(1, 0)));
}

TEST(StripGeometry, RightToLeftEveryBoxIsTheMirrorOfTheUnmirroredOne)
{
    const int width = 437;  // slots of 13 and 14 pixels
    const StripGeometry forwards(QSize(width, 70), 31, false, 16);
    const StripGeometry mirrored(QSize(width, 70), 31, true, 16);
    EXPECT_TRUE(mirrored.mirrored());
    EXPECT_EQ(mirrored.previousArrow(), Mirrored(forwards.previousArrow(), width));
    EXPECT_EQ(mirrored.nextArrow(), Mirrored(forwards.nextArrow(), width));
    EXPECT_EQ(mirrored.captionBox(), Mirrored(forwards.captionBox(), width));
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(mirrored.dayBox(day), Mirrored(forwards.dayBox(day), width));
        EXPECT_EQ(mirrored.dayColumn(day), Mirrored(forwards.dayColumn(day), width));
        EXPECT_EQ(mirrored.numberBox(day), Mirrored(forwards.numberBox(day), width));
        EXPECT_EQ(mirrored.weekdayBox(day), Mirrored(forwards.weekdayBox(day), width));
        EXPECT_EQ(mirrored.selectionBox(day), Mirrored(forwards.selectionBox(day), width));
        const QPoint middle = mirrored.dayBox(day).center();
        EXPECT_EQ(mirrored.dayAt(middle), day);
        EXPECT_EQ(mirrored.nearestDay(middle.x()), day);
    }
    for (int boundary = 0; boundary <= 31; ++boundary)
        EXPECT_EQ(mirrored.separatorX(boundary), width - 1 - forwards.separatorX(boundary)) << boundary;
    EXPECT_EQ(forwards.separatorX(0), 2);
    EXPECT_EQ(forwards.separatorX(31), width - 2);
    EXPECT_EQ(mirrored.nearestDay(-1000), 31);
    EXPECT_EQ(mirrored.nearestDay(width + 1000), 1);
    EXPECT_EQ(mirrored.dayAt(QPoint(width / 2, 10)), std::nullopt);  // the caption band
}

}  // namespace
