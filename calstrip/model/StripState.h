// SPDX-License-Identifier: MIT
#pragma once
// The state of a strip in the Qt faces, with every rule of changing it: the month on show,
// the bounds, the selected days, the range pending (a drag, or an extension of the focus
// with Shift), the focus day and the selection mode. Its days lie in 0001-01-01 ..
// 9999-12-31. Each operation answers what it changed.
//
// The month on show always lies within the bounds' months, and the focus day within that
// month and the bounds. The selection is a set of days: ranges given to it merge where they
// overlap or touch. A user's gesture (a drag, a key, a toggle) is held to the bounds as they
// are when it is committed; ranges from code are held to the domain only.

#include <chrono>
#include <optional>
#include <vector>

#include "calstrip/model/Arrow.h"
#include "calstrip/model/DateDomain.h"
#include "calstrip/model/DayMask.h"
#include "calstrip/model/DayMoves.h"
#include "calstrip/model/DayRange.h"
#include "calstrip/model/DaySet.h"
#include "calstrip/model/StateChanges.h"

namespace calstrip {

enum class SelectionMode {
    None,  // nothing is selected, and no range is pending
    Single,  // at most one run: each new range replaces it
    Multiple  // any number: a gesture that adds joins the days to the earlier ones
};

class StripState {
public:
    // The bounds of a new strip, as Qt's calendar widget has them.
    static constexpr std::chrono::sys_days DefaultMinimum{std::chrono::year{100} / std::chrono::January / 1};
    static constexpr std::chrono::sys_days DefaultMaximum = LastDomainDay;

    // Shows today's month, with the focus on today, in the default bounds.
    explicit StripState(std::chrono::sys_days today);

    std::chrono::year_month Page() const { return FPage; }
    // Shows month, moved inside the bounds.
    StateChanges ShowPage(std::chrono::year_month month);
    // Shows month (1 to 12) of any year, moved inside the bounds; another month is refused.
    StateChanges ShowPage(int year, int month);
    // Shows the month count months from the one on show, stopped at a bound in one change.
    StateChanges StepPage(long long count);
    bool CanShowPrevious() const;
    bool CanShowNext() const;

    std::chrono::sys_days Minimum() const { return FMinimum; }
    std::chrono::sys_days Maximum() const { return FMaximum; }
    // A bound is taken into the domain; one past the other bound moves that one to it. The
    // month on show moves inside them; the selection and a pending range stay.
    StateChanges SetMinimum(std::chrono::sys_days day);
    StateChanges SetMaximum(std::chrono::sys_days day);
    // Both bounds, the earlier day as the minimum.
    StateChanges SetBounds(std::chrono::sys_days a, std::chrono::sys_days b);
    bool WithinBounds(std::chrono::sys_days day) const { return FMinimum <= day && day <= FMaximum; }

    SelectionMode Mode() const { return FMode; }
    // Drops a pending range and cuts the selection to the mode: Single keeps its latest run.
    StateChanges SetMode(SelectionMode mode);

    const DaySet& Selection() const { return FSelection; }
    DayMask SelectedIn(std::chrono::year_month month) const { return FSelection.DaysIn(month); }
    // From code. Each range is turned round where its last day is before its first and held
    // to the domain (one wholly outside is dropped); Single keeps the last one given.
    StateChanges AssignRanges(const std::vector<DayRange>& ranges);
    // Adds the range's days; in Single mode the range replaces the selection.
    StateChanges AddRange(DayRange range);
    // Removes the range's days: from the middle of a run, it splits it.
    StateChanges RemoveRange(DayRange range);
    StateChanges ClearSelection();
    // Removes the run that holds day.
    StateChanges RemoveRunAt(std::chrono::sys_days day);
    // A user's toggle of day: removes it when selected, else selects it as a gesture that
    // adds.
    StateChanges ToggleDay(std::chrono::sys_days day);

    // The pending range: a drag's from its anchor to the pointer's day, an extension's from
    // its anchor to the focus day.
    std::optional<DayRange> Pending() const;
    bool Dragging() const { return FDragEnd.has_value(); }
    // The pending range's days of month within the bounds, as a commit would take them.
    DayMask PendingIn(std::chrono::year_month month) const;

    // A drag starts on a day within the bounds (not in None mode), and the focus goes there;
    // it follows the pointer's day; and its release commits it, held to the bounds as they
    // are then. Bounds that move during the drag thus cut only the days they leave out.
    StateChanges StartDrag(std::chrono::sys_days day);
    StateChanges FollowDrag(std::chrono::sys_days day);
    StateChanges FinishDrag(bool adds);
    // Commits the pending range, a drag or an extension, as a gesture: it adds to the
    // selection in Multiple mode when adds, and replaces it otherwise.
    StateChanges CommitPending(bool adds);
    // Drops the pending range; nothing changes when there is none.
    StateChanges CancelPending();

    std::chrono::sys_days Focus() const;
    // Moves the focus to day, held to the bounds, and shows its month.
    StateChanges SetFocus(std::chrono::sys_days day);
    // Moves the focus as a key does; extend starts an extension from the focus, or goes on
    // with one (not in None mode), and a move without it drops an extension. A move that a
    // bound stops is refused.
    StateChanges MoveFocus(DayMove move, bool extend);
    // Commits the pending range, or else selects the focus day, as a gesture.
    StateChanges CommitOrSelectFocus(bool adds);

    // Gestures that reach past the month on show (StripStateGestures.cpp).
    // Where an extension with Shift starts: the pending range's start, else the first day of
    // the last committed gesture (where it started); none before any.
    std::optional<std::chrono::sys_days> ExtensionAnchor() const;
    // The range a Shift+click on day makes: from the extension anchor to day, or day alone.
    DayRange ExtensionTo(std::chrono::sys_days day) const;
    // The days of month within the bounds that a commit of range would take.
    DayMask HeldDaysIn(DayRange range, std::chrono::year_month month) const;
    // A Shift press on day, within the bounds: a drag from the extension anchor (from day
    // where there is none), which the pointer then moves on, with the focus on day.
    StateChanges StartExtendingDrag(std::chrono::sys_days day);
    // During a drag, shows the month after (Arrow::Next) or before the one on show, and
    // moves the drag's day to that month's last day (forward) or first (back), within the
    // bounds: the drag held past the strip's end. Refused at a bound or without a drag.
    StateChanges StepDrag(Arrow way);

private:
    // What every operation compares before and after, but the selection.
    struct Look {
        std::chrono::year_month Page;
        std::chrono::sys_days Minimum;
        std::chrono::sys_days Maximum;
        SelectionMode Mode;
        std::optional<DayRange> Pending;
        std::chrono::sys_days Focus;
    };
    Look Take() const;
    StateChanges Since(const Look& before) const;

    void KeepPageInBounds();
    void DropPending();
    // A gesture's range held to the bounds, added or replacing; whether the selection changed.
    bool Commit(DayRange range, bool adds);
    bool Replace(DaySet selection);

    std::chrono::year_month FPage;
    std::chrono::sys_days FMinimum = DefaultMinimum;
    std::chrono::sys_days FMaximum = DefaultMaximum;
    SelectionMode FMode = SelectionMode::Multiple;
    DaySet FSelection;
    std::optional<std::chrono::sys_days> FAnchor;  // where the pending range started
    std::optional<std::chrono::sys_days> FDragEnd;  // the drag's day under the pointer
    std::optional<std::chrono::sys_days> FGestureStart;  // the last committed gesture's first day
    unsigned FFocusDay = 1;  // of the month on show, before it is held to that month and the bounds
};

}  // namespace calstrip
