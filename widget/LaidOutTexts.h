// SPDX-License-Identifier: MIT
#pragma once
// The strip's texts, laid out once and drawn as QPainter::drawText(box, alignment, text)
// draws them. A strip shows the same day numbers and weekday names in every month, only in
// other places and mostly on the same ground: a text drawn once keeps the pixels around it
// as a tile, copied again wherever the same text lands on the same pixels.

#include <QFont>
#include <QHashFunctions>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QTextLayout>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;

namespace calstrip {

// One text laid out for one font, with the tiles it was drawn on.
class LaidOutText {
public:
    LaidOutText(const QString& text, const QFont& font, Qt::LayoutDirection direction);
    void draw(QPainter& painter, const QRect& box, Qt::Alignment alignment) const;
    // The bytes its tiles hold.
    std::size_t tileBytes() const;

private:
    // Where QTextLine::draw puts the line for drawText's placement in box; none when the
    // line reaches out of the box, where drawText clips it.
    std::optional<QPointF> origin(const QRect& box, Qt::Alignment alignment) const;
    // Draws the line at origin on the image painter paints on, when painter draws plainly
    // (no clip, no transform but its image's whole pixel ratio, an opaque pen): from a tile
    // where the pixels around the text are as they were when the tile was drawn, else
    // directly, keeping the pixels before and after as a tile. False where it drew nothing.
    bool drawWithTile(QPainter& painter, QPointF origin) const;

    // What drawing the text once did to the pixels around it.
    struct Tile {
        QRgb pen;
        QPointF fraction;  // of the origin, in device pixels
        qreal ratio;
        int hints;  // the painter's render hints
        QSize size;  // in device pixels, around the ink
        std::vector<QRgb> before;  // row by row
        std::vector<QRgb> after;
    };

    QString FText;
    QTextLayout FLayout;
    QRectF FInk;  // around every glyph, from the origin
    // The line's measures, as drawText places it.
    qreal FHeight = 0;
    qreal FWidth = 0;
    qreal FAdvance = 0;
    mutable std::vector<Tile> FTiles;
};

// The texts of a strip laid out for its fonts on one device, kept while the fonts, the
// device's resolution and the layout direction stay.
class LaidOutTexts {
public:
    enum Face { Regular, Bold, Caption };

    // Sets the painter's font to the face's, and keeps the texts while nothing above changed.
    void prepare(QPainter& painter, const QFont& font, const QFont& caption);
    // Draws text as painter.drawText(box, alignment, text) would in the face's font.
    void draw(QPainter& painter, Face face, const QRect& box, Qt::Alignment alignment, const QString& text);
    // The bytes the texts' tiles hold: at most a few MiB, however many texts were drawn.
    std::size_t tileBytes() const { return FTileBytes; }

private:
    struct Key {
        QString text;
        Face face;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return qHashMulti(0, key.text, int(key.face)); }
    };

    std::array<QFont, 3> FFonts;  // by face, as the painter resolved them for its device
    std::array<QFont, 3> FAsked;  // by face, as asked for
    int FDpiX = 0;
    int FDpiY = 0;
    Qt::LayoutDirection FDirection = Qt::LeftToRight;
    std::unordered_map<Key, LaidOutText, KeyHash> FTexts;
    std::size_t FTileBytes = 0;  // of every text's tiles
};

}  // namespace calstrip
