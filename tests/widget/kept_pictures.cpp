// SPDX-License-Identifier: MIT
// A part drawn from the picture the program keeps of it gives the device pixels drawing it
// directly gives: at each ratio, on whole and on half device pixels (where it is drawn
// directly), the first time and from the kept picture; and each look gets its own picture.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>
#include <ostream>

#include "../../widget/KeptPictures.h"
#include "../../widget/StaticTexts.h"

using namespace calstrip;

namespace {

// Each case gives a box and a device pixel ratio, and the fixture paints one look into that box by
// two routes: straight onto the image, or through drawKept. Both routes end in the same Paint, so
// a differing pixel comes from the route and not from the drawing. The store of pictures belongs
// to the fixture and lasts for the whole test, so a look drawn again meets the picture left by its
// first drawing.
struct PlacedCase {
    const char* name;
    double ratio;
    QRect box;
};

void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.name; }

// A part with a ground, a text and a style's button: what the strip keeps pictures of.
struct PartLook {
    QRgb ground;
    QString text;

    friend bool operator==(const PartLook&, const PartLook&) = default;
    friend size_t qHash(const PartLook& look, size_t seed = 0) { return qHashMulti(seed, look.ground, look.text); }
};

class KeptPicture : public testing::TestWithParam<PlacedCase> {
protected:
    KeptPicture()
        : Style(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void Paint(QPainter& painter, const PartLook& look, QSize size) const
    {
        const QRect placed(QPoint(), size);
        painter.fillRect(placed, QColor::fromRgba(look.ground));
        QStyleOptionToolButton button;
        // The button keeps to the left half, so the right half shows plain ground for the test to
        // sample. A part 31 wide gives a button from x 2 to x 15.
        button.rect = placed.adjusted(2, 2, -size.width() / 2, -2);
        button.palette = Style->standardPalette();
        button.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_MouseOver;
        button.subControls = button.activeSubControls = QStyle::SC_ToolButton;
        button.features = QStyleOptionToolButton::Arrow;
        button.arrowType = Qt::LeftArrow;
        Style->drawComplexControl(QStyle::CC_ToolButton, &button, &painter);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        painter.setPen(Qt::black);
        drawCentredText(painter, placed, Qt::AlignBottom, look.text);
    }

    QImage Drawn(const PartLook& look, bool kept)
    {
        const PlacedCase& c = GetParam();
        QImage image(qRound(80 * c.ratio), qRound(50 * c.ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(c.ratio);
        // The fill colour is in neither look, so a pixel that one route misses or paints outside
        // the box shows up in the comparison.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        if (kept) {
            drawKept(painter, Pictures, look, c.box, *Style, QImage::Format_RGB32,
                     [&](QPainter& onBox) { Paint(onBox, look, c.box.size()); });
        } else {
            painter.translate(c.box.topLeft());
            Paint(painter, look, c.box.size());
        }
        return image;
    }

    const std::unique_ptr<QStyle> Style;
    KeptPictures<PartLook> Pictures{8};
};

TEST_P(KeptPicture, GivesWhatDrawingDirectlyGives)
{
    const PartLook first{qRgb(0xF0, 0xF0, 0xE0), QStringLiteral("17")};
    const PartLook second{qRgb(0x20, 0x40, 0x80), QStringLiteral("18")};
    for (const PartLook& look : {first, second, first, second}) {
        const QImage direct = Drawn(look, false);
        const QRect& box = GetParam().box;
        // A point near the top right corner, clear of the button and of the text at the bottom.
        // For the box at 7, 5 at ratio 2 it is 35.5, 6.5 times 2, device pixel 71, 13. Without
        // this check two images with nothing drawn would compare equal.
        const QPointF ground = QPointF(box.right() - 1.5, box.top() + 1.5) * GetParam().ratio;
        ASSERT_EQ(direct.pixel(ground.toPoint()), look.ground) << "the part is drawn in its box";
        EXPECT_EQ(Drawn(look, true), direct) << look.text.toStdString();
    }
}

// At ratio 1.5 an even edge falls on a whole device pixel and an odd one on a half: 8 gives 12, 7
// gives 10.5, and a right edge of 8 + 31 gives 58.5.
const PlacedCase Cases[] = {
    {"ratio_1", 1.0, QRect(7, 5, 31, 27)},
    {"ratio_2", 2.0, QRect(7, 5, 31, 27)},
    {"ratio_3", 3.0, QRect(7, 5, 31, 27)},
    {"ratio_1_5_on_whole_pixels", 1.5, QRect(8, 6, 30, 28)},
    {"ratio_1_5_starting_on_half_a_pixel", 1.5, QRect(7, 6, 30, 28)},
    {"ratio_1_5_ending_on_half_a_pixel", 1.5, QRect(8, 6, 31, 27)},
};

INSTANTIATE_TEST_SUITE_P(Parts, KeptPicture, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<PlacedCase>& info) { return info.param.name; });

}  // namespace
