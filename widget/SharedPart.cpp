// SPDX-License-Identifier: MIT
#include "SharedPart.h"

#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <array>

#include "KeptPictures.h"
#include "KeptTexts.h"
#include "StaticTexts.h"
#include "StripStyle.h"

namespace calstrip {

// Paints what strips of one month and look have in common, in two layers. paintSharedGround fills
// the background and the caption band, then lays the grid, the arrows and the frame over them;
// paintSharedTexts puts the caption, the day numbers and the weekday names on top. paintSharedPart
// runs both in that order, and either can be called alone when the other layer is handled
// elsewhere. Arrow buttons go through pictures kept for the whole program, and the day texts
// through drawGroundedText.
const QString& dayNumber(int day)
{
    static const std::array<QString, 31> numbers = [] {
        std::array<QString, 31> made;
        for (std::size_t index = 0; index < made.size(); ++index)
            made[index] = QString::number(index + 1);
        return made;
    }();
    // day must be 1 to 31, as the index is not checked: 31 reads entry 30, while 0 would wrap to a
    // huge index.
    return numbers[static_cast<std::size_t>(day - 1)];
}

namespace {

// All an arrow button's pixels depend on, compared whole.
struct ArrowButtonLook {
    QSize size;
    StyleLook style;
    QRgb caption;
    QRgb captionText;
    QFont font;
    Qt::LayoutDirection direction;
    Qt::ArrowType type;
    bool enabled;
    bool hovered;
    bool pressed;

    friend bool operator==(const ArrowButtonLook&, const ArrowButtonLook&) = default;
    friend size_t qHash(const ArrowButtonLook& look, size_t seed = 0)
    {
        // captionText, font and direction are not hashed, so looks that differ only there collide
        // and operator== separates them.
        return qHashMulti(seed, look.size, look.style, look.caption, int(look.type), look.enabled, look.hovered,
                          look.pressed);
    }
};

// Two arrows in each of their states, in the few looks a program shows at once.
constexpr int KeptArrowLooks = 64;

void paintGrid(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    const StripColors& c = picture.colors;
    const int captionBottom = geometry.captionBottom();
    const int dayBandBottom = geometry.dayBandBottom();
    painter.fillRect(QRect(0, captionBottom, geometry.width(), 1), c.line);
    painter.fillRect(QRect(0, dayBandBottom, geometry.width(), 1), c.line);
    // The ticks fill the rows selected days fill, so that a run of selected days covers
    // its own.
    const QRect fill = geometry.selectionBox(1);
    // Only the boundaries between days get lines: 31 days give 30, with none at the outer edges.
    for (int boundary = 1; boundary < picture.dayCount; ++boundary) {
        const int x = geometry.separatorX(boundary);
        // Runs strictly between the two horizontal lines: with captionBottom 20 and dayBandBottom
        // 60 it starts at row 21, is 39 high and ends at row 59.
        painter.fillRect(QRect(x, captionBottom + 1, 1, dayBandBottom - captionBottom - 1), c.line);
        painter.fillRect(QRect(x, fill.top(), 1, fill.height()), c.tick);
    }
}

}  // namespace

void paintArrow(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture, Arrow arrow,
                const ArrowLook& look, const QStyle& style, const QWidget* widget)
{
    // Each arrow points the way it steps: outwards at whichever end it stands.
    const Qt::ArrowType type = (arrow == Arrow::Previous) != geometry.mirrored() ? Qt::LeftArrow : Qt::RightArrow;
    // The box follows the arrow's role and the type follows the mirroring: Previous on a mirrored
    // strip compares true with true, so it gets a right arrow in the previousArrow box.
    const QRect box = arrow == Arrow::Previous ? geometry.previousArrow() : geometry.nextArrow();
    static KeptPictures<ArrowButtonLook> pictures(KeptArrowLooks);
    const ArrowButtonLook button{box.size(),
                                 styleLookOf(picture, style),
                                 picture.colors.caption.rgba(),
                                 picture.colors.captionText.rgba(),
                                 picture.font,
                                 picture.direction,
                                 type,
                                 look.enabled,
                                 look.hovered,
                                 look.pressed};
    drawKept(painter, pictures, button, box, style, QImage::Format_RGB32, [&](QPainter& onBox) {
        const QRect placed(QPoint(0, 0), box.size());
        // The picture is opaque, so it must bring the caption band's colour with it around the
        // button.
        onBox.fillRect(placed, picture.colors.caption);
        drawArrowButton(onBox, placed, type, look, picture, style, widget);
    });
}

void paintSharedGround(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture,
                       const QStyle& style, const QWidget* widget)
{
    const StripColors& c = picture.colors;
    const QRect all(0, 0, geometry.width(), geometry.height());
    // The order matters, as each step paints over the last: the caption fill would hide arrows
    // drawn before it, and the frame comes last to stay on top at the edges.
    painter.fillRect(all, c.background);
    painter.fillRect(QRect(0, 0, geometry.width(), geometry.captionBottom()), c.caption);
    paintGrid(painter, geometry, picture);
    for (const Arrow arrow : {Arrow::Previous, Arrow::Next})
        paintArrow(painter, geometry, picture, arrow, ArrowLook{}, style, widget);
    drawFrame(painter, all, picture, style, widget);
}

void paintSharedTexts(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                      const StripPicture& picture, const QStyle& style)
{
    const StripColors& c = picture.colors;
    if (const QRect box = geometry.captionBox(); exposed.intersects(box)) {
        painter.setFont(picture.captionFont);
        painter.setPen(c.captionText);
        drawCentredText(painter, box, Qt::AlignVCenter, picture.caption);
    }
    for (int day = 1; day <= picture.dayCount; ++day) {
        if (const QRect box = geometry.numberBox(day); exposed.intersects(box))
            drawGroundedText(painter, box, {dayNumber(day), picture.font, c.day, c.background, Qt::AlignBottom}, style);
        // picture.days must hold at least dayCount entries, with day 1 at index 0.
        const DayLabel& label = picture.days[static_cast<std::size_t>(day - 1)];
        if (const QRect box = geometry.weekdayBox(day); exposed.intersects(box))
            drawGroundedText(
                painter, box,
                {label.weekday, picture.font, label.weekend ? c.weekend : c.weekday, c.background, Qt::AlignTop},
                style);
    }
}

void paintSharedPart(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                     const StripPicture& picture, const QStyle& style, const QWidget* widget)
{
    // The ground is painted whole, whatever is exposed, and must come first because its opaque
    // fills would wipe out the texts.
    paintSharedGround(painter, geometry, picture, style, widget);
    paintSharedTexts(painter, exposed, geometry, picture, style);
}

}  // namespace calstrip
