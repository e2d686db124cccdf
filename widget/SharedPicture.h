// SPDX-License-Identifier: MIT
#pragma once
// The shared part of the strip (SharedPart) as a picture the whole program keeps in Qt's
// QPixmapCache, under a key of everything it depends on: the size, the device's pixel ratio
// and resolution, the style, the palette, the colours, the fonts, the caption, the
// weekdays and the direction. A thousand strips showing one month draw one picture.

#include "StripGeometry.h"
#include "StripPicture.h"

class QPainter;
class QStyle;
class QWidget;

namespace calstrip {

// Draws the shared part, where it meets exposed at least, from kept pictures: a look's
// own picture from its second paint on, and before that the picture of the ground its size,
// day count and style share, with the texts drawn over it. False, drawing nothing, where a
// picture would not come out as drawing directly does (see pictureRatio): on a device that
// is no raster image (a PDF, an SVG, a printer, a QPicture), under a transformation other
// than a scale and a whole device pixel offset, or with a style sheet.
bool drawSharedPicture(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                       const StripPicture& picture, const QStyle& style, const QWidget* widget);

}  // namespace calstrip
