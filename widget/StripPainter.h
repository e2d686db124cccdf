// SPDX-License-Identifier: MIT
#pragma once
// Draws the strip: its frame, bands, separators, arrows, selected days and ticks with the
// strip's own drawing steps (calstrip/paint) onto a surface the painter keeps, shown through
// Qt, and its texts with Qt over them, so that any script shows in the widget's font. What
// to show is one value, resolved from the widget's state, palette, font and locale.

#include <QColor>
#include <QFont>
#include <QString>
#include <array>

#include "StripWords.h"
#include "calstrip/model/DayMask.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Surface.h"

class QPainter;

namespace calstrip {

class StripGeometry;

struct StripColors {
    QColor background;
    QColor caption;
    QColor captionText;
    QColor line;
    QColor day;
    QColor weekday;
    QColor weekend;
    QColor selection;
    QColor tick;
    QColor shadow;  // the frame's dark edges
    QColor light;  // the frame's light edges
    QColor arrow;
    QColor disabledArrow;
    QColor focus;  // the focus indicator
    QColor today;  // the frame around today
};

struct DayLabel {
    QString weekday;  // the name that fits the slot
    bool weekend = false;
    QColor numberColor;  // invalid: the strip's day colour
    bool bold = false;
};

struct StripPicture {
    StripColors colors;
    QFont font;
    QFont captionFont;
    QString caption;  // the month and year
    StripWords words;
    int dayCount = 0;
    std::array<DayLabel, 31> days;  // days[d - 1] for day d
    DayMask selected;
    DayMask pending;  // the range being dragged or extended with Shift
    int focusDay = 0;  // the day with the focus indicator; 0 while the strip has no focus
    int today = 0;  // today's day when it is in the month on show, else 0
    bool previousEnabled = true;
    bool nextEnabled = true;
};

class StripPainter {
public:
    // Paints at the device pixel ratio of the painter's device: the shapes on a surface of
    // device pixels, shown as an image of that ratio, the texts by Qt at the same ratio.
    void paint(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture);

private:
    void paintShapes(const StripGeometry& geometry, const StripPicture& picture, double ratio);

    TSurface FSurface;
    TCanvas FCanvas;
};

}  // namespace calstrip
