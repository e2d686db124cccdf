// SPDX-License-Identifier: MIT
#pragma once
// The state of a strip in the Qt faces, with every rule of changing it: the month on show,
// the bounds, the selected days, the range pending (a drag, or an extension of the focus
// with Shift), the focus day and the selection mode. Its days lie in 0001-01-01 ..
// 9999-12-31. Each operation answers what it changed.
//
// The strip shows one month or several side by side: the month on show (the page) and those
// after it. The months shown lie within the bounds' months where they fit: the page is moved
// back where the last month shown would pass the maximum's month, and where the bounds hold
// fewer months than are shown, the page is the minimum's month and the months after the
// maximum are shown too. They never pass December 9999. The focus day lies within the months
// shown and the bounds. The selection is a set of days within the bounds that can be
// selected: ranges given to it merge where they overlap or touch, and lose their days outside
// the bounds and those that cannot be selected. A user's gesture (a drag, a key, a toggle) is
// held to the bounds as they are when it is committed, ranges from code as they are when
// given; narrowing the bounds takes the days they leave out of the selection.
//
// Whether a drag adds or removes is decided where it starts: with Ctrl (in Multiple mode) on
// a selected day it removes, on another day it adds; without Ctrl it replaces the selection,
// unless Ctrl comes at the release, which adds. The range lengths hold for each gesture that
// takes days (a drag, a Shift extension, a key): its range, held to the bounds, stops at the
// maximum and takes nothing when shorter than the minimum; both count the days from the
// first to the last, those that cannot be selected among them. The runs a gesture's days join
// may be longer, and ranges from code are not held to the lengths.

#include <chrono>
#include <optional>
#include <vector>

#include "calstrip/model/Arrow.h"
#include "calstrip/model/DateDomain.h"
#include "calstrip/model/DayMask.h"
#include "calstrip/model/DayMoves.h"
#include "calstrip/model/DayRange.h"
#include "calstrip/model/DaySet.h"
#include "calstrip/model/SelectableDays.h"
#include "calstrip/model/StateChanges.h"

namespace calstrip {

enum class SelectionMode {
    None,  // nothing is selected, and no range is pending
    Single,  // at most one run: each new range replaces it
    Multiple  // any number: a gesture that adds joins the days to the earlier ones
};

// What a gesture selects: the days it covers, or the whole weeks that hold them.
enum class SelectionUnit { Days, Weeks };

class StripState {
public:
    // The bounds of a new strip, as Qt's calendar widget has them.
    static constexpr std::chrono::sys_days DefaultMinimum{std::chrono::year{100} / std::chrono::January / 1};
    static constexpr std::chrono::sys_days DefaultMaximum = LastDomainDay;

    // Shows today's month, with the focus on today, in the default bounds.
    explicit StripState(std::chrono::sys_days today);

    // The most months a strip shows side by side.
    static constexpr int MostMonthsShown = 12;

    std::chrono::year_month Page() const { return FPage; }
    int MonthsShown() const { return FMonthsShown; }
    // The months shown: the page and the count - 1 after it; count is held to 1 ..
    // MostMonthsShown. The page moves back where the last month would pass the maximum; the
    // focus day stays where it is still shown, else keeps its day in the last month shown.
    StateChanges SetMonthsShown(int count);
    // The last month shown, the page itself where one is shown.
    std::chrono::year_month LastShown() const;
    // The month shown at offset (0 for the page).
    std::chrono::year_month ShownMonth(int offset) const;
    // Shows month, moved inside the bounds. The focus day stays where it is still shown, and
    // else keeps its day and its place among the months shown.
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
    // month on show moves inside them, and the selection loses the days they leave out; a
    // pending range stays, shown and committed within the bounds.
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
    long long SelectedDayCount() const { return FSelection.DayCount(); }
    // From code. Each range is turned round where its last day is before its first and held
    // to the bounds (one wholly outside is dropped), and loses the days that cannot be
    // selected; Single keeps the latest run of the last range that keeps a day.
    StateChanges AssignRanges(const std::vector<DayRange>& ranges);
    // Adds the range's days, held as AssignRanges holds them; in Single mode the latest run
    // of them replaces the selection.
    StateChanges AddRange(DayRange range);
    // Removes the range's days: from the middle of a run, it splits it.
    StateChanges RemoveRange(DayRange range);
    StateChanges ClearSelection();
    // Removes the run that holds day.
    StateChanges RemoveRunAt(std::chrono::sys_days day);
    // A user's toggle of day: removes it when selected, else selects it as a gesture that
    // adds.
    StateChanges ToggleDay(std::chrono::sys_days day);
    // Ctrl+Space: toggles the focus day in Multiple mode; in Single mode it selects it, as
    // Ctrl has no effect there.
    StateChanges ToggleFocus();

    // Whether day can be taken now: within the bounds, and selectable.
    bool Takes(std::chrono::sys_days day) const { return WithinBounds(day) && FSelectable.Selectable(day); }
    // The days of month that cannot be taken: outside the bounds or not selectable.
    DayMask UntakableIn(std::chrono::year_month month) const;
    // Sets whether day can be selected; a selected day that cannot be any more leaves the
    // selection.
    StateChanges SetSelectable(std::chrono::sys_days day, bool selectable);
    // Days the predicate rejects cannot be selected; an empty one rejects none. The days of
    // the selection are asked again, and those it rejects leave the selection; other days
    // are asked as they are shown or taken, those of the month on show once until the
    // predicate is set again. The predicate must not throw.
    StateChanges SetSelectablePredicate(SelectableDays::Predicate predicate);

    SelectionUnit Unit() const { return FUnit; }
    // In Weeks, a drag, a Shift extension and Space take the whole weeks that hold the days
    // they cover, from WeekStart(); the lengths then count those weeks' days, a drag stopping
    // at the most whole weeks the maximum holds (a maximum under a week lets no gesture take
    // anything). Ranges from code and a cell's toggle stay days.
    StateChanges SetUnit(SelectionUnit unit);
    std::chrono::weekday WeekStart() const { return FWeekStart; }
    // A day that is no weekday is refused.
    StateChanges SetWeekStart(std::chrono::weekday day);

    // The limits of a gesture's range in days, 0 for none; a negative one is taken as 0. A
    // minimum past the maximum moves the maximum to it, and the other way round.
    int MinimumLength() const { return FMinimumLength; }
    int MaximumLength() const { return FMaximumLength; }
    StateChanges SetMinimumLength(int days);
    StateChanges SetMaximumLength(int days);

    // The pending range: a drag's from its anchor to the pointer's day, an extension's from
    // its anchor to the focus day, stopped at the maximum length unless it removes.
    std::optional<DayRange> Pending() const;
    bool Dragging() const { return FDragEnd.has_value(); }
    // The pending range is a drag that removes the days it covers.
    bool PendingRemoves() const { return FAnchor && FGesture == Gesture::Removes; }
    // The pending range's days of month within the bounds, as a commit would take them: those
    // that cannot be selected left out, unless the range removes.
    DayMask PendingIn(std::chrono::year_month month) const;

    // A drag starts on any day (not in None mode), and the focus goes to that day held to the
    // bounds; Ctrl at the press (StartDrag's ctrl) decides whether it adds or removes. It
    // follows the pointer's day, and its release commits it, held to the bounds as they are
    // then; Ctrl at the release (FinishDrag's ctrl) makes a replacing drag add. Bounds that
    // move during the drag thus cut only the days they leave out.
    StateChanges StartDrag(std::chrono::sys_days day, bool ctrl = false);
    StateChanges FollowDrag(std::chrono::sys_days day);
    StateChanges FinishDrag(bool ctrl);
    // Commits the pending range, a drag or an extension, as a gesture: one that replaces adds
    // to the selection instead in Multiple mode when adds; one that a Ctrl press made adding
    // or removing stays so.
    StateChanges CommitPending(bool adds);
    // Drops the pending range; nothing changes when there is none.
    StateChanges CancelPending();

    std::chrono::sys_days Focus() const;
    // Moves the focus to day, held to the bounds, and shows its month: the months shown move
    // as little as they must to show it.
    StateChanges SetFocus(std::chrono::sys_days day);
    // Moves the focus as a key does; extend starts an extension from the focus, or goes on
    // with one (not in None mode), and a move without it drops an extension. An extension
    // stops at the maximum length. A move that a bound or that length stops is refused.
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
    StateChanges StartExtendingDrag(std::chrono::sys_days day, bool ctrl = false);
    // During a drag, shows the month after (Arrow::Next) or before the one on show, and
    // moves the drag's day to the last day of the last month shown (forward) or the first of
    // the first (back), within the bounds: the drag held past the strip's end. Refused at a
    // bound or without a drag.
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
        int MinimumLength;
        int MaximumLength;
        SelectionUnit Unit;
        std::chrono::weekday WeekStart;
        int MonthsShown;
    };
    Look Take() const;
    StateChanges Since(const Look& before) const;

    enum class Gesture { Replaces, Adds, Removes };

    void KeepPageInBounds();
    // Shows the months from first, held to the bounds, with the focus day kept as ShowPage
    // says.
    void ShowFrom(std::chrono::year_month first);
    // Keeps the focus on focus where it is shown, else on its day at its place among the
    // months shown, or the last of them.
    void KeepFocus(std::chrono::sys_days focus);
    void DropPending();
    // Calls f(DayRange) for each run of days the selection may hold of range from code:
    // within the bounds, selectable.
    template <typename F> void ForEachAllowedRun(DayRange range, F f) const
    {
        if (const std::optional<DayRange> held
            = DayRange::Between(range.First, range.Last).ClippedTo(FMinimum, FMaximum))
            FSelectable.ForEachSelectableRun(*held, f);
    }
    DaySet Allowed(DayRange range) const;
    // A gesture's range held to the bounds and the lengths, adding, removing or replacing;
    // whether the selection changed.
    bool Commit(DayRange range, Gesture gesture);
    bool Replace(DaySet selection);
    // Takes days out of the selection; whether it changed.
    bool RemoveAll(const DaySet& days);
    // range, or the whole weeks that hold it in Weeks.
    DayRange InUnits(DayRange range) const;
    // The days of an extension from anchor that the maximum length lets day reach.
    std::chrono::sys_days WithinMaximum(std::chrono::sys_days anchor, std::chrono::sys_days day) const;

    std::chrono::year_month FPage;
    std::chrono::sys_days FMinimum = DefaultMinimum;
    std::chrono::sys_days FMaximum = DefaultMaximum;
    SelectionMode FMode = SelectionMode::Multiple;
    DaySet FSelection;
    SelectableDays FSelectable;
    int FMinimumLength = 0;
    int FMaximumLength = 0;
    SelectionUnit FUnit = SelectionUnit::Days;
    std::chrono::weekday FWeekStart = std::chrono::Monday;
    std::optional<std::chrono::sys_days> FAnchor;  // where the pending range started
    Gesture FGesture = Gesture::Replaces;  // of the pending range
    std::optional<std::chrono::sys_days> FDragEnd;  // the drag's day under the pointer
    std::optional<std::chrono::sys_days> FGestureStart;  // the last committed gesture's first day
    int FMonthsShown = 1;
    // The focus: its month's place among the months shown (0 for the page) and its day, before
    // they are held to the months shown, that month and the bounds.
    int FFocusOffset = 0;
    unsigned FFocusDay = 1;
};

}  // namespace calstrip
