// SPDX-License-Identifier: MIT
#pragma once
// Pictures of parts of the strip that the whole program keeps in Qt's QPixmapCache, each
// under a look: a value of everything the part's pixels depend on, compared whole. A part
// drawn from its picture gives the pixels drawing it directly gives, where the painter
// draws whole device pixels onto a raster image; everywhere else it is drawn directly.

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <optional>

class QStyle;

namespace calstrip {

// The device pixels per logical pixel at which a picture comes out as drawing directly
// does: on a raster image, at full opacity, under a scale with no rotation, shear or mirror
// that puts the origin on a whole device pixel, and with a style other than a style sheet's
// (which can give each strip a look of its own). None where a picture cannot stand in for
// drawing.
std::optional<qreal> pictureRatio(const QPainter& painter, const QStyle& style);

// Whether both corners of box fall on whole device pixels, so that a picture of the box
// covers the device pixels drawing it fills and no others.
bool onWholePixels(const QPainter& painter, const QRect& box);

// An image for a picture of a part of the given logical size, at the device's resolution,
// so that texts come out in it as on the device.
QImage pictureImage(QSize size, qreal ratio, const QPaintDevice& device, QImage::Format format);

namespace detail {

// A picture in QPixmapCache, given back to it when no look leads to it any more.
struct KeptPicture {
    QPixmapCache::Key key;

    ~KeptPicture() { QPixmapCache::remove(key); }
};

// A look on a device: its pixels depend on the device's pixel ratio and its resolution too.
template <typename Look> struct LookOnDevice {
    Look look;
    qreal ratio;
    int dpiX;
    int dpiY;

    friend bool operator==(const LookOnDevice&, const LookOnDevice&) = default;
    friend size_t qHash(const LookOnDevice& key, size_t seed = 0) { return qHashMulti(seed, key.look, key.ratio); }
};

}  // namespace detail

// The pictures of one kind of part, at most looks of them; QPixmapCache bounds their bytes.
template <typename Look> class KeptPictures {
public:
    explicit KeptPictures(int looks)
        : FPictures(looks)
    {
    }

    std::optional<QPixmap> find(const Look& look, qreal ratio, const QPaintDevice& device)
    {
        QPixmap found;
        const detail::KeptPicture* kept = FPictures.object(onDevice(look, ratio, device));
        if (kept && QPixmapCache::find(kept->key, &found))
            return found;
        return std::nullopt;
    }

    void keep(const Look& look, qreal ratio, const QPaintDevice& device, const QPixmap& picture)
    {
        FPictures.insert(onDevice(look, ratio, device), new detail::KeptPicture{QPixmapCache::insert(picture)});
    }

private:
    static detail::LookOnDevice<Look> onDevice(const Look& look, qreal ratio, const QPaintDevice& device)
    {
        return {look, ratio, device.logicalDpiX(), device.logicalDpiY()};
    }

    QCache<detail::LookOnDevice<Look>, detail::KeptPicture> FPictures;
};

// Draws box as paint draws it, from the picture kept under look where the painter allows,
// making it first with paint when there is none. paint draws the whole box, and nothing
// outside it, with its top left corner at the origin; so an empty box draws nothing.
template <typename Look, typename Paint>
void drawKept(QPainter& painter, KeptPictures<Look>& pictures, const Look& look, const QRect& box, const QStyle& style,
              QImage::Format format, Paint paint)
{
    if (box.isEmpty())
        return;
    const std::optional<qreal> ratio = pictureRatio(painter, style);
    if (!ratio || !onWholePixels(painter, box)) {
        painter.save();
        painter.translate(box.topLeft());
        paint(painter);
        painter.restore();
        return;
    }
    const QPaintDevice& device = *painter.device();
    std::optional<QPixmap> picture = pictures.find(look, *ratio, device);
    if (!picture) {
        QImage image = pictureImage(box.size(), *ratio, device, format);
        QPainter imagePainter(&image);
        imagePainter.setLayoutDirection(painter.layoutDirection());
        paint(imagePainter);
        imagePainter.end();
        picture = QPixmap::fromImage(std::move(image));
        pictures.keep(look, *ratio, device, *picture);
    }
    painter.drawPixmap(box.topLeft(), *picture);
}

}  // namespace calstrip
