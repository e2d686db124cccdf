// SPDX-License-Identifier: MIT
#pragma once
// Paints a strip of several months: each month's segment as the strip of one month
// (paintStrip), from its own picture, at its place in the widget. A segment the exposed
// region does not meet is not painted.

#include <QRegion>
#include <vector>

#include "StripPicture.h"
#include "StripSegments.h"

class QPainter;
class QStyle;
class QWidget;

namespace calstrip {

// pictures holds one picture a segment, in the segments' order.
void paintSegments(QPainter& painter, const QRegion& exposed, const StripSegments& segments,
                   const std::vector<StripPicture>& pictures, const QStyle& style, const QWidget* widget);

}  // namespace calstrip
