// SPDX-License-Identifier: MIT
#include "calstrip/access/ClassicStripAccess.h"

#include <cstddef>
#include <exception>
#include <utility>

#include "calstrip/Calstrip.h"
#include "calstrip/paint/StripPainting.h"

using namespace std::chrono;

namespace calstrip::access {

ClassicStripAccess::ClassicStripAccess(const TSurfaceHost& host, TSurfaceHost::ErrorHandler onError)
    : FHost(host)
    , FOnError(std::move(onError))
{
}

TCalstrip* ClassicStripAccess::Strip() const { return dynamic_cast<TCalstrip*>(FHost.Control()); }

std::string ClassicStripAccess::Name() const
{
    const TCalstrip* strip = Strip();
    return strip ? strip->MonthCaption().str() : std::string();
}

// The paint's labelling: one slot every Width / DateSlots pixels from x 2, numbered from
// StartDay on, the count wrapping after DateSlots; a number past the month's length, or
// DateSlots itself when the count started there, is not shown.
std::vector<ClassicStripAccess::LabelledSlot> ClassicStripAccess::LabelledSlots() const
{
    std::vector<LabelledSlot> slots;
    const TCalstrip* strip = Strip();
    if (!strip || !strip->ShownMonth())
        return slots;
    const year_month_day shown = *strip->ShownMonth();
    const int length = static_cast<int>(static_cast<unsigned>((shown.year() / shown.month() / last).day()));
    const int width = strip->Width();
    const int count = strip->DateSlots();
    const int slotWidth = width / count;
    int c = strip->StartDay();
    for (int x = 2; slotWidth > 0 && x < width - 2; x += slotWidth, ++c) {
        if (c > count)
            c = 1;
        if (c <= length && (strip->StartDay() < count || c < count))
            slots.push_back({x, static_cast<unsigned>(c)});
    }
    return slots;
}

int ClassicStripAccess::CellCount() const { return static_cast<int>(LabelledSlots().size()); }

DayCell ClassicStripAccess::Cell(int index) const
{
    const std::vector<LabelledSlot> slots = LabelledSlots();
    const LabelledSlot slot = slots.at(static_cast<std::size_t>(index));
    const TCalstrip& strip = *Strip();
    const year_month_day shown = *strip.ShownMonth();
    const paint::Bands bands = paint::Bands::Of(strip.Height());
    DayCell cell;
    cell.date = shown.year() / shown.month() / day(slot.day);
    cell.box
        = {slot.left, bands.captionBottom, strip.Width() / strip.DateSlots(), strip.Height() - bands.captionBottom};
    cell.selected = strip.SelectedDaysOnShow().Has(slot.day);
    return cell;
}

// The press rectangles include their right and bottom edges.
Box ClassicStripAccess::ArrowBox(Arrow arrow) const
{
    const TCalstrip* strip = Strip();
    if (!strip)
        return {};
    const TRect rect = arrow == Arrow::Previous ? strip->PrevButtonRect() : strip->NextButtonRect();
    return {rect.Left, rect.Top, rect.Right - rect.Left + 1, rect.Bottom - rect.Top + 1};
}

// A disabled control receives no press of the mouse, and so none from here.
bool ClassicStripAccess::ArrowEnabled(Arrow) const
{
    const TCalstrip* strip = Strip();
    return strip && strip->Enabled();
}

void ClassicStripAccess::PressArrow(Arrow arrow)
{
    if (!ArrowEnabled(arrow))
        return;
    TCalstrip& strip = *Strip();
    try {
        if (arrow == Arrow::Previous)
            strip.PressPrevButton();
        else
            strip.PressNextButton();
    } catch (...) {
        FOnError(std::current_exception());
    }
}

}  // namespace calstrip::access
