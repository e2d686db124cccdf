// SPDX-License-Identifier: MIT
#pragma once
// The parts of the strip its QStyle draws, each asked for as the widget that has one asks:
// the frame as a sunken StyledPanel QFrame's, the arrows as auto-raised QToolButtons with an
// arrow, the hovered day as an item view's hovered cell, and the focus day's mark as an item
// view's focus rect on a cell.

#include <QRect>

#include "StripPicture.h"

class QPainter;
class QStyle;
class QWidget;

namespace calstrip {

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
