// SPDX-License-Identifier: MIT
#include "StaticTexts.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>
#include <QTextOption>

namespace calstrip {

namespace {

// A program's strips show a few hundred texts at most: the day numbers, the weekday names
// in the forms that fit, and the captions on show, in a few fonts and scales.
constexpr int KeptTexts = 1024;

struct TextKey {
    QString text;
    QFont font;
    int dpi;
    qreal scaleX;
    qreal scaleY;
    Qt::LayoutDirection direction;

    friend bool operator==(const TextKey&, const TextKey&) = default;
    friend size_t qHash(const TextKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.text, key.font, key.dpi, key.scaleX, key.scaleY, int(key.direction));
    }
};

// A text laid out once, with the measures drawText places it by: its line's advance and
// height, and its ink from the line's top left.
struct LaidOutText {
    QStaticText layout;
    QRectF ink;
    qreal advance = 0;
    qreal height = 0;
};

LaidOutText layOut(const QString& text, const QFont& font, const QTransform& scale, Qt::LayoutDirection direction,
                   QPaintDevice* device)
{
    LaidOutText laidOut;
    laidOut.layout.setText(text);
    laidOut.layout.setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    laidOut.layout.setTextOption(option);
    laidOut.layout.prepare(scale, font);
    const QFontMetricsF metrics(font, device);
    laidOut.ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    laidOut.advance = metrics.horizontalAdvance(text);
    laidOut.height = metrics.ascent() + metrics.descent();
    return laidOut;
}

const LaidOutText& laidOut(QPainter& painter, const QString& text)
{
    static QCache<TextKey, LaidOutText> texts(KeptTexts);
    const QTransform device = painter.deviceTransform();
    const TextKey key{text,         painter.font(), painter.device()->logicalDpiY(),
                      device.m11(), device.m22(),   painter.layoutDirection()};
    if (const LaidOutText* kept = texts.object(key))
        return *kept;
    const QTransform scale(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
    auto* made = new LaidOutText(layOut(text, painter.font(), scale, painter.layoutDirection(), painter.device()));
    texts.insert(key, made);
    return *made;
}

}  // namespace

void drawCentredText(QPainter& painter, const QRect& box, Qt::Alignment vertical, const QString& text)
{
    const int flags = Qt::AlignHCenter | static_cast<int>(vertical & Qt::AlignVertical_Mask);
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.drawText(box, flags, text);
        return;
    }
    const LaidOutText& laid = laidOut(painter, text);
    qreal top = box.y();
    if (vertical & Qt::AlignBottom)
        top += box.height() - laid.height;
    else if (vertical & Qt::AlignVCenter)
        top += (box.height() - laid.height) / 2;
    const QPointF origin(box.x() + (box.width() - laid.advance) / 2, top);
    // Antialiasing may darken a pixel beyond the ink's edge.
    if (QRectF(box).contains(laid.ink.translated(origin).adjusted(-1, -1, 1, 1))) {
        painter.drawStaticText(origin, laid.layout);
        return;
    }
    // As drawText does with a text that reaches out of its box.
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawStaticText(origin, laid.layout);
    painter.restore();
}

}  // namespace calstrip
