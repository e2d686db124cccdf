// SPDX-License-Identifier: MIT
#pragma once
// A text alone in its box on a plain ground, as drawCentredText draws it over a fill of
// the box: the day numbers and the weekday names. On a raster image each comes from a
// picture the program keeps (KeptPictures), so that a month shown for the first time
// copies the labels that other months drew, the same numbers on the same weekdays.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QStyle;

namespace calstrip {

struct GroundedText {
    QString text;
    QFont font;
    QColor color;
    QColor ground;
    Qt::Alignment vertical;
};

void drawGroundedText(QPainter& painter, const QRect& box, const GroundedText& text, const QStyle& style);

}  // namespace calstrip
