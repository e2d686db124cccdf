// SPDX-License-Identifier: MIT
#include "calstrip/ClassicStripAccess.h"

#include <cstddef>
#include <exception>
#include <utility>

#include "calstrip/Calstrip.h"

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

// The cells are the layout's, as the paint labels the slots; none while no month is on show.
std::vector<AccessCell> ClassicStripAccess::Cells() const
{
    const TCalstrip* strip = Strip();
    if (!strip || !strip->ShownMonth())
        return {};
    const year_month_day shown = *strip->ShownMonth();
    return AccessCells(strip->Layout(), shown.year() / shown.month());
}

int ClassicStripAccess::CellCount() const { return static_cast<int>(Cells().size()); }

namespace {

Box BoxOf(const calstrip::Box& box) { return {box.Left, box.Top, box.Width(), box.Height()}; }

}  // namespace

DayCell ClassicStripAccess::Cell(int index) const
{
    const std::vector<AccessCell> cells = Cells();
    const AccessCell& cell = cells.at(static_cast<std::size_t>(index));
    DayCell result;
    result.date = cell.Date;
    result.box = BoxOf(cell.Area);
    result.selected = Strip()->SelectedDaysOnShow().Has(static_cast<unsigned>(cell.Date.day()));
    return result;
}

// The press boxes include the arrows' right and bottom edges.
Box ClassicStripAccess::ArrowBox(Arrow arrow) const
{
    const TCalstrip* strip = Strip();
    if (!strip)
        return {};
    return BoxOf(strip->Layout().ArrowHitBox(arrow));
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
