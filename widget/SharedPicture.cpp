// SPDX-License-Identifier: MIT
#include "SharedPicture.h"

#include <QHashFunctions>
#include <QStyle>
#include <array>

#include "KeptPictures.h"
#include "SharedPart.h"
#include "StripStyle.h"

namespace calstrip {

namespace {

// All the shared ground depends on, compared whole.
struct GroundLook {
    QSize size;
    bool mirrored;
    StyleLook style;
    std::array<QRgb, 5> colors;
    QFont font;
    int dayCount;
    // Which arrows the caption has: a month between others of a strip has none.
    bool previousArrow;
    bool nextArrow;

    friend bool operator==(const GroundLook&, const GroundLook&) = default;
    friend size_t qHash(const GroundLook& look, size_t seed = 0)
    {
        return qHashMulti(seed, look.size, look.style, look.colors[1], look.font, look.dayCount);
    }
};

// All the shared part depends on: its ground and its texts.
struct SharedLook {
    GroundLook ground;
    std::array<QRgb, 3> textColors;
    QFont captionFont;
    QString caption;
    // The weekdays repeat every seven days.
    std::array<QString, 7> weekdays;
    std::array<bool, 7> weekend;

    friend bool operator==(const SharedLook&, const SharedLook&) = default;
    friend size_t qHash(const SharedLook& look, size_t seed = 0)
    {
        return qHashMulti(seed, look.ground, look.caption, look.weekdays[0]);
    }
};

GroundLook groundLook(const StripGeometry& geometry, const StripPicture& picture, const QStyle& style)
{
    const StripColors& c = picture.colors;
    return {QSize(geometry.width(), geometry.height()),
            geometry.mirrored(),
            styleLookOf(picture, style),
            {c.background.rgba(), c.caption.rgba(), c.captionText.rgba(), c.line.rgba(), c.tick.rgba()},
            picture.font,
            picture.dayCount,
            !geometry.previousArrow().isEmpty(),
            !geometry.nextArrow().isEmpty()};
}

SharedLook sharedLook(const GroundLook& ground, const StripPicture& picture)
{
    const StripColors& c = picture.colors;
    SharedLook look{
        ground, {c.day.rgba(), c.weekday.rgba(), c.weekend.rgba()}, picture.captionFont, picture.caption, {}, {}};
    for (std::size_t day = 0; day < 7 && day < static_cast<std::size_t>(picture.dayCount); ++day) {
        look.weekdays[day] = picture.days[day].weekday;
        look.weekend[day] = picture.days[day].weekend;
    }
    return look;
}

// A program shows strips in a few looks at once: a month or two, a size or two, a style.
constexpr int KeptLooks = 64;

template <typename Paint>
QPixmap madePicture(const StripGeometry& geometry, const StripPicture& picture, qreal ratio, const QPaintDevice& device,
                    Paint paint)
{
    QImage image = pictureImage(QSize(geometry.width(), geometry.height()), ratio, device, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setLayoutDirection(picture.direction);
    paint(painter);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

bool drawSharedPicture(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                       const StripPicture& picture, const QStyle& style, const QWidget* widget)
{
    const std::optional<qreal> ratio = pictureRatio(painter, style);
    if (!ratio || geometry.width() <= 0 || geometry.height() <= 0)
        return false;
    static KeptPictures<SharedLook> pictures(KeptLooks);
    static KeptPictures<GroundLook> grounds(KeptLooks);
    // The looks painted once and not kept: a month shown only once, as when someone pages
    // through the months, costs less drawn over the ground its month length shares than
    // made into a picture of its own.
    static QCache<SharedLook, bool> seenOnce(KeptLooks);
    const QPaintDevice& device = *painter.device();
    const GroundLook ground = groundLook(geometry, picture, style);
    const SharedLook look = sharedLook(ground, picture);
    const QRegion all(0, 0, geometry.width(), geometry.height());
    if (std::optional<QPixmap> shared = pictures.find(look, *ratio, device)) {
        painter.drawPixmap(0, 0, *shared);
    } else if (seenOnce.remove(look)) {
        const QPixmap made = madePicture(geometry, picture, *ratio, device, [&](QPainter& onPicture) {
            paintSharedPart(onPicture, all, geometry, picture, style, widget);
        });
        pictures.keep(look, *ratio, device, made);
        painter.drawPixmap(0, 0, made);
    } else {
        seenOnce.insert(look, new bool(true));
        std::optional<QPixmap> kept = grounds.find(ground, *ratio, device);
        if (!kept) {
            kept = madePicture(geometry, picture, *ratio, device, [&](QPainter& onPicture) {
                paintSharedGround(onPicture, geometry, picture, style, widget);
            });
            grounds.keep(ground, *ratio, device, *kept);
        }
        painter.drawPixmap(0, 0, *kept);
        paintSharedTexts(painter, exposed, geometry, picture, style);
    }
    return true;
}

}  // namespace calstrip
