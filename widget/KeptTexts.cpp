// SPDX-License-Identifier: MIT
#include "KeptTexts.h"

#include <QHashFunctions>
#include <QPainter>

#include "KeptPictures.h"
#include "StaticTexts.h"

namespace calstrip {

namespace {

// All a grounded text's pixels depend on, compared whole.
struct GroundedTextLook {
    // The box's size is kept but not its place, so equal labels in different boxes can share one
    // picture.
    QSize size;
    QString text;
    QFont font;
    QRgb color;
    QRgb ground;
    int vertical;
    Qt::LayoutDirection direction;

    friend bool operator==(const GroundedTextLook&, const GroundedTextLook&) = default;
    friend size_t qHash(const GroundedTextLook& look, size_t seed = 0)
    {
        // Ground, vertical and direction are left out of the hash. Equal looks still hash alike;
        // one number on two grounds merely collides, and operator== tells the two apart.
        return qHashMulti(seed, look.size, look.text, look.color, look.font);
    }
};

// The 31 day numbers and the weekday names in a few box sizes, colours and marks.
constexpr int KeptTextLooks = 1024;

}  // namespace

void drawGroundedText(QPainter& painter, const QRect& box, const GroundedText& text, const QStyle& style)
{
    static KeptPictures<GroundedTextLook> pictures(KeptTextLooks);
    const GroundedTextLook look{box.size(),
                                text.text,
                                text.font,
                                text.color.rgba(),
                                text.ground.rgba(),
                                int(text.vertical),
                                painter.layoutDirection()};
    // The lambda paints from (0, 0) and may read only what the look holds; an input missing there
    // would let a picture made for one text stand in for another.
    drawKept(painter, pictures, look, box, style, QImage::Format_RGB32, [&](QPainter& onBox) {
        const QRect placed(QPoint(0, 0), box.size());
        onBox.fillRect(placed, text.ground);
        onBox.setFont(text.font);
        onBox.setPen(text.color);
        drawCentredText(onBox, placed, text.vertical, text.text);
    });
}

}  // namespace calstrip
