// SPDX-License-Identifier: MIT
// Painting of the strip. Every paint redraws the whole strip straight onto the canvas, each
// step over the previous ones, so the order of the steps is part of the look. Each step sets
// only the pen, brush and font attributes it names; the others stay as the previous drawing
// left them, also across paints.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string_view>
#include <utility>

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace {

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// Whether a rectangle drawn now paints each pixel of its box with a colour of its own, so
// that what lay there does not show: a pen that copies, solid or wider than one pixel, and a
// solid brush. An inverting pen (as during a drag), a dotted one or a hatched or clear brush
// leave some pixels to show through, or change them by what they were.
bool FrameCoversItsBox(const TCanvas& canvas)
{
    const bool dotted = canvas.Pen.Style == psDot && canvas.Pen.Width <= 1;
    return canvas.Pen.Mode == pmCopy && !dotted && canvas.Brush.Style == bsSolid;
}

// The background, then the frame rectangle over it, filled with it. The caption band's fill
// that comes later is solid when this one is, and covers the frame's inside above
// captionBottom again.
void PaintBackgroundAndFrame(TCanvas& canvas, int W, int H, int captionBottom)
{
    if (W <= 3 || H <= 2 || !FrameCoversItsBox(canvas)) {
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
    // inside below the caption band.
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(2, 1, W - 1, H - 1);
    canvas.Brush.Style = bsSolid;
    canvas.FillRect({3, std::max(2, captionBottom), W - 2, H - 2});
}

}  // namespace

void TCalstrip::WMPaint(TWMPaint&)
{
    TCanvas& canvas = *Canvas();

    // The month on show; an unreadable CurrentDate fails the paint before anything is drawn.
    const bool hasMonth = !FCurrentDate.empty();
    std::chrono::year_month_day shown{};
    if (hasMonth)
        shown = ShownDate();

    // Snap the width so that W - 4 holds whole slots, with slots at least 12 pixels wide.
    // A strip narrower than DateSlots + 4 pixels keeps its width. Each change goes through
    // the width setter, which schedules one more paint.
    while ((Width() - 4 - FDateSlots) % FDateSlots > 0 && Width() - 4 > 0) {
        SetWidth(Width() - 1);
        if (12 * FDateSlots > Width())
            SetWidth(12 * FDateSlots + 4);
    }

    const int W = Width();
    const int H = Height();
    const int D = FDateSlots;
    const int captionBottom = H / 3;
    const int dayBandBottom = H - H / 3;

    canvas.Font().Assign(Font());
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = FColor;
    PaintBackgroundAndFrame(canvas, W, H, captionBottom);

    // Day band: one slot per S pixels, labelled from StartDay on. The counter wraps after
    // DateSlots; a slot whose counter holds 1 gets no separator of its own. Without a month
    // on show the numbers run as in a 31-day month and no weekdays are shown. A strip
    // narrower than DateSlots has slots 0 pixels wide, and so no slots to draw.
    const int S = W / D;
    const int monthLength = hasMonth
        ? static_cast<int>(static_cast<unsigned>((shown.year() / shown.month() / std::chrono::last).day()))
        : 31;
    int c = FStartDay;
    int x = 2;
    while (S > 0 && x < W - 2) {
        canvas.Pen.Mode = pmCopy;
        canvas.Pen.Style = psSolid;
        canvas.Pen.Color = FLineColor;
        canvas.MoveTo(x, captionBottom);
        if (c == 1)
            canvas.MoveTo(x, dayBandBottom);
        else
            canvas.LineTo(x, dayBandBottom);
        if (c > D)
            c = 1;
        if (c <= monthLength && (FStartDay < D || c < D)) {
            if (hasMonth) {
                const std::chrono::weekday weekday{
                    std::chrono::sys_days{shown.year() / shown.month() / std::chrono::day(static_cast<unsigned>(c))}};
                const bool weekend = weekday == std::chrono::Sunday || weekday == std::chrono::Saturday;
                canvas.Font().SetColor(weekend ? FWeekendColor : FWeekdayColor);
                canvas.TextOut(x + 1, canvas.PenPos().Y - H / 6, DayAbbrevs[weekday.c_encoding() + 1]);
            }
            canvas.Font().SetColor(FDateColor);
            char digits[4];
            const auto end = std::to_chars(digits, digits + sizeof digits, c).ptr;
            // Days 1 to 8 stand 3 pixels further right than day 9 and above.
            canvas.TextOut(c < 9 ? x + 4 : x + 1, canvas.PenPos().Y - (H / 8 + 4),
                           std::string_view(digits, end - digits));
        }
        ++c;
        x += S;
    }

    // Closing separator where the slots ended.
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = FLineColor;
    Line(canvas, x, captionBottom, x, dayBandBottom);

    // Caption band with the month caption centred in DateTextFont; the canvas font keeps
    // DateTextFont's other attributes until the next paint copies Font in again.
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = FDateBoxColor;
    canvas.FillRect({3, 2, W, captionBottom});
    const TColor fontColor = canvas.Font().Color();
    canvas.Font().Assign(FDateTextFont);
    canvas.TextOut(W / 2 - canvas.TextWidth(FMonthCaption) / 2, 4, FMonthCaption);
    canvas.Font().SetColor(fontColor);

    canvas.Brush.Color = FColor;
    PaintArrowButtons();

    // The lines between the bands, then the sunken frame.
    Line(canvas, 1, captionBottom, W - 2, captionBottom);
    canvas.Pen.Color = FLineColor;
    Line(canvas, 1, captionBottom - 1, W - 2, captionBottom - 1);
    Line(canvas, 1, dayBandBottom, W - 2, dayBandBottom);
    canvas.Pen.Color = FHighlightColor;
    Line(canvas, W - 1, 1, W - 1, H - 1);
    Line(canvas, W - 1, H - 1, 1, H - 1);
    canvas.Pen.Color = FShadowColor;
    Line(canvas, 0, 0, W - 1, 0);
    Line(canvas, 1, 1, 1, H - 1);

    PaintStoredSelections();
    // The paint drew over the rubber band of a drag in progress: show it again, once.
    if (FDragging)
        InvertBand();
}

TRect TCalstrip::PrevButtonRect() const
{
    const int top = ClientRect().Top;
    return {6, top + 4, 22, top + 20};
}

TRect TCalstrip::NextButtonRect() const
{
    const int top = ClientRect().Top;
    return {Width() - 20, top + 4, Width() - 4, top + 20};
}

// Two raised buttons, filled with the brush the caller set, each with a black triangle.
void TCalstrip::PaintArrowButtons()
{
    TCanvas& canvas = *Canvas();
    const TRect buttons[] = {PrevButtonRect(), NextButtonRect()};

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

    canvas.Brush.Color = clBlack;
    const TBrushStyle brushStyle = canvas.Brush.Style;
    canvas.Brush.Style = bsSolid;
    const TRect& l = buttons[0];
    const TRect& n = buttons[1];
    const TPoint pointingLeft[] = {{l.Right - 5, l.Top + 3}, {l.Right - 5, l.Bottom - 4}, {l.Left + 3, l.Top + 7}};
    const TPoint pointingRight[] = {{n.Left + 4, n.Top + 3}, {n.Left + 4, n.Bottom - 4}, {n.Right - 4, n.Top + 7}};
    canvas.Polygon(pointingLeft);
    canvas.Polygon(pointingRight);
    canvas.Brush.Color = clSilver;
    canvas.Brush.Style = brushStyle;
    canvas.Pen.Color = clBlack;
}

// Fills with the brush style in force; the pen is not touched.
void TCalstrip::FillSelection(TRect rect)
{
    FSelRect = rect;
    Canvas()->Brush.Color = FSelectedColor;
    Canvas()->FillRect(FSelRect);
}

// The slot boundaries on the selection band, each cleared to the background 3 pixels wide
// and redrawn as a 1-pixel tick, then the band's edges. Slots 0 pixels wide get no ticks.
void TCalstrip::PaintTickMarks()
{
    TCanvas& canvas = *Canvas();
    const int W = Width();
    const int H = Height();
    const int bandTop = H - H / 3;
    const int S = W / FDateSlots;

    for (int x = 2; S > 0 && x < W - 1; x += S) {
        canvas.Pen.Mode = pmCopy;
        canvas.Pen.Style = psSolid;
        canvas.Pen.Color = FColor;
        canvas.Pen.Width = 3;
        Line(canvas, x, bandTop + 1, x, H - 4);
        canvas.Pen.Width = 1;
        canvas.Pen.Color = FLineSelectColor;
        Line(canvas, x, bandTop, x, H - 2);
    }
    canvas.Pen.Width = 1;
    canvas.Pen.Color = FLineSelectColor;
    Line(canvas, W - 2, bandTop, W - 2, H - 2);
    canvas.Pen.Color = FShadowColor;
    Line(canvas, 1, bandTop, 1, H);
    canvas.Pen.Color = FLineColor;
    Line(canvas, 1, bandTop, W - 2, bandTop);
}

// Fills the days of the month on show that the stored pairs cover, one box a run of days
// however many pairs overlap there. Entry i of the start list pairs with entry i of the end
// list, so lists of different lengths pair nothing and paint nothing, not even the ticks.
// Slots 0 pixels wide hold no ranges.
void TCalstrip::PaintStoredSelections()
{
    if (FSelectedStartDate->Count() != FSelectedEndDate->Count())
        return;

    const int H = Height();
    FDragRect.Top = H - H / 3 + 1;
    FDragRect.Bottom = H - 2;
    const int slot = (Width() - 4) / FDateSlots;

    const std::optional<std::chrono::year_month_day>& shown = Current().shownDate;
    if (slot > 0 && shown) {
        const calstrip::DayMask days = FModel.ranges.DaysIn(shown->year() / shown->month());
        days.ForEachRun([&](unsigned first, unsigned last) {
            const int left = slot * static_cast<int>(first - 1) + 2;
            const int right = slot * static_cast<int>(last) + 2;
            FillSelection({left, FDragRect.Top + 1, right, FDragRect.Bottom - 1});
        });
    }
    PaintTickMarks();
}
