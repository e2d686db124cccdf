// SPDX-License-Identifier: MIT
#pragma once
// Draws the strip: its frame, bands, separators, arrows, selected days and ticks with the
// strip's own drawing steps (calstrip/paint) onto a surface the painter keeps, shown through
// Qt, and its texts with Qt over them, so that any script shows in the widget's font. What
// to show is one value, resolved from the widget's state, palette, font and locale.
//
// The strip is kept as an image between paints, and a paint shows that image: the image is
// made again when the frame, caption, labels or ticks change, and only its selection band
// is drawn again when only the selected days change.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <array>

#include "LaidOutTexts.h"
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

    friend bool operator==(const StripColors&, const StripColors&) = default;
};

struct DayLabel {
    QString weekday;  // the name that fits the slot
    bool weekend = false;
    QColor numberColor;  // invalid: the strip's day colour
    bool bold = false;

    friend bool operator==(const DayLabel&, const DayLabel&) = default;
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

    friend bool operator==(const StripPicture&, const StripPicture&) = default;
};

class StripPainter {
public:
    // Paints at the device pixel ratio of the painter's device: the shapes on a surface of
    // device pixels, shown as an image of that ratio, the texts by Qt at the same ratio.
    void paint(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture);

private:
    void paintShapes(TSurface& surface, const StripGeometry& geometry, const StripPicture& picture, double ratio);
    // The surface onto painter, mirrored for a mirrored strip.
    static void showShapes(QPainter& painter, const TSurface& surface, const StripGeometry& geometry, double ratio);
    void paintTexts(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture);
    // Brings the kept image up to picture as target would show it: only the selection
    // band's rows again where only the selected days changed, all of it where more did.
    // False when there is no image to keep, as the texts reach into the selection band.
    bool keepPicture(const StripGeometry& geometry, const StripPicture& picture, const QPainter& target, double ratio);
    void showSelection(const StripGeometry& geometry, const StripPicture& picture, double ratio);
    // The rows of the selection band a selected day fills are clear of every text.
    static bool textsClearOfSelection(const StripGeometry& geometry, const StripPicture& picture);

    LaidOutTexts FTexts;
    // The shapes; an unmirrored kept image is drawn on it, texts and all, in place.
    TSurface FSurface;
    TSurface FSelectionSurface;  // the shapes again, for a kept image whose selection changed
    TCanvas FCanvas;
    QImage FKept;
    bool FKeptOnSurface = false;  // FKept shows FSurface's own pixels
    StripPicture FKeptPicture;  // what FKept shows
    double FKeptRatio = 0;
    QSize FKeptSize;  // in the widget's pixels
    int FKeptDpiX = 0;
    int FKeptDpiY = 0;
    bool FKeptMirrored = false;
    Qt::LayoutDirection FKeptDirection = Qt::LeftToRight;
    bool FKeptValid = false;  // the members above hold the last picture painted
    bool FTextsClear = false;  // and FKept shows it
};

}  // namespace calstrip
