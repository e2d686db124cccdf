// SPDX-License-Identifier: MIT
// Painting of the strip. Every paint redraws the whole strip straight onto the canvas, each
// step over the previous ones, so the order of the steps is part of the look. Each step sets
// only the pen, brush and font attributes it names; the others stay as the previous drawing
// left them, also across paints.

#include <chrono>

#include "calstrip/Calstrip.h"
#include "calstrip/paint/StripPainting.h"

using namespace std::chrono;
namespace paint = calstrip::paint;

paint::Colors TCalstrip::Colors() const
{
    paint::Colors colors;
    colors.face = FColor;
    colors.line = FLineColor;
    colors.shadow = FShadowColor;
    colors.highlight = FHighlightColor;
    colors.captionBox = FDateBoxColor;
    colors.dayNumber = FDateColor;
    colors.weekday = FWeekdayColor;
    colors.weekend = FWeekendColor;
    colors.tick = FLineSelectColor;
    colors.selected = FSelectedColor;
    return colors;
}

namespace {

// The widths the snap passes through: one pixel narrower at a time while W - 4 - D is
// not a multiple of D (nor negative) and W - 4 is positive; below 12 D, up to 12 D + 4.
struct WidthSnap {
    int narrowest;  // the last width reached by narrowing
    int final;  // the width the snap ends at
    int steps;  // the widths set that differ from the one before
};

WidthSnap SnappedWidth(int width, int slots)
{
    WidthSnap snap{width, width, 0};
    while ((snap.final - 4 - slots) % slots > 0 && snap.final - 4 > 0) {
        snap.narrowest = --snap.final;
        ++snap.steps;
        if (12 * slots > snap.final) {
            snap.final = 12 * slots + 4;
            snap.steps += snap.final != snap.narrowest;
        }
    }
    return snap;
}

// Sets the strip's width as the snap does.
void SnapWidth(TCalstrip& strip)
{
    // Narrowing a pixel at a time keeps the pixels left of the new edge, and widening adds
    // blank ones: setting the narrowest width and then the final one leaves the surface as
    // the steps would, without resizing it at every step. Each step still invalidates the
    // strip once: hosts count the invalidates, and the scenario runner's dump shows them.
    const WidthSnap snap = SnappedWidth(strip.Width(), strip.DateSlots());
    int set = 0;
    if (snap.narrowest != strip.Width()) {
        strip.SetWidth(snap.narrowest);
        ++set;
    }
    if (snap.final != snap.narrowest) {
        strip.SetWidth(snap.final);
        ++set;
    }
    for (; set < snap.steps; ++set)
        strip.Invalidate();
}

}  // namespace

void TCalstrip::WMPaint(TWMPaint&)
{
    TCanvas& canvas = *Canvas();

    // The month on show; an unreadable CurrentDate fails the paint before anything is drawn.
    const bool hasMonth = !FCurrentDate.empty();
    year_month_day shown{};
    if (hasMonth)
        shown = ShownDate();

    // Snap the width so that W - 4 holds whole slots, with slots at least 12 pixels wide.
    // A strip narrower than DateSlots + 4 pixels keeps its width. The width goes through
    // the setter, which schedules one more paint.
    SnapWidth(*this);

    const calstrip::StripLayout layout = Layout();
    const int W = Width();
    const int H = Height();
    const calstrip::StripBands& bands = layout.Bands();
    const paint::Colors colors = Colors();

    canvas.Font().Assign(Font());
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = FColor;
    paint::BackgroundAndFrame(canvas, W, H, bands.CaptionBottom);

    // Day band: each slot with its separator, and the labels of the day it shows. Without a
    // month on show no weekdays are shown.
    const calstrip::SlotLayout& slots = layout.Slots();
    const calstrip::SlotLabels& labels = layout.Labels();
    for (int slot = 0; slot < slots.Count(); ++slot) {
        const int x = slots.Left(slot);
        paint::SlotSeparator(canvas, x, bands, FLineColor, labels.HasSeparator(slot));
        if (!labels.Labelled(slot, layout.MonthLength()))
            continue;
        const int dayOfMonth = labels.DayOf(slot);
        std::string_view weekdayText;
        bool weekend = false;
        if (hasMonth) {
            const weekday day{
                sys_days{shown.year() / shown.month() / std::chrono::day(static_cast<unsigned>(dayOfMonth))}};
            weekdayText = DayAbbrevs[day.c_encoding() + 1];
            weekend = day == Sunday || day == Saturday;
        }
        paint::DayLabels(canvas, x, H, dayOfMonth, weekdayText, weekend, colors);
    }
    // Closing separator where the slots ended.
    paint::SlotSeparator(canvas, slots.End(), bands, FLineColor, true);

    // The canvas font keeps DateTextFont's other attributes until the next paint copies Font
    // in again.
    paint::CaptionBand(canvas, W, bands.CaptionBottom, FDateBoxColor, *FDateTextFont, FMonthCaption);
    canvas.Brush.Color = FColor;
    paint::PaintArrowButtons(canvas,
                             {paint::RectOf(layout.ArrowBox(calstrip::Arrow::Previous)),
                              paint::RectOf(layout.ArrowBox(calstrip::Arrow::Next))},
                             colors);
    paint::BandLinesAndFrame(canvas, W, H, bands, colors);

    PaintStoredSelections(layout);
    // The paint drew over the rubber band of a drag in progress: show it again, once.
    if (FDragging)
        InvertBand();
}

// Fills with the brush style in force; the pen is not touched.
void TCalstrip::FillSelection(TRect rect)
{
    FSelRect = rect;
    Canvas()->Brush.Color = FSelectedColor;
    Canvas()->FillRect(FSelRect);
}

void TCalstrip::PaintTickMarks(const calstrip::StripLayout& layout) { paint::TickMarks(*Canvas(), layout, Colors()); }

// Fills the days of the month on show that the stored pairs cover, one box a run of days
// however many pairs overlap there. Entry i of the start list pairs with entry i of the end
// list, so lists of different lengths pair nothing and paint nothing, not even the ticks.
// Ranges lie (W - 4) / DateSlots apart, and slots of that width 0 hold none.
void TCalstrip::PaintStoredSelections(const calstrip::StripLayout& layout)
{
    if (FSelectedStartDate->Count() != FSelectedEndDate->Count())
        return;

    FDragRect.Top = layout.Bands().DragTop();
    FDragRect.Bottom = layout.Bands().DragBottom();

    const calstrip::DayMask days = SelectedDaysOnShow();
    if (layout.RangeSlots().Width() > 0 && !days.Empty())
        FSelRect = paint::FillDays(*Canvas(), days, layout, FSelectedColor);
    PaintTickMarks(layout);
}

calstrip::DayMask TCalstrip::SelectedDaysOnShow() const
{
    const std::optional<year_month_day>& shown = Current().shownDate;
    if (!shown || FSelectedStartDate->Count() != FSelectedEndDate->Count())
        return {};
    return FModel.ranges.DaysIn(shown->year() / shown->month());
}
