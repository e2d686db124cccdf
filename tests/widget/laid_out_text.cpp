// SPDX-License-Identifier: MIT
// Texts drawn from their kept layouts come out pixel for pixel as QPainter::drawText draws
// them: centred on half pixels, clipped where they reach out of their box, right to left,
// at fractional ratios, and in a font changed between paints.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <ostream>

#include "../../widget/StripPainter.h"

using namespace calstrip;

namespace {

struct TextCase {
    const char* name;
    QString text;
    int pointSize;
    LaidOutTexts::Face face;
    QRect box;
    Qt::Alignment alignment;
    double ratio;
    Qt::LayoutDirection direction;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

QFont FaceFont(const TextCase& c, LaidOutTexts::Face face)
{
    QFont font(QStringLiteral("DejaVu Sans"), c.pointSize);
    font.setBold(face != LaidOutTexts::Regular);
    return font;
}

QImage Blank(double ratio)
{
    QImage image(qRound(120 * ratio), qRound(60 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// Drawn twice: the second time from the layout the first one kept, in another place.
QImage Drawn(const TextCase& c, LaidOutTexts& texts, bool fromLayout)
{
    QImage image = Blank(c.ratio);
    QPainter painter(&image);
    painter.setLayoutDirection(c.direction);
    painter.setPen(Qt::black);
    const QFont font = FaceFont(c, LaidOutTexts::Regular);
    QFont caption = font;
    caption.setBold(true);
    for (const QRect& box : {c.box, c.box.translated(37, 21)}) {
        if (fromLayout) {
            texts.prepare(painter, font, caption);
            texts.draw(painter, c.face, box, c.alignment, c.text);
        } else {
            painter.setFont(FaceFont(c, c.face));
            painter.drawText(box, static_cast<int>(c.alignment), c.text);
        }
    }
    return image;
}

const TextCase Cases[] = {
    {"DayNumber", QStringLiteral("31"), 8, LaidOutTexts::Regular, QRect(3, 20, 19, 16),
     Qt::AlignHCenter | Qt::AlignBottom, 1, Qt::LeftToRight},
    {"OnAHalfPixel", QStringLiteral("7"), 8, LaidOutTexts::Bold, QRect(3, 20, 20, 16),
     Qt::AlignHCenter | Qt::AlignBottom, 1, Qt::LeftToRight},
    {"Weekday", QStringLiteral("We"), 8, LaidOutTexts::Regular, QRect(2, 4, 19, 15), Qt::AlignHCenter | Qt::AlignTop, 1,
     Qt::LeftToRight},
    {"Caption", QStringLiteral("July 2026"), 9, LaidOutTexts::Caption, QRect(0, 0, 83, 21), Qt::AlignCenter, 1,
     Qt::LeftToRight},
    {"WiderThanItsBox", QStringLiteral("Wednesday"), 8, LaidOutTexts::Regular, QRect(2, 4, 19, 15),
     Qt::AlignHCenter | Qt::AlignTop, 1, Qt::LeftToRight},
    {"TallerThanItsBox", QStringLiteral("28"), 20, LaidOutTexts::Regular, QRect(2, 4, 40, 12),
     Qt::AlignHCenter | Qt::AlignBottom, 1, Qt::LeftToRight},
    {"RightToLeft", QStringLiteral("\u05d0\u05f3 12"), 8, LaidOutTexts::Regular, QRect(2, 4, 50, 15),
     Qt::AlignHCenter | Qt::AlignTop, 1, Qt::RightToLeft},
    {"AtRatio2", QStringLiteral("Sa"), 8, LaidOutTexts::Regular, QRect(2, 4, 19, 15), Qt::AlignHCenter | Qt::AlignTop,
     2, Qt::LeftToRight},
    {"AtRatio1_5", QStringLiteral("19"), 8, LaidOutTexts::Bold, QRect(3, 20, 19, 16),
     Qt::AlignHCenter | Qt::AlignBottom, 1.5, Qt::LeftToRight},
    {"TwoLines", QStringLiteral("Mo\nTu"), 8, LaidOutTexts::Regular, QRect(2, 4, 40, 40), Qt::AlignCenter, 1,
     Qt::LeftToRight},
    {"AMnemonicSign", QStringLiteral("R&D"), 8, LaidOutTexts::Regular, QRect(2, 4, 40, 15), Qt::AlignCenter, 1,
     Qt::LeftToRight},
};

class LaidOutTextLook : public testing::TestWithParam<TextCase> { };

TEST_P(LaidOutTextLook, IsDrawnAsDrawTextDrawsIt)
{
    LaidOutTexts texts;
    const QImage expected = Drawn(GetParam(), texts, false);
    const QImage drawn = Drawn(GetParam(), texts, true);
    ASSERT_NE(expected, Blank(GetParam().ratio));
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LaidOutTextLook, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// A font changed between paints lays the texts out again.
TEST(LaidOutTexts, FollowAChangedFont)
{
    LaidOutTexts texts;
    const TextCase small{
        "", QStringLiteral("24"), 8, LaidOutTexts::Regular, QRect(3, 20, 40, 30), Qt::AlignHCenter | Qt::AlignBottom,
        1,  Qt::LeftToRight};
    TextCase large = small;
    large.pointSize = 16;
    Drawn(small, texts, true);
    EXPECT_EQ(Drawn(large, texts, true), Drawn(large, texts, false));
}

}  // namespace
