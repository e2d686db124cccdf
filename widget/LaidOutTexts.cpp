// SPDX-License-Identifier: MIT
#include "LaidOutTexts.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace calstrip {

LaidOutText::LaidOutText(const QString& text, const QFont& font, Qt::LayoutDirection direction)
    : FText(text)
    , FLayout(text, font)
{
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::ManualWrap);
    FLayout.setTextOption(option);
    FLayout.setCacheEnabled(true);
    FLayout.beginLayout();
    QTextLine line = FLayout.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    FLayout.endLayout();
    if (FLayout.lineCount() != 1)
        return;
    for (const QGlyphRun& run : FLayout.glyphRuns())
        FInk |= run.boundingRect();
    const QTextLine laidOut = FLayout.lineAt(0);
    FHeight = laidOut.ascent() + laidOut.descent();
    FWidth = laidOut.naturalTextWidth();
    FAdvance = laidOut.horizontalAdvance();
}

// As drawText places one line: centred on its advance and aligned on its height.
std::optional<QPointF> LaidOutText::origin(const QRect& box, Qt::Alignment alignment) const
{
    qreal yoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = box.height() - FHeight;
    else if (alignment & Qt::AlignVCenter)
        yoff = (box.height() - FHeight) / 2;
    const QRectF bounds(box.x() + (box.width() - FWidth) / 2, box.y() + yoff, FWidth, FHeight);
    if (!QRectF(box).contains(bounds))
        return std::nullopt;
    return QPointF(box.x() + (box.width() - FAdvance) / 2, box.y() + yoff);
}

void LaidOutText::draw(QPainter& painter, const QRect& box, Qt::Alignment alignment) const
{
    const std::optional<QPointF> at = FLayout.lineCount() == 1 ? origin(box, alignment) : std::nullopt;
    if (!at) {
        painter.setFont(FLayout.font());
        painter.drawText(box, static_cast<int>(alignment), FText);
        return;
    }
    if (!drawWithTile(painter, *at))
        FLayout.lineAt(0).draw(&painter, *at);
}

namespace {

// The image painter paints on, when painter draws on it as the image's own painter would
// at first: whole device pixels, no clip, opaque pixels laid over opaque ones.
QImage* PlainTarget(const QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const qreal ratio = image->devicePixelRatio();
    const QPen& pen = painter.pen();
    // A shared image is copied on its first write, away from the buffer painter holds.
    const bool plain = image->format() == QImage::Format_RGB32 && image->isDetached() && ratio >= 1
        && ratio == std::floor(ratio) && painter.deviceTransform() == QTransform::fromScale(ratio, ratio)
        && !painter.hasClipping() && painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && painter.opacity() == 1 && pen.style() == Qt::SolidLine && pen.isSolid() && pen.color().alpha() == 255;
    return plain ? image : nullptr;
}

// The pixels of an image in one box, as stored (with whatever the unused alpha byte holds),
// row by row.
class PixelBox {
public:
    PixelBox(QImage& image, const QRect& box)
        : FTop(image.bits() + static_cast<qsizetype>(box.top()) * image.bytesPerLine()
               + static_cast<qsizetype>(box.left()) * static_cast<qsizetype>(sizeof(QRgb)))
        , FStride(image.bytesPerLine())
        , FWidth(box.width())
        , FHeight(box.height())
    {
    }

    void read(std::vector<QRgb>& pixels) const
    {
        pixels.resize(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight));
        for (int y = 0; y < FHeight; ++y)
            std::copy_n(row(y), FWidth, pixels.begin() + static_cast<qsizetype>(y) * FWidth);
    }
    bool holds(const std::vector<QRgb>& pixels) const
    {
        for (int y = 0; y < FHeight; ++y)
            if (!std::equal(row(y), row(y) + FWidth, pixels.begin() + static_cast<qsizetype>(y) * FWidth))
                return false;
        return true;
    }
    void write(const std::vector<QRgb>& pixels)
    {
        for (int y = 0; y < FHeight; ++y)
            std::copy_n(pixels.begin() + static_cast<qsizetype>(y) * FWidth, FWidth, row(y));
    }

private:
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(FTop + static_cast<qsizetype>(y) * FStride); }

    uchar* FTop;
    qsizetype FStride;
    int FWidth;
    int FHeight;
};

}  // namespace

bool LaidOutText::drawWithTile(QPainter& painter, QPointF origin) const
{
    QImage* target = PlainTarget(painter);
    if (!target)
        return false;
    const qreal ratio = target->devicePixelRatio();
    const QPointF deviceOrigin = origin * ratio;
    // Hinted, antialiased glyphs at a fraction of a pixel reach up to one of the widget's
    // pixels past their outlines' box.
    const int margin = static_cast<int>(ratio);
    const QRectF ink(FInk.topLeft() * ratio + deviceOrigin, FInk.size() * ratio);
    const QRect box(
        QPoint(static_cast<int>(std::floor(ink.left())) - margin, static_cast<int>(std::floor(ink.top())) - margin),
        QPoint(static_cast<int>(std::ceil(ink.right())) + margin - 1,
               static_cast<int>(std::ceil(ink.bottom())) + margin - 1));
    if (!target->rect().contains(box))
        return false;

    PixelBox pixels(*target, box);
    const QRgb pen = painter.pen().color().rgba();
    const int hints = painter.renderHints().toInt();
    const QPointF fraction(deviceOrigin.x() - std::floor(deviceOrigin.x()),
                           deviceOrigin.y() - std::floor(deviceOrigin.y()));
    const auto tile = std::find_if(FTiles.begin(), FTiles.end(), [&](const Tile& t) {
        return t.pen == pen && t.fraction == fraction && t.ratio == ratio && t.hints == hints && t.size == box.size()
            && pixels.holds(t.before);
    });
    if (tile != FTiles.end()) {
        pixels.write(tile->after);
        return true;
    }
    // A text stands on a few grounds in a few places: the strip's grounds, at the fractions
    // the slots' widths give.
    constexpr std::size_t most = 16;
    if (FTiles.size() >= most)
        FTiles.erase(FTiles.begin());
    Tile& drawn = FTiles.emplace_back(Tile{pen, fraction, ratio, hints, box.size(), {}, {}});
    pixels.read(drawn.before);
    FLayout.lineAt(0).draw(&painter, origin);
    pixels.read(drawn.after);
    return true;
}

std::size_t LaidOutText::tileBytes() const
{
    std::size_t pixels = 0;
    for (const Tile& tile : FTiles)
        pixels += tile.before.size() + tile.after.size();
    return pixels * sizeof(QRgb);
}

void LaidOutTexts::prepare(QPainter& painter, const QFont& font, const QFont& caption)
{
    QFont bold = font;
    bold.setBold(true);
    const QPaintDevice& device = *painter.device();
    if (FAsked[Regular] == font && FAsked[Bold] == bold && FAsked[Caption] == caption && FDpiX == device.logicalDpiX()
        && FDpiY == device.logicalDpiY() && FDirection == painter.layoutDirection())
        return;
    FAsked = {font, bold, caption};
    for (std::size_t face = 0; face < FFonts.size(); ++face) {
        painter.setFont(FAsked[face]);
        FFonts[face] = painter.font();
    }
    FDpiX = device.logicalDpiX();
    FDpiY = device.logicalDpiY();
    FDirection = painter.layoutDirection();
    FTexts.clear();
    FTileBytes = 0;
}

void LaidOutTexts::draw(QPainter& painter, Face face, const QRect& box, Qt::Alignment alignment, const QString& text)
{
    // Plain words only: drawText gives line breaks, tabs and mnemonics a meaning of their own.
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) { return c < u' ' || c == u'&'; });
    if (!plain) {
        painter.setFont(FAsked[static_cast<std::size_t>(face)]);
        painter.drawText(box, static_cast<int>(alignment), text);
        return;
    }
    // The captions of every month visited, and their tiles, would pile up.
    constexpr std::size_t most = 512;
    constexpr std::size_t mostTileBytes = std::size_t{4} << 20;
    if (FTexts.size() >= most || FTileBytes > mostTileBytes) {
        FTexts.clear();
        FTileBytes = 0;
    }
    const LaidOutText& laidOut
        = FTexts.try_emplace(Key{text, face}, text, FFonts[static_cast<std::size_t>(face)], FDirection).first->second;
    const std::size_t tileBytes = laidOut.tileBytes();
    laidOut.draw(painter, box, alignment);
    FTileBytes = FTileBytes - tileBytes + laidOut.tileBytes();
}

}  // namespace calstrip
