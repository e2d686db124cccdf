// SPDX-License-Identifier: MIT
// Texts drawn from their kept layouts come out pixel for pixel as QPainter::drawText draws
// them: centred on half pixels, clipped where they reach out of their box, right to left,
// at fractional ratios, and in a font changed between paints.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <ostream>

#include "../../widget/LaidOutTexts.h"

using namespace calstrip;

namespace {

// Boxes are in logical pixels of the 120 by 60 image, and Drawn uses each twice, the second time
// shifted by 37 and 21. The caption's box, 83 wide from 0, then ends exactly at the right edge: 37
// + 83 = 120.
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

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of TextCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The font drawText needs to match a face: whatever is not Regular is bold. This has to agree with
// Drawn, which hands prepare() the regular font and a bold copy for captions.
QFont FaceFont(const TextCase& c, LaidOutTexts::Face face)
{
    QFont font(QStringLiteral("DejaVu Sans"), c.pointSize);
    font.setBold(face != LaidOutTexts::Regular);
    return font;
}

QImage Blank(double ratio)
{
    // The size is in device pixels while painters go on counting in logical ones: ratio 1.5 gives
    // an image of 180 by 90 that is still drawn on as 120 by 60.
    QImage image(qRound(120 * ratio), qRound(60 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, so unfilled images could differ where nothing was
    // drawn.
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
    // At ratio 1.5 the shift is 55.5 by 31.5 device pixels, so the second place also falls on
    // another fraction of a pixel.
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

// AlignHCenter halves the free width, so a box of 20 instead of 19 moves its text by half a pixel.
// Without Qt::TextShowMnemonic drawText draws an ampersand as it stands. The names become parts of
// test names, so they have to be unique and keep to letters, digits and underscores: ratio 1.5 is
// written 1_5.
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
    // The direct drawing leaves texts untouched, so the next call starts from an empty
    // LaidOutTexts and covers both the first layout and its reuse.
    const QImage expected = Drawn(GetParam(), texts, false);
    const QImage drawn = Drawn(GetParam(), texts, true);
    // Two blank images would be equal as well; this stops the test where drawText itself left no
    // ink.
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
    // Run only for its effect on texts: it leaves the 8 point layout behind for the larger font to
    // meet.
    Drawn(small, texts, true);
    EXPECT_EQ(Drawn(large, texts, true), Drawn(large, texts, false));
}

// A text drawn once is copied from then on where it lands on the same pixels: on another
// ground, in another colour, across a line, or over a shared image, it is drawn again.
TEST(LaidOutTexts, AreCopiedOnlyOntoTheSamePixels)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 8);
    // Boxes of one size, 27 apart: two on white, the third on the yellow of columns 57 to 75, the
    // fourth crossed by the line at 93.
    const QRect boxes[] = {QRect(3, 4, 19, 16), QRect(30, 4, 19, 16), QRect(57, 4, 19, 16), QRect(84, 4, 19, 16)};
    // Given nullptr it draws directly, for reference; otherwise the same steps go through texts.
    // Each call starts on a fresh image, so only what texts keeps carries over to the next.
    const auto paint = [&](LaidOutTexts* texts) {
        QImage image = Blank(2);
        QPainter painter(&image);
        painter.fillRect(QRect(57, 0, 19, 30), Qt::yellow);
        painter.drawLine(93, 0, 93, 30);
        for (const QColor& pen : {QColor(Qt::black), QColor(Qt::blue)}) {
            painter.setPen(pen);
            for (const QRect& box : boxes) {
                // The blue row lies 25 lower, in rows 29 to 44, so the yellow, ending at row 29,
                // reaches only the top of its boxes.
                const QRect shown = pen == Qt::black ? box : box.translated(0, 25);
                if (texts) {
                    texts->prepare(painter, font, font);
                    texts->draw(painter, LaidOutTexts::Regular, shown, Qt::AlignHCenter | Qt::AlignBottom,
                                QStringLiteral("28"));
                } else {
                    painter.setFont(font);
                    painter.drawText(shown, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("28"));
                }
            }
        }
        return image;
    };
    LaidOutTexts texts;
    const QImage expected = paint(nullptr);
    EXPECT_EQ(paint(&texts), expected);
    EXPECT_EQ(paint(&texts), expected);

    // A copy of the image shares its pixels until either is written.
    QImage shared = Blank(1);
    const QImage copy = shared;
    QPainter painter(&shared);
    texts.prepare(painter, font, font);
    for (int round = 0; round < 2; ++round)
        texts.draw(painter, LaidOutTexts::Regular, boxes[0], Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("28"));
    painter.end();
    EXPECT_EQ(copy, Blank(1));
    // Without this the check on the copy would also hold if nothing had been drawn at all.
    EXPECT_NE(shared, Blank(1));
}

// A tile holds every pixel its text touches: small and large, regular and bold, serif and
// sans, at every fraction of a pixel the boxes give and at whole ratios up to 3.
TEST(LaidOutTexts, TilesHoldEveryPixelOfTheirText)
{
    for (const double ratio : {1.0, 2.0, 3.0})
        for (const int size : {5, 6, 8, 11, 14})
            for (const bool bold : {false, true})
                for (const char* family : {"DejaVu Sans", "DejaVu Serif"})
                    for (const char* text : {"1", "28", "We", "July 2026"}) {
                        QFont font(QString::fromLatin1(family), size);
                        font.setBold(bold);
                        const auto paint = [&](LaidOutTexts* texts) {
                            QImage image = Blank(ratio);
                            QPainter painter(&image);
                            painter.setPen(Qt::black);
                            painter.setFont(font);
                            for (int width = 35; width < 45; ++width) {
                                // Widths 35 to 44 put the centre on whole and half pixels in turn.
                                // Odd widths go to the lower row, even ones to the upper: 35
                                // starts at (0, 30), 36 at (11, 0). The last box, 44 wide from 99,
                                // runs off the right edge of the image.
                                const QRect box((width - 35) * 11, width % 2 * 30, width, 26);
                                if (!texts) {
                                    painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom,
                                                     QString::fromLatin1(text));
                                    continue;
                                }
                                texts->prepare(painter, font, font);
                                texts->draw(painter, bold ? LaidOutTexts::Bold : LaidOutTexts::Regular, box,
                                            Qt::AlignHCenter | Qt::AlignBottom, QString::fromLatin1(text));
                            }
                            return image;
                        };
                        LaidOutTexts texts;
                        // Fills texts, so that the paint compared below is the second one.
                        paint(&texts);
                        EXPECT_EQ(paint(&texts), paint(nullptr))
                            << family << " " << size << (bold ? " bold" : "") << " at " << ratio << ": " << text;
                    }
}

// The tiles of the captions of every month visited stay within a bound.
TEST(LaidOutTexts, KeepTilesWithinABound)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    LaidOutTexts texts;
    QImage image = Blank(2);
    QPainter painter(&image);
    std::size_t most = 0;
    for (int month = 0; month < 2000; ++month) {
        texts.prepare(painter, font, font);
        texts.draw(painter, LaidOutTexts::Caption, QRect(0, 0, 120, 21), Qt::AlignCenter,
                   QStringLiteral("Month %1").arg(month));
        // The peak is what counts, as the total may be lower again by the end of the loop.
        most = std::max(most, texts.tileBytes());
    }
    // The lower limit shows that tiles do pile up, past 1 MiB, so the 5 MiB bound is really put to
    // the test.
    EXPECT_GT(most, std::size_t{1} << 20);
    EXPECT_LE(most, std::size_t{5} << 20);
}

}  // namespace
