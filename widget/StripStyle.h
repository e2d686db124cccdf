// SPDX-License-Identifier: MIT
#pragma once
// The parts of the strip its QStyle draws, each asked for as the widget that has one asks:
// the frame as a sunken StyledPanel QFrame's, the arrows as auto-raised QToolButtons with an
// arrow, the hovered day as an item view's hovered cell, and the focus day's mark as an item
// view's focus rect on a cell.

#include <QHashFunctions>
#include <QRect>
#include <QString>

#include "StripPicture.h"

class QPainter;
class QStyle;
class QWidget;

namespace calstrip {

// All the style's drawing of a part depends on besides the part's own box and colours: the
// style, the palette in its colour group, and whether the strip is enabled and its window
// active. A kept picture of such a part is keyed by it.
struct StyleLook {
    const QStyle* style;
    QString styleName;  // a style deleted and another made at its address differ by name
    qint64 palette;
    QPalette::ColorGroup colorGroup;
    bool enabled;
    bool active;

    friend bool operator==(const StyleLook&, const StyleLook&) = default;
    friend size_t qHash(const StyleLook& look, size_t seed = 0) { return qHashMulti(seed, look.style, look.palette); }
};

StyleLook styleLookOf(const StripPicture& picture, const QStyle& style);

void drawFrame(QPainter& painter, const QRect& rect, const StripPicture& picture, const QStyle& style,
               const QWidget* widget);
// An arrow on the caption band: outside a hover or press the button's texts take the
// caption's text colour, as QCalendarWidget's navigation buttons do.
void drawArrowButton(QPainter& painter, const QRect& box, Qt::ArrowType arrow, const ArrowLook& look,
                     const StripPicture& picture, const QStyle& style, const QWidget* widget);
// The hovered day as an item view's hovered cell. Where the style lights no hovered item
// (Fusion and Windows light none), the cell is drawn with a translucent highlight as its
// background, so that the hover shows in every style.
void drawHoveredItem(QPainter& painter, const QRect& rect, const StripPicture& picture, const QStyle& style,
                     const QWidget* widget);
void drawFocusRect(QPainter& painter, const QRect& rect, const StripPicture& picture, const QStyle& style,
                   const QWidget* widget);

}  // namespace calstrip
