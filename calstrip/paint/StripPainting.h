// SPDX-License-Identifier: MIT
#pragma once
// The strip's drawing steps, each onto a canvas with the colours it is given, at the places
// the strip's layout gives. A strip is painted by running them in its own order: the classic
// control in the fixed order of its look, in which each step sets only the pen, brush and
// font attributes it names and leaves the others as the step before left them.

#include <string_view>

#include "calstrip/model/Box.h"
#include "calstrip/model/DayMask.h"
#include "calstrip/model/StripBands.h"
#include "calstrip/model/StripLayout.h"
#include "platform/vcl/Canvas.h"

namespace calstrip::paint {

inline TRect RectOf(const Box& box) { return {box.Left, box.Top, box.Right, box.Bottom}; }

struct Colors {
    TColor face = clBtnFace;
    TColor line = clBtnText;
    TColor shadow = clBtnShadow;
    TColor highlight = clBtnHighlight;
    TColor captionBox = clActiveCaption;
    TColor dayNumber = clBlack;
    TColor weekday = clBlack;
    TColor weekend = clBlue;
    TColor tick = clGray;
    TColor selected = clHighlight;
    TColor arrow = clBlack;
    TColor disabledArrow = clGray;
};

// The background with the canvas's brush, then the frame rectangle from (2, 1) to
// (W - 1, H - 1) with its pen, under the attributes in force.
void BackgroundAndFrame(TCanvas& canvas, int width, int height, int captionBottom);

// The separator at the left of a day slot, from the caption band down to the day band's end;
// an undrawn one only moves the pen there.
void SlotSeparator(TCanvas& canvas, int x, const StripBands& bands, TColor line, bool drawn);
// A day's labels in the slot whose left edge is x, positioned from the pen as the separator
// left it: the weekday (when there is one to show) and the day number above it.
void DayLabels(TCanvas& canvas, int x, int height, int day, std::string_view weekday, bool weekend,
               const Colors& colors);

// The caption band's fill and the caption centred in font; the canvas keeps font's attributes
// but the colour.
void CaptionBand(TCanvas& canvas, int width, int captionBottom, TColor box, const TFont& font,
                 std::string_view caption);

// The two raised arrow buttons, filled with the canvas's brush, each with its triangle; a
// button that cannot be used shows a grey one.
struct ArrowButtons {
    TRect previous;
    TRect next;
    bool previousEnabled = true;
    bool nextEnabled = true;
};
void PaintArrowButtons(TCanvas& canvas, const ArrowButtons& buttons, const Colors& colors);

// The lines between the bands (the upper one in the pen's colour), then the sunken frame.
void BandLinesAndFrame(TCanvas& canvas, int width, int height, const StripBands& bands, const Colors& colors);

// Fills each run of days with its FillBox, with the brush style in force; the box filled
// last, or an empty one.
TRect FillDays(TCanvas& canvas, DayMask days, const StripLayout& layout, TColor color);

// The layout's tick boundaries on the selection band, each cleared to the face colour 3
// pixels wide and redrawn as a 1-pixel tick, then the band's edges.
void TickMarks(TCanvas& canvas, const StripLayout& layout, const Colors& colors);

}  // namespace calstrip::paint
