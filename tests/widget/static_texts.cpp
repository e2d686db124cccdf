// SPDX-License-Identifier: MIT
// The strip's texts drawn from the layouts the program keeps come out where QPainter::drawText
// draws them: pixel for pixel at ratio 1 (on half pixels, clipped where they reach out of
// their box, right to left), and within a device pixel at other ratios, where a static text
// places its glyphs by the advances of the font at the device's size; in a font changed
// between paints too.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <ostream>
#include <utility>

#include "../../widget/StaticTexts.h"

using namespace calstrip;

namespace {

struct TextCase {
    const char* name;
    QString text;
    int pointSize;
    bool bold;
    QRect box;
    Qt::Alignment vertical;
    double ratio;
    Qt::LayoutDirection direction;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

QImage Blank(double ratio)
{
    QImage image(qRound(120 * ratio), qRound(60 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// Drawn in two places, the second time from the layout the first one kept.
QImage Drawn(const TextCase& c, bool fromLayout)
{
    QImage image = Blank(c.ratio);
    QPainter painter(&image);
    painter.setLayoutDirection(c.direction);
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("DejaVu Sans"), c.pointSize);
    font.setBold(c.bold);
    painter.setFont(font);
    for (const QRect& box : {c.box, c.box.translated(37, 21)}) {
        if (fromLayout)
            drawCentredText(painter, box, c.vertical, c.text);
        else
            painter.drawText(box, static_cast<int>(Qt::AlignHCenter | c.vertical), c.text);
    }
    return image;
}

const TextCase Cases[] = {
    {"DayNumber", QStringLiteral("31"), 8, false, QRect(3, 20, 19, 16), Qt::AlignBottom, 1, Qt::LeftToRight},
    {"OnAHalfPixel", QStringLiteral("7"), 8, true, QRect(3, 20, 20, 16), Qt::AlignBottom, 1, Qt::LeftToRight},
    {"Weekday", QStringLiteral("We"), 8, false, QRect(2, 4, 19, 15), Qt::AlignTop, 1, Qt::LeftToRight},
    {"Caption", QStringLiteral("July 2026"), 9, true, QRect(0, 0, 83, 21), Qt::AlignVCenter, 1, Qt::LeftToRight},
    {"WiderThanItsBox", QStringLiteral("Wednesday"), 8, false, QRect(2, 4, 19, 15), Qt::AlignTop, 1, Qt::LeftToRight},
    {"TallerThanItsBox", QStringLiteral("28"), 20, false, QRect(2, 4, 40, 12), Qt::AlignBottom, 1, Qt::LeftToRight},
    {"RightToLeft", QStringLiteral("\u05d0\u05f3 12"), 8, false, QRect(2, 4, 50, 15), Qt::AlignTop, 1, Qt::RightToLeft},
    {"LatinRightToLeft", QStringLiteral("July 2026"), 8, false, QRect(2, 4, 70, 15), Qt::AlignTop, 1, Qt::RightToLeft},
    {"AtRatio1_5", QStringLiteral("19"), 8, true, QRect(3, 20, 19, 16), Qt::AlignBottom, 1.5, Qt::LeftToRight},
    {"CaptionAtRatio1_5", QStringLiteral("Juli 1996"), 8, true, QRect(0, 0, 83, 21), Qt::AlignVCenter, 1.5,
     Qt::LeftToRight},
    {"AtRatio2", QStringLiteral("Sa"), 8, false, QRect(2, 4, 19, 15), Qt::AlignTop, 2, Qt::LeftToRight},
    {"ClippedAtRatio2", QStringLiteral("Wednesday"), 8, false, QRect(2, 4, 19, 15), Qt::AlignTop, 2, Qt::LeftToRight},
    {"AtRatio3", QStringLiteral("Juli 1996"), 9, true, QRect(0, 0, 83, 21), Qt::AlignVCenter, 3, Qt::LeftToRight},
};

// The device pixels that hold ink.
QRect Ink(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                ink |= QRect(x, y, 1, 1);
    return ink;
}

void ExpectDrawnWhereDrawTextDrawsIt(const TextCase& c)
{
    const QImage expected = Drawn(c, false);
    ASSERT_NE(expected, Blank(c.ratio));
    const QImage drawn = Drawn(c, true);
    if (c.ratio == 1) {
        EXPECT_EQ(drawn, expected);
        return;
    }
    const QRect ink = Ink(drawn);
    const QRect expectedInk = Ink(expected);
    for (const auto& [edge, expectedEdge] :
         {std::pair(ink.left(), expectedInk.left()), std::pair(ink.top(), expectedInk.top()),
          std::pair(ink.right(), expectedInk.right()), std::pair(ink.bottom(), expectedInk.bottom())})
        EXPECT_LE(std::abs(edge - expectedEdge), 1) << "ink at " << edge << ", drawText's at " << expectedEdge;
}

class StaticTextLook : public testing::TestWithParam<TextCase> { };

TEST_P(StaticTextLook, IsDrawnWhereDrawTextDrawsIt) { ExpectDrawnWhereDrawTextDrawsIt(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Texts, StaticTextLook, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The program's layouts are kept for each font and scale: a text drawn first in one is
// drawn right in another.
TEST(StaticTexts, FollowTheFontAndTheScaleOfEachPainter)
{
    const TextCase small{"", QStringLiteral("24"), 8, false, QRect(3, 20, 40, 30), Qt::AlignBottom, 1, Qt::LeftToRight};
    TextCase large = small;
    large.pointSize = 16;
    TextCase bold = small;
    bold.bold = true;
    TextCase doubled = small;
    doubled.ratio = 2;
    for (const TextCase& c : {small, large, bold, doubled, small}) {
        SCOPED_TRACE(testing::Message() << c.pointSize << " points" << (c.bold ? " bold" : "") << " at " << c.ratio);
        ExpectDrawnWhereDrawTextDrawsIt(c);
    }
}

}  // namespace
