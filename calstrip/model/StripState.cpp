// SPDX-License-Identifier: MIT
// The month on show, the bounds, the mode and the focus of a strip's state.
#include "calstrip/model/StripState.h"

#include <algorithm>

#include "calstrip/model/MonthSteps.h"

using namespace std::chrono;

namespace calstrip {

// Moves a strip's page, bounds, mode and focus while keeping them consistent with each other. The
// focus is stored as a month offset from the page and a day number, and Focus() makes a date of
// them within the bounds at each call. A changing method takes a Look first, alters the fields,
// and returns what differs through Since(). Whatever moves the page must read Focus() beforehand,
// since its answer depends on the page, and hand it to KeepFocus() afterwards if the focus is to
// stay on its date.
StripState::StripState(sys_days today)
{
    const year_month_day shown{std::clamp(today, FMinimum, FMaximum)};
    FPage = shown.year() / shown.month();
    FFocusDay = static_cast<unsigned>(shown.day());
}

StripState::Look StripState::Take() const
{
    return {FPage,          FMinimum,       FMaximum, FMode,      Pending(),   Focus(),
            FMinimumLength, FMaximumLength, FUnit,    FWeekStart, FMonthsShown};
}

// Compares end states, so a change that is undone within one operation is not reported. Selection
// and Refused are not part of a Look; the callers set them themselves.
StateChanges StripState::Since(const Look& before) const
{
    StateChanges changes;
    changes.Page = FPage != before.Page;
    changes.Minimum = FMinimum != before.Minimum;
    changes.Maximum = FMaximum != before.Maximum;
    changes.Mode = FMode != before.Mode;
    changes.Pending = Pending() != before.Pending;
    changes.Focus = Focus() != before.Focus;
    changes.MinimumLength = FMinimumLength != before.MinimumLength;
    changes.MaximumLength = FMaximumLength != before.MaximumLength;
    changes.Unit = FUnit != before.Unit;
    changes.WeekStart = FWeekStart != before.WeekStart;
    changes.MonthsShown = FMonthsShown != before.MonthsShown;
    return changes;
}

// The last month shown stops at the maximum's month, or else at December 9999; the page never
// goes before the minimum's month unless December 9999 stops it.
void StripState::KeepPageInBounds()
{
    const long long after = FMonthsShown - 1;
    const long long lowest = MonthIndex(MonthOf(FMinimum));
    const long long highest
        = std::min(std::max(MonthIndex(MonthOf(FMaximum)) - after, lowest), MonthIndex(year{9999} / December) - after);
    // With three months shown and a maximum in June, the page stops at April, but a minimum in May
    // takes it to May. With the minimum in December 9999, highest is October, below lowest, and
    // the inner min keeps the clamp's limits in order.
    FPage = MonthAtIndex(std::clamp(MonthIndex(FPage), std::min(lowest, highest), highest));
}

void StripState::ShowFrom(year_month first)
{
    const sys_days focus = Focus();
    const year_month before = FPage;
    FPage = first;
    KeepPageInBounds();
    // With one month shown the focus keeps its day in the new month, as a calendar's page does.
    if (FPage != before)
        KeepFocus(focus);
}

void StripState::KeepFocus(sys_days focus)
{
    // With three months shown from January and the focus on 15 March, a page moved to February
    // turns offset 2 into 1 and the date stays. A focus no longer shown keeps its stored day
    // number instead: 31 January becomes the last day of February, and 31 again in March.
    const long long offset = MonthIndex(MonthOf(focus)) - MonthIndex(FPage);
    if (offset >= 0 && offset < FMonthsShown) {
        FFocusOffset = static_cast<int>(offset);
        FFocusDay = static_cast<unsigned>(year_month_day{focus}.day());
    } else {
        FFocusOffset = std::min(FFocusOffset, FMonthsShown - 1);
    }
}

year_month StripState::ShownMonth(int offset) const { return MonthAtIndex(MonthIndex(FPage) + offset); }

year_month StripState::LastShown() const { return ShownMonth(FMonthsShown - 1); }

StateChanges StripState::SetMonthsShown(int count)
{
    count = std::clamp(count, 1, MostMonthsShown);
    if (count == FMonthsShown)
        return {};
    const Look before = Take();
    const sys_days focus = Focus();
    // The new count must be set first, as both calls below read it. More months can pull the page
    // back from the maximum, and fewer can leave the focus outside those shown.
    FMonthsShown = count;
    KeepPageInBounds();
    KeepFocus(focus);
    return Since(before);
}

StateChanges StripState::ShowPage(year_month month)
{
    if (!month.ok())
        return StateChanges::Refusal();
    const Look before = Take();
    ShowFrom(month);
    return Since(before);
}

// The month's place is counted wide enough for any year and then held to the domain, so that
// a month before year 1 stays before every month of the domain.
StateChanges StripState::ShowPage(int year, int month)
{
    // Checked before the index is built, where month 13 of 2024 would pass for January 2025.
    if (month < 1 || month > 12)
        return StateChanges::Refusal();
    return ShowPage(MonthAtIndex(static_cast<long long>(year) * 12 + month - 1));
}

StateChanges StripState::StepPage(long long count)
{
    // No step leaves the domain's 120,000 months, and none so large overflows.
    constexpr long long DomainMonths = 12 * 10000;
    count = std::clamp(count, -DomainMonths, DomainMonths);
    StateChanges changes = ShowPage(MonthAtIndex(MonthIndex(FPage) + count));
    // A step cut short by a bound still counts as done: five months forward with two left moves
    // two. Only a step that moves nothing is refused, and a count of 0 is not.
    changes.Refused = count != 0 && !changes.Page;
    return changes;
}

bool StripState::CanShowPrevious() const
{
    return StepMonth(sys_days{FPage / 1}, StepDirection::Back, FMinimum, StepRule::Months).Result
        == MonthStep::Outcome::Stepped;
}

bool StripState::CanShowNext() const
{
    // Counted from the last month shown, not from the page, whose next month may already be on
    // show.
    return StepMonth(sys_days{LastShown() / 1}, StepDirection::Forward, FMaximum, StepRule::Months).Result
        == MonthStep::Outcome::Stepped;
}

StateChanges StripState::SetMinimum(sys_days day)
{
    day = ClampToDomain(day);
    // A minimum past the maximum takes the maximum along, so both become that day. SetBounds alone
    // would swap the two instead.
    return SetBounds(day, std::max(FMaximum, day));
}

StateChanges StripState::SetMaximum(sys_days day)
{
    day = ClampToDomain(day);
    return SetBounds(std::min(FMinimum, day), day);
}

StateChanges StripState::SetBounds(sys_days a, sys_days b)
{
    const Look before = Take();
    const sys_days focus = Focus();
    a = ClampToDomain(a);
    b = ClampToDomain(b);
    FMinimum = std::min(a, b);
    FMaximum = std::max(a, b);
    const year_month page = FPage;
    KeepPageInBounds();
    // If the page stayed, the stored focus needs no change, as Focus() applies the new bounds
    // itself.
    if (FPage != page)
        KeepFocus(focus);
    bool selection = false;
    // Without this test, a minimum on the domain's first day would ask for a range that ends
    // before it starts.
    if (FMinimum > FirstDomainDay)
        selection = FSelection.Remove({FirstDomainDay, FMinimum - days{1}});
    // Remove stands before the || so that it runs even when the first cut already changed the
    // selection.
    if (FMaximum < LastDomainDay)
        selection = FSelection.Remove({FMaximum + days{1}, LastDomainDay}) || selection;
    StateChanges changes = Since(before);
    changes.Selection = selection;
    return changes;
}

StateChanges StripState::SetMode(SelectionMode mode)
{
    // An enum can hold a number cast from outside its named values.
    if (mode != SelectionMode::None && mode != SelectionMode::Single && mode != SelectionMode::Multiple)
        return StateChanges::Refusal();
    if (mode == FMode)
        return {};
    const Look before = Take();
    FMode = mode;
    DropPending();
    bool selection = false;
    if (mode == SelectionMode::None) {
        selection = FSelection.Clear();
    } else if (mode == SelectionMode::Single && FSelection.RunCount() > 1) {
        // Of several runs, Single keeps just the one LastRun() gives; the count above 1 ensures
        // there is one to read.
        DaySet latest;
        latest.Add(*FSelection.LastRun());
        selection = Replace(std::move(latest));
    }
    StateChanges changes = Since(before);
    changes.Selection = selection;
    return changes;
}

// The day of its month among those shown, held to that month and the bounds; where the
// bounds leave none of that month (a month shown after the maximum's), held to the bounds.
sys_days StripState::Focus() const
{
    const year_month month = ShownMonth(std::min(FFocusOffset, FMonthsShown - 1));
    const sys_days first{month / 1};
    const sys_days last{month / std::chrono::last};
    // The sum can run into the next month: day 31 in April gives 1 May, which the clamp below
    // brings back to 30 April.
    const sys_days day = first + days{FFocusDay - 1};
    const sys_days low = std::max(first, FMinimum);
    const sys_days high = std::min(last, FMaximum);
    // With the maximum on 10 May and the focus month June, low is 1 June and high 10 May. A clamp
    // needs its limits in order, so the bounds alone decide, and the focus is 10 May.
    if (low > high)
        return std::clamp(day, FMinimum, FMaximum);
    return std::clamp(day, low, high);
}

// A day outside the bounds is held to them, not refused. The page moves no further than needed: a
// focus before it becomes the first month shown, one after it the last, so with three months from
// January a day in May makes March the page.
StateChanges StripState::SetFocus(sys_days day)
{
    const Look before = Take();
    const sys_days focus = std::clamp(day, FMinimum, FMaximum);
    const long long month = MonthIndex(MonthOf(focus));
    if (month < MonthIndex(FPage))
        FPage = MonthOf(focus);
    else if (month > MonthIndex(LastShown()))
        FPage = MonthAtIndex(month - (FMonthsShown - 1));
    KeepPageInBounds();
    // Taken after the page is settled, since the bounds may have moved it again.
    FFocusOffset = static_cast<int>(std::clamp<long long>(month - MonthIndex(FPage), 0, FMonthsShown - 1));
    FFocusDay = static_cast<unsigned>(year_month_day{focus}.day());
    return Since(before);
}

StateChanges StripState::MoveFocus(DayMove move, bool extend)
{
    const sys_days from = Focus();
    const std::optional<year_month_day> moved
        = MoveDay(year_month_day{from}, move, year_month_day{FMinimum}, year_month_day{FMaximum});
    if (!moved)
        return StateChanges::Refusal();
    const bool extends = extend && FMode != SelectionMode::None && !Dragging();
    const sys_days to = extends ? WithinMaximum(FAnchor.value_or(from), sys_days{*moved}) : sys_days{*moved};
    // If WithinMaximum brings the move all the way back to where it began, it is refused like a
    // move at a bound. Both refusals come before any field changes.
    if (to == from && to != sys_days{*moved})
        return StateChanges::Refusal();
    const Look before = Take();
    if (!extend || FMode == SelectionMode::None) {
        if (!Dragging())
            FAnchor.reset();
    } else if (!FAnchor) {
        // The first extending move anchors at the day the focus leaves, the same day value_or gave
        // above; later ones keep that anchor.
        FAnchor = from;
        FGesture = Gesture::Replaces;
    }
    // The result is dropped because the Look taken before the anchor changed covers this step too.
    SetFocus(to);
    return Since(before);
}

}  // namespace calstrip
