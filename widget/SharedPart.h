// SPDX-License-Identifier: MIT
#pragma once
// The part of the strip that strips of one month, size and look share: the ground, the
// caption band with the month, the lines between the bands and the days, the ticks of the
// selection band, every day's number and weekday, the arrows as they are while they can step
// and the pointer is elsewhere, and the style's frame around them.

#include <QRegion>

#include "StripGeometry.h"
#include "StripPicture.h"

class QPainter;
class QStyle;
class QWidget;

namespace calstrip {

// Draws the shared part where it meets exposed (at least): its ground, then its texts.
void paintSharedPart(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                     const StripPicture& picture, const QStyle& style, const QWidget* widget);

// All of the shared part but its texts: what strips of one size, day count and look share,
// whatever their month.
void paintSharedGround(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture,
                       const QStyle& style, const QWidget* widget);

// The caption and the days' numbers and weekdays where they meet exposed; each number and
// weekday on the ground of its box.
void paintSharedTexts(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                      const StripPicture& picture, const QStyle& style);

// An arrow button in the look given, on the caption band.
void paintArrow(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture, Arrow arrow,
                const ArrowLook& look, const QStyle& style, const QWidget* widget);

// The number of a day, made once for the program.
const QString& dayNumber(int day);

}  // namespace calstrip
