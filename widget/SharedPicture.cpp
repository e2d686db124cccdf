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
#include "StaticTexts.h"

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

QImage blankImage(const StripGeometry& geometry, qreal ratio, const QPaintDevice& device)
{
    QImage image(static_cast<int>(std::ceil(geometry.width() * ratio)),
                 static_cast<int>(std::ceil(geometry.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // The texts come out as on the device only at its resolution.
    constexpr double inchesPerMeter = 1 / 0.0254;
    image.setDotsPerMeterX(static_cast<int>(std::lround(device.logicalDpiX() * inchesPerMeter)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(device.logicalDpiY() * inchesPerMeter)));
    return image;
}

// The shared part with no caption: the labels of the days, drawn once for every month whose
// days fall on the same weekdays.
QPixmap madeBlankCaption(const StripGeometry& geometry, StripPicture picture, const QStyle& style,
                         const QWidget* widget, qreal ratio, const QPaintDevice& device)
{
    picture.caption.clear();
    QImage image = blankImage(geometry, ratio, device);
    QPainter painter(&image);
    painter.setLayoutDirection(picture.direction);
    paintSharedPart(painter, QRegion(0, 0, geometry.width(), geometry.height()), geometry, picture, style, widget);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

// The caption on a copy of the picture with none: the caption's box holds nothing else.
QPixmap madePicture(const QPixmap& blank, const StripGeometry& geometry, const StripPicture& picture, qreal ratio,
                    const QPaintDevice& device)
{
    QImage image = blankImage(geometry, ratio, device);
    QPainter painter(&image);
    painter.setLayoutDirection(picture.direction);
    painter.drawPixmap(0, 0, blank);
    painter.setFont(picture.captionFont);
    painter.setPen(picture.colors.captionText);
    drawCentredText(painter, geometry.captionBox(), Qt::AlignVCenter, picture.caption);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

template <typename Make> QPixmap keptPicture(const SharedLook& look, Make make)
{
    static QCache<SharedLook, KeptPicture> pictures(KeptLooks);
    KeptPicture* kept = pictures.object(look);
    QPixmap found;
    if (kept && QPixmapCache::find(kept->key, &found))
        return found;
    found = make();
    pictures.insert(look, new KeptPicture{QPixmapCache::insert(found)});
    return found;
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
    const QPaintDevice& device = *painter.device();
    const SharedLook look = sharedLook(geometry, picture, style, *ratio, device);
    const QPixmap shared = keptPicture(look, [&] {
        SharedLook blankLook = look;
        blankLook.caption.clear();
        const QPixmap blank = keptPicture(
            blankLook, [&] { return madeBlankCaption(geometry, picture, style, widget, *ratio, device); });
        return madePicture(blank, geometry, picture, *ratio, device);
    });
    painter.drawPixmap(0, 0, shared);
    return true;
}

}  // namespace calstrip
