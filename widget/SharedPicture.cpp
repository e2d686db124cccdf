// SPDX-License-Identifier: MIT
#include "SharedPicture.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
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

QString pictureKey(const StripGeometry& geometry, const StripPicture& picture, const QStyle& style, qreal ratio,
                   const QPaintDevice& device)
{
    QString key = QStringLiteral("calstrip:");
    key.reserve(512);
    const auto add = [&key](auto number) {
        key += QString::number(number);
        key += u',';
    };
    const auto addText = [&key](const QString& text) {
        key += QString::number(text.size());
        key += u':';
        key += text;
    };
    add(geometry.width());
    add(geometry.height());
    add(int(geometry.mirrored()));
    add(ratio);
    add(device.logicalDpiX());
    add(device.logicalDpiY());
    add(reinterpret_cast<quintptr>(&style));
    addText(style.name());
    add(picture.palette.cacheKey());
    add(int(picture.palette.currentColorGroup()));
    add(int(picture.enabled));
    add(int(picture.active));
    const StripColors& c = picture.colors;
    for (const QColor& color : {c.background, c.caption, c.captionText, c.line, c.tick, c.day, c.weekday, c.weekend})
        add(color.rgba());
    addText(picture.font.key());
    addText(picture.captionFont.key());
    addText(picture.caption);
    add(picture.dayCount);
    // The weekdays repeat every seven days.
    for (std::size_t day = 0; day < 7 && day < static_cast<std::size_t>(picture.dayCount); ++day) {
        addText(picture.days[day].weekday);
        add(int(picture.days[day].weekend));
    }
    return key;
}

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
    const QPaintDevice& device = *painter.device();
    const QString key = pictureKey(geometry, picture, style, *ratio, device);
    QPixmap shared;
    if (!QPixmapCache::find(key, &shared)) {
        shared = madePicture(geometry, picture, style, widget, *ratio, device);
        QPixmapCache::insert(key, shared);
    }
    painter.drawPixmap(0, 0, shared);
    return true;
}

}  // namespace calstrip
