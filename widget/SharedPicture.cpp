// SPDX-License-Identifier: MIT
#include "SharedPicture.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <array>
#include <cmath>

#include "SharedPart.h"

namespace calstrip {

namespace {

// The device pixels per logical pixel painter draws at, when it draws at whole device pixel
// offsets with no rotation, shear or mirror.
std::optional<qreal> plainRatio(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() || transform.m11() <= 0)
        return std::nullopt;
    if (transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy()))
        return std::nullopt;
    return transform.m11();
}

// All a shared picture depends on, compared whole.
struct SharedLook {
    QSize size;
    bool mirrored;
    qreal ratio;
    int dpiX;
    int dpiY;
    const QStyle* style;
    QString styleName;
    qint64 palette;
    QPalette::ColorGroup colorGroup;
    bool enabled;
    bool active;
    std::array<QRgb, 8> colors;
    QFont font;
    QFont captionFont;
    QString caption;
    int dayCount;
    // The weekdays repeat every seven days.
    std::array<QString, 7> weekdays;
    std::array<bool, 7> weekend;

    friend bool operator==(const SharedLook&, const SharedLook&) = default;
    friend size_t qHash(const SharedLook& look, size_t seed = 0)
    {
        return qHashMulti(seed, look.size, look.ratio, look.style, look.palette, look.colors[1], look.font,
                          look.caption, look.dayCount, look.weekdays[0]);
    }
};

SharedLook sharedLook(const StripGeometry& geometry, const StripPicture& picture, const QStyle& style, qreal ratio,
                      const QPaintDevice& device)
{
    const StripColors& c = picture.colors;
    SharedLook look{QSize(geometry.width(), geometry.height()),
                    geometry.mirrored(),
                    ratio,
                    device.logicalDpiX(),
                    device.logicalDpiY(),
                    &style,
                    style.name(),
                    picture.palette.cacheKey(),
                    picture.palette.currentColorGroup(),
                    picture.enabled,
                    picture.active,
                    {c.background.rgba(), c.caption.rgba(), c.captionText.rgba(), c.line.rgba(), c.tick.rgba(),
                     c.day.rgba(), c.weekday.rgba(), c.weekend.rgba()},
                    picture.font,
                    picture.captionFont,
                    picture.caption,
                    picture.dayCount,
                    {},
                    {}};
    for (std::size_t day = 0; day < 7 && day < static_cast<std::size_t>(picture.dayCount); ++day) {
        look.weekdays[day] = picture.days[day].weekday;
        look.weekend[day] = picture.days[day].weekend;
    }
    return look;
}

// A picture in QPixmapCache, given back to it when no look leads to it any more.
struct KeptPicture {
    QPixmapCache::Key key;

    ~KeptPicture() { QPixmapCache::remove(key); }
};

// A program shows strips in a few looks at once: a month or two, a size or two, a style.
constexpr int KeptLooks = 64;

QPixmap madePicture(const StripGeometry& geometry, const StripPicture& picture, const QStyle& style,
                    const QWidget* widget, qreal ratio, const QPaintDevice& device)
{
    QImage image(static_cast<int>(std::ceil(geometry.width() * ratio)),
                 static_cast<int>(std::ceil(geometry.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // The texts come out as on the device only at its resolution.
    constexpr double inchesPerMeter = 1 / 0.0254;
    image.setDotsPerMeterX(static_cast<int>(std::lround(device.logicalDpiX() * inchesPerMeter)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(device.logicalDpiY() * inchesPerMeter)));
    QPainter painter(&image);
    painter.setLayoutDirection(picture.direction);
    paintSharedPart(painter, QRegion(0, 0, geometry.width(), geometry.height()), geometry, picture, style, widget);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

bool drawSharedPicture(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture,
                       const QStyle& style, const QWidget* widget)
{
    if (painter.paintEngine()->type() != QPaintEngine::Raster || painter.opacity() != 1
        || style.inherits("QStyleSheetStyle") || geometry.width() <= 0 || geometry.height() <= 0)
        return false;
    const std::optional<qreal> ratio = plainRatio(painter);
    if (!ratio)
        return false;
    static QCache<SharedLook, KeptPicture> pictures(KeptLooks);
    const QPaintDevice& device = *painter.device();
    const SharedLook look = sharedLook(geometry, picture, style, *ratio, device);
    KeptPicture* kept = pictures.object(look);
    QPixmap shared;
    if (!kept || !QPixmapCache::find(kept->key, &shared)) {
        shared = madePicture(geometry, picture, style, widget, *ratio, device);
        pictures.insert(look, new KeptPicture{QPixmapCache::insert(shared)});
    }
    painter.drawPixmap(0, 0, shared);
    return true;
}

}  // namespace calstrip
