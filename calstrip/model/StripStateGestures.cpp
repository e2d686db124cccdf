// SPDX-License-Identifier: MIT
// The gestures of a strip's state that reach past the month on show: an extension with Shift
// from the anchor to a day of any month, and a drag held past the strip's end, which steps
// the month.
#include <algorithm>

#include "calstrip/model/StripState.h"

using namespace std::chrono;

namespace calstrip {

std::optional<sys_days> StripState::ExtensionAnchor() const { return FAnchor ? FAnchor : FGestureStart; }

DayRange StripState::ExtensionTo(sys_days day) const { return DayRange::Between(ExtensionAnchor().value_or(day), day); }

DayMask StripState::HeldDaysIn(DayRange range, year_month month) const
{
    DayMask days;
    if (!month.ok())
        return days;
    const sys_days first{month / 1};
    if (const std::optional<DayRange> shown
        = range.ClippedTo(std::max(first, FMinimum), std::min(sys_days{month / last}, FMaximum)))
        days.Add(static_cast<unsigned>((shown->First - first).count()) + 1,
                 static_cast<unsigned>((shown->Last - first).count()) + 1);
    return days;
}

StateChanges StripState::StartExtendingDrag(sys_days day, bool ctrl)
{
    const std::optional<sys_days> anchor = ExtensionAnchor();
    if (!anchor)
        return StartDrag(day, ctrl);
    if (FMode == SelectionMode::None || !WithinBounds(day))
        return StateChanges::Refusal();
    const Look before = Take();
    SetFocus(day);
    FAnchor = anchor;
    FDragEnd = day;
    // An extension replaces the selection, or adds to it with Ctrl; it never removes.
    FGesture = ctrl && FMode == SelectionMode::Multiple ? Gesture::Adds : Gesture::Replaces;
    return Since(before);
}

StateChanges StripState::StepDrag(Arrow way)
{
    const bool forward = way == Arrow::Next;
    if (!Dragging() || !(forward ? CanShowNext() : CanShowPrevious()))
        return StateChanges::Refusal();
    const Look before = Take();
    ShowFrom(ShownMonth(forward ? 1 : -1));
    FDragEnd = std::clamp(forward ? sys_days{LastShown() / last} : sys_days{FPage / 1}, FMinimum, FMaximum);
    return Since(before);
}

}  // namespace calstrip
