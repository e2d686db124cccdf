// SPDX-License-Identifier: MIT
#pragma once
// The strip's texts, each centred across its box and at the box's top, middle or bottom:
// drawn where and as QPainter::drawText(box, Qt::AlignHCenter | vertical, text) draws them
// in the painter's font and pen. On a raster device each text is drawn from a QStaticText
// the whole program keeps for the text, the font, the device's resolution, the scale and the
// direction, so that the same day numbers and weekday names in every strip are laid out
// once; one whose ink reaches out of its box is clipped to it, as drawText clips it. On any
// other device (a PDF, an SVG, a printer) drawText itself draws them.

#include <QRect>
#include <QString>

class QPainter;

namespace calstrip {

void drawCentredText(QPainter& painter, const QRect& box, Qt::Alignment vertical, const QString& text);

}  // namespace calstrip
