// SPDX-License-Identifier: MIT
#include "KeptPictures.h"

#include <QPaintEngine>
#include <QStyle>
#include <cmath>

namespace calstrip {

namespace {

// Decides whether a kept picture can replace direct drawing, and makes the image such a picture is
// drawn into. pictureRatio tests the painter, style and transform, onWholePixels tests the box,
// and pictureImage sizes the image by the ratio.
bool onWholePixel(const QTransform& transform, QPoint point)
{
    const QPointF placed = transform.map(QPointF(point));
    return placed.x() == std::floor(placed.x()) && placed.y() == std::floor(placed.y());
}

}  // namespace

std::optional<qreal> pictureRatio(const QPainter& painter, const QStyle& style)
{
    if (painter.paintEngine()->type() != QPaintEngine::Raster || painter.opacity() != 1
        || style.inherits("QStyleSheetStyle"))
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    // Qt orders the transform types by complexity, so this admits none, translation and scaling
    // only.
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() || transform.m11() <= 0)
        return std::nullopt;
    if (!onWholePixel(transform, QPoint(0, 0)))
        return std::nullopt;
    return transform.m11();
}

bool onWholePixels(const QPainter& painter, const QRect& box)
{
    const QTransform transform = painter.deviceTransform();
    // Width and height are added because QRect's bottomRight lies one pixel short of the edge.
    return onWholePixel(transform, box.topLeft())
        && onWholePixel(transform, box.topLeft() + QPoint(box.width(), box.height()));
}

QImage pictureImage(QSize size, qreal ratio, const QPaintDevice& device, QImage::Format format)
{
    // Rounded up to cover the whole part: 15 at a ratio of 1.5 gives 23 pixels.
    QImage image(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)),
                 format);
    image.setDevicePixelRatio(ratio);
    constexpr double inchesPerMeter = 1 / 0.0254;
    image.setDotsPerMeterX(static_cast<int>(std::lround(device.logicalDpiX() * inchesPerMeter)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(device.logicalDpiY() * inchesPerMeter)));
    return image;
}

}  // namespace calstrip
