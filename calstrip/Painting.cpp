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

    const int W = Width();
    const int H = Height();
    const int D = FDateSlots;
    const paint::Bands bands = paint::Bands::Of(H);
    const paint::Colors colors = Colors();

    canvas.Font().Assign(Font());
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = FColor;
    paint::BackgroundAndFrame(canvas, W, H, bands.captionBottom);

    // Day band: one slot per S pixels, labelled from StartDay on. The counter wraps after
    // DateSlots; a slot whose counter holds 1 gets no separator of its own. Without a month
    // on show the numbers run as in a 31-day month and no weekdays are shown. A strip
    // narrower than DateSlots has slots 0 pixels wide, and so no slots to draw.
    const int S = W / D;
    const int monthLength
        = hasMonth ? static_cast<int>(static_cast<unsigned>((shown.year() / shown.month() / last).day())) : 31;
    int c = FStartDay;
    int x = 2;
    while (S > 0 && x < W - 2) {
        paint::SlotSeparator(canvas, x, bands, FLineColor, c != 1);
        if (c > D)
            c = 1;
        if (c <= monthLength && (FStartDay < D || c < D)) {
            std::string_view weekdayText;
            bool weekend = false;
            if (hasMonth) {
                const weekday day{sys_days{shown.year() / shown.month() / std::chrono::day(static_cast<unsigned>(c))}};
                weekdayText = DayAbbrevs[day.c_encoding() + 1];
                weekend = day == Sunday || day == Saturday;
            }
            paint::DayLabels(canvas, x, H, c, weekdayText, weekend, colors);
        }
        ++c;
        x += S;
    }
    // Closing separator where the slots ended.
    paint::SlotSeparator(canvas, x, bands, FLineColor, true);

    // The canvas font keeps DateTextFont's other attributes until the next paint copies Font
    // in again.
    paint::CaptionBand(canvas, W, bands.captionBottom, FDateBoxColor, *FDateTextFont, FMonthCaption);
    canvas.Brush.Color = FColor;
    paint::PaintArrowButtons(canvas, {PrevButtonRect(), NextButtonRect()}, colors);
    paint::BandLinesAndFrame(canvas, W, H, bands, colors);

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

// Fills with the brush style in force; the pen is not touched.
void TCalstrip::FillSelection(TRect rect)
{
    FSelRect = rect;
    Canvas()->Brush.Color = FSelectedColor;
    Canvas()->FillRect(FSelRect);
}

void TCalstrip::PaintTickMarks() { paint::TickMarks(*Canvas(), Width(), Height(), Width() / FDateSlots, Colors()); }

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

    const calstrip::DayMask days = SelectedDaysOnShow();
    if (slot > 0 && !days.Empty())
        FSelRect = paint::FillDays(*Canvas(), days, calstrip::SlotLayout::Fixed(2, slot, 31), FDragRect.Top + 1,
                                   FDragRect.Bottom - 1, FSelectedColor);
    PaintTickMarks();
}

calstrip::DayMask TCalstrip::SelectedDaysOnShow() const
{
    const std::optional<year_month_day>& shown = Current().shownDate;
    if (!shown || FSelectedStartDate->Count() != FSelectedEndDate->Count())
        return {};
    return FModel.ranges.DaysIn(shown->year() / shown->month());
}
