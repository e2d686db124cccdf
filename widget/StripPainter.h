// SPDX-License-Identifier: MIT
#pragma once
// Paints the strip from what it shows, with QPainter and the widget's QStyle alone: first
// the part that strips of one month, size and look share (SharedPart, from the program's
// kept picture where the device allows), then over it what is the strip's own: the marked
// day numbers and those of days that cannot be taken (outside the bounds or refused by the
// strip's rules), the hovered day, today's frame, the selected days, the pending range, the
// style's arrow buttons and its focus rect on the focus day. Only what meets the
// exposed region is drawn where that is cheap to tell.

#include <QRegion>

#include "StripGeometry.h"
#include "StripPicture.h"

class QPainter;
class QStyle;
class QWidget;

namespace calstrip {

// Paints at the device pixel ratio and resolution of the painter's device; widget is the
// one the style draws for, or none.
void paintStrip(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry, const StripPicture& picture,
                const QStyle& style, const QWidget* widget);

// What a paint must draw again when the pending range's moving end goes from one day to
// another: the selection band's rows over both days and those between.
QRect pendingChange(const StripGeometry& geometry, int fromDay, int toDay);

// Where a hovered day is lit: its slot in the day band, inside the separators.
QRect hoverBox(const StripGeometry& geometry, int day);

}  // namespace calstrip
