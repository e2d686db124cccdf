// SPDX-License-Identifier: MIT
#include "calstrip/paint/StripPainting.h"

#include <algorithm>
#include <charconv>

namespace calstrip::paint {

namespace {

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

}  // namespace

void BackgroundAndFrame(TCanvas& canvas, int W, int H, int captionBottom)
{
    if (W <= 3 || H <= 2 || !canvas.RectangleCoversBox()) {
        canvas.FillRect({0, 0, W, H});
        canvas.Rectangle(2, 1, W - 1, H - 1);
        return;
    }
    // The frame paints every pixel of its box over whatever lay there: the background is
    // needed only around it.
    canvas.FillRect({0, 0, W, 1});
    canvas.FillRect({0, H - 1, W, H});
    canvas.FillRect({0, 1, 2, H - 1});
    canvas.FillRect({W - 1, 1, W, H - 1});
    if (canvas.Pen.Width > 1) {
        canvas.Rectangle(2, 1, W - 1, H - 1);
        return;
    }
    // A 1-pixel frame's inside runs from (3, 2) to (W - 3, H - 3): the frame alone, then the
    // inside below the caption band, whose fill comes later.
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(2, 1, W - 1, H - 1);
    canvas.Brush.Style = bsSolid;
    canvas.FillRect({3, std::max(2, captionBottom), W - 2, H - 2});
}

void SlotSeparator(TCanvas& canvas, int x, const StripBands& bands, TColor line, bool drawn)
{
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = line;
    canvas.MoveTo(x, bands.CaptionBottom);
    if (drawn)
        canvas.LineTo(x, bands.DayBandBottom);
    else
        canvas.MoveTo(x, bands.DayBandBottom);
}

// Each text moves the pen to its own top, so the number stands above the weekday when one
// was written and above the separator's end otherwise.
void DayLabels(TCanvas& canvas, int x, int H, int day, std::string_view weekday, bool weekend, const Colors& colors)
{
    if (!weekday.empty()) {
        canvas.Font().SetColor(weekend ? colors.weekend : colors.weekday);
        canvas.TextOut(x + 1, canvas.PenPos().Y - H / 6, weekday);
    }
    canvas.Font().SetColor(colors.dayNumber);
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits, day).ptr;
    // Days 1 to 8 stand 3 pixels further right than day 9 and above.
    canvas.TextOut(day < 9 ? x + 4 : x + 1, canvas.PenPos().Y - (H / 8 + 4), std::string_view(digits, end - digits));
}

void CaptionBand(TCanvas& canvas, int W, int captionBottom, TColor box, const TFont& font, std::string_view caption)
{
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = box;
    canvas.FillRect({3, 2, W, captionBottom});
    const TColor fontColor = canvas.Font().Color();
    canvas.Font().Assign(&font);
    canvas.TextOut(W / 2 - canvas.TextWidth(caption) / 2, 4, caption);
    canvas.Font().SetColor(fontColor);
}

// Both buttons take each step before the next, as they overlap on a narrow strip. The
// triangles are outlined with the grey of the buttons' lower edges.
void PaintArrowButtons(TCanvas& canvas, const ArrowButtons& arrows, const Colors& colors)
{
    const TRect buttons[] = {arrows.previous, arrows.next};

    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
    for (const TRect& r : buttons)
        canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);

    canvas.Pen.Color = clWhite;
    for (const TRect& r : buttons) {
        canvas.MoveTo(r.Left + 1, r.Bottom - 2);
        canvas.LineTo(r.Left + 1, r.Top + 1);
        canvas.LineTo(r.Right - 2, r.Top + 1);
    }
    canvas.Pen.Color = clGray;
    for (const TRect& r : buttons) {
        canvas.MoveTo(r.Right - 2, r.Top + 1);
        canvas.LineTo(r.Right - 2, r.Bottom - 2);
        canvas.LineTo(r.Left + 1, r.Bottom - 2);
    }

    const TBrushStyle brushStyle = canvas.Brush.Style;
    canvas.Brush.Style = bsSolid;
    const TRect& l = buttons[0];
    const TRect& n = buttons[1];
    const TPoint pointingLeft[] = {{l.Right - 5, l.Top + 3}, {l.Right - 5, l.Bottom - 4}, {l.Left + 3, l.Top + 7}};
    const TPoint pointingRight[] = {{n.Left + 4, n.Top + 3}, {n.Left + 4, n.Bottom - 4}, {n.Right - 4, n.Top + 7}};
    canvas.Brush.Color = arrows.previousEnabled ? colors.arrow : colors.disabledArrow;
    canvas.Polygon(pointingLeft);
    canvas.Brush.Color = arrows.nextEnabled ? colors.arrow : colors.disabledArrow;
    canvas.Polygon(pointingRight);
    canvas.Brush.Color = clSilver;
    canvas.Brush.Style = brushStyle;
    canvas.Pen.Color = clBlack;
}

void BandLinesAndFrame(TCanvas& canvas, int W, int H, const StripBands& bands, const Colors& colors)
{
    Line(canvas, 1, bands.CaptionBottom, W - 2, bands.CaptionBottom);
    canvas.Pen.Color = colors.line;
    Line(canvas, 1, bands.CaptionBottom - 1, W - 2, bands.CaptionBottom - 1);
    Line(canvas, 1, bands.DayBandBottom, W - 2, bands.DayBandBottom);
    canvas.Pen.Color = colors.highlight;
    Line(canvas, W - 1, 1, W - 1, H - 1);
    Line(canvas, W - 1, H - 1, 1, H - 1);
    canvas.Pen.Color = colors.shadow;
    Line(canvas, 0, 0, W - 1, 0);
    Line(canvas, 1, 1, 1, H - 1);
}

TRect FillDays(TCanvas& canvas, DayMask days, const StripLayout& layout, TColor color)
{
    TRect last{};
    days.ForEachRun([&](unsigned first, unsigned lastDay) {
        last = RectOf(layout.FillBox(static_cast<int>(first), static_cast<int>(lastDay)));
        canvas.Brush.Color = color;
        canvas.FillRect(last);
    });
    return last;
}

namespace {

// A boundary on the selection band: cleared to the face colour 3 pixels wide, then a tick.
void Tick(TCanvas& canvas, int x, const StripBands& bands, const Colors& colors)
{
    const int H = bands.Height;
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = colors.face;
    canvas.Pen.Width = 3;
    Line(canvas, x, bands.DayBandBottom + 1, x, H - 4);
    canvas.Pen.Width = 1;
    canvas.Pen.Color = colors.tick;
    Line(canvas, x, bands.DayBandBottom, x, H - 2);
}

// The right tick and the band's left and top edges.
void TickEdges(TCanvas& canvas, int W, const StripBands& bands, const Colors& colors)
{
    const int H = bands.Height;
    const int bandTop = bands.DayBandBottom;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = colors.tick;
    Line(canvas, W - 2, bandTop, W - 2, H - 2);
    canvas.Pen.Color = colors.shadow;
    Line(canvas, 1, bandTop, 1, H);
    canvas.Pen.Color = colors.line;
    Line(canvas, 1, bandTop, W - 2, bandTop);
}

}  // namespace

void TickMarks(TCanvas& canvas, const StripLayout& layout, const Colors& colors)
{
    for (int boundary = 0; boundary < layout.TickCount(); ++boundary)
        Tick(canvas, layout.BoundaryX(boundary), layout.Bands(), colors);
    TickEdges(canvas, layout.Width(), layout.Bands(), colors);
}

}  // namespace calstrip::paint
