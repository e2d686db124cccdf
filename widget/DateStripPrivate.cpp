// SPDX-License-Identifier: MIT
#include "DateStripPrivate.h"

#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <utility>

#include "StripPainter.h"
#include "StripTexts.h"

namespace calstrip {

// Carries the strip's calls, arrow steps and mouse gestures into operations on state, and passes
// what they changed to apply, which repaints and signals. A drag runs from press through follow to
// release, while endDrag, also called by dragWindowWatch, drops it. For painting, segments lays
// out the months from the present state, and pictures resolves what each month of that layout
// shows. The callbacks given to the arrows and the drag helpers hold this object's address, so it
// must stay where it was made.
DateStripPrivate::DateStripPrivate(DateStrip* owner)
    : q(owner)
    , state(*toSysDays(QDate::currentDate()))
    , arrows(
          *owner, [this] { return segments(); }, [this](Arrow arrow) { return step(arrow); })
    , dragWindowWatch([this] { endDrag(); })
    , dragAutoStep([this](Arrow way) { return stepDrag(way); })
{
}

// A slot may delete the strip, so each signal is sent only while it still stands.
bool DateStripPrivate::apply(const StateChanges& changes)
{
    // This comes before the test for changes, so that an operation which ends a drag and changes
    // nothing else still leaves no watch or step timer running.
    if (!state.Dragging()) {
        dragWindowWatch.stop();
        dragAutoStep.stop();
    }
    if (!changes.Any())
        return true;
    // update only schedules a paint, so the slots below run first and the paint shows whatever
    // state they leave.
    q->update();
    const QPointer<DateStrip> alive(q);
    // The first signal needs no test of alive, as no slot has run yet. Each later one tests alive
    // before it reads the strip.
    if (changes.Minimum)
        Q_EMIT q->minimumDateChanged(q->minimumDate());
    if (alive && changes.Maximum)
        Q_EMIT q->maximumDateChanged(q->maximumDate());
    if (alive && changes.Page)
        Q_EMIT q->currentPageChanged(q->yearShown(), q->monthShown());
    if (alive && changes.Focus)
        Q_EMIT q->focusDateChanged(q->focusDate());
    if (alive && changes.Mode)
        Q_EMIT q->selectionModeChanged(q->selectionMode());
    if (alive && changes.MinimumLength)
        Q_EMIT q->minimumRangeLengthChanged(q->minimumRangeLength());
    if (alive && changes.MaximumLength)
        Q_EMIT q->maximumRangeLengthChanged(q->maximumRangeLength());
    if (alive && changes.Unit)
        Q_EMIT q->selectionUnitChanged(q->selectionUnit());
    if (alive && changes.WeekStart)
        Q_EMIT q->firstDayOfWeekChanged(q->firstDayOfWeek());
    if (alive && changes.MonthsShown) {
        // The layout is told before the signal, since the room the strip asks for may depend on
        // how many months it shows.
        q->updateGeometry();
        Q_EMIT q->monthsShownChanged(q->monthsShown());
    }
    if (alive && changes.Selection)
        Q_EMIT q->selectionChanged();
    // After false this object is gone with the strip that holds it, so a caller must return
    // without reading a member.
    return !alive.isNull();
}

void DateStripPrivate::followLocaleWeekStart()
{
    // Qt numbers Sunday 7, and std::chrono::weekday takes 7 as Sunday as well as 0, so the
    // locale's day converts without a special case.
    if (!weekStartSet)
        apply(state.SetWeekStart(toWeekday(q->locale().firstDayOfWeek())));
}

void DateStripPrivate::setColor(ColorRole role, const QColor& color)
{
    QColor& slot = colors[static_cast<std::size_t>(role)];
    // Two invalid colours both mean unset, so putting one in place of the other is no change and
    // sends no signal.
    if (slot == color || (!slot.isValid() && !color.isValid()))
        return;
    slot = color;
    q->update();
    Q_EMIT q->colorsChanged();
}

QColor DateStripPrivate::color(ColorRole role) const
{
    // Resolved at each call rather than stored, so a new palette or scheme takes effect at the
    // next paint.
    return resolvedColor(role, colors[static_cast<std::size_t>(role)], scheme, q->palette());
}

StripSegments DateStripPrivate::segments() const
{
    // The layout is a snapshot of the size, page, direction and font. After a step or a resize it
    // must be taken again, or points would be matched to the wrong days.
    return StripSegments(q->size(), state.Page(), state.MonthsShown(), q->layoutDirection() == Qt::RightToLeft,
                         StripGeometry::arrowSide(q->fontMetrics()));
}

QString DateStripPrivate::caption(std::chrono::year_month month) const
{
    return captionOf(q->locale(), static_cast<int>(month.year()),
                     static_cast<int>(static_cast<unsigned>(month.month())));
}

bool DateStripPrivate::step(Arrow arrow)
{
    if (arrow == Arrow::Previous) {
        if (!state.CanShowPrevious())
            return false;
        q->showPreviousMonth();
    } else {
        if (!state.CanShowNext())
            return false;
        q->showNextMonth();
    }
    // The answer is a constant and not a fresh look at the bound, because a slot of the step may
    // have deleted the strip and state with it.
    return true;
}

std::vector<StripPicture> DateStripPrivate::pictures(const StripSegments& shape) const
{
    const bool enabled = q->isEnabled();
    StripPicture look;
    look.palette = q->palette();
    const QPalette& palette = look.palette;
    StripColors& c = look.colors;
    c.background = color(Background);
    // This reads c.background, which therefore has to be set first. The background itself is not
    // greyed.
    const auto shown = [&](const QColor& color) { return enabled ? color : greyed(color, c.background); };
    c.caption = shown(color(Caption));
    c.captionText = shown(color(CaptionText));
    c.line = shown(color(Line));
    c.tick = shown(tickColor(scheme, palette));
    c.day = shown(color(Day));
    c.weekday = shown(color(Weekday));
    c.weekend = shown(color(Weekend));
    c.selection = shown(color(Selection));
    // Both mixes start from colours that shown has already treated, so they need no greying of
    // their own.
    c.pending = halfway(c.selection, c.background);
    c.pendingRemoval = halfway(c.pending, c.background);
    c.today = shown(palette.color(QPalette::Highlight));

    look.font = q->font();
    look.captionFont = q->font();
    look.captionFont.setBold(true);
    look.direction = q->layoutDirection();
    look.enabled = enabled;
    look.active = q->isActiveWindow();
    look.pendingRemoves = state.PendingRemoves();
    // Qt keeps this attribute on the top-level window, not on the widget that has the focus.
    look.keyboardFocusChange = q->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    look.previous = arrows.look(Arrow::Previous);
    // The arrow's look is assigned whole, so its enabled flag must be set after it to hold the
    // state's bound.
    look.previous.enabled = state.CanShowPrevious();
    look.next = arrows.look(Arrow::Next);
    look.next.enabled = state.CanShowNext();
    const QLocale locale = q->locale();
    // The narrowest slot of all months decides the form of every weekday's name, with 2
    // pixels kept free on either side so that names of neighbouring slots do not run together.
    int weekdayWidth = INT_MAX;
    for (int segment = 0; segment < shape.count(); ++segment) {
        const StripGeometry geometry = shape.geometry(segment);
        for (int day = 1; day <= geometry.layout().MonthLength(); ++day)
            weekdayWidth = std::min(weekdayWidth, geometry.weekdayBox(day).width());
    }
    // With narrowest slots of 30 and 31 pixels in two months, the names get 30 - 4 = 26 pixels in
    // both, so all months use the same form.
    const std::array<QString, 7> weekdays = weekdayLabelsOf(locale, look.font, weekdayWidth - 4);
    const std::array<bool, 7> weekend = weekendOf(locale);
    const QColor untakable = palette.color(QPalette::Disabled, QPalette::Text);
    const HoverLook hovered = hoverLook(shape);
    const std::chrono::year_month_day todayDate{*toSysDays(today())};
    const std::chrono::year_month_day focus{state.Focus()};

    std::vector<StripPicture> pictures;
    pictures.reserve(static_cast<std::size_t>(shape.count()));
    for (int segment = 0; segment < shape.count(); ++segment) {
        const std::chrono::year_month month = shape.month(segment);
        // Each month starts as a copy of the shared look, so look must be complete before this
        // loop, and only what differs by month is filled in below.
        StripPicture& picture = pictures.emplace_back(look);
        picture.caption = caption(month);
        picture.dayCount = static_cast<int>(static_cast<unsigned>((month / std::chrono::last).day()));
        const DayMask untakableDays = state.UntakableIn(month);
        for (int day = 1; day <= picture.dayCount; ++day) {
            const QDate date = toQDate(std::chrono::sys_days{month / std::chrono::day{static_cast<unsigned>(day)}});
            // Qt counts Monday as 1 and Sunday as 7, so both arrays are read Monday first: a
            // Sunday takes entry 6.
            const auto weekday = static_cast<std::size_t>(date.dayOfWeek() - 1);
            picture.days[static_cast<std::size_t>(day - 1)] = {weekdays[weekday], weekend[weekday]};
            DayMark& mark = picture.marks[static_cast<std::size_t>(day - 1)];
            if (const auto format = formats.constFind(date); format != formats.constEnd()) {
                // The property is asked for first because an unset brush still gives a valid
                // colour, which would pass for one the format chose.
                if (format->hasProperty(QTextFormat::ForegroundBrush))
                    mark.color = format->foreground().color();
                if (format->hasProperty(QTextFormat::BackgroundBrush))
                    mark.background = shown(format->background().color());
                // The format's font holds only the properties it sets; the strip's font gives the rest.
                if (const QFont font = format->font(); font.resolveMask() != 0)
                    mark.font = font.resolve(picture.font);
            }
            // An untakable day overrides the format's text colour, and its colour comes from the
            // disabled palette group, so it is not greyed again. An invalid colour stays invalid,
            // which keeps it unset.
            if (untakableDays.Has(static_cast<unsigned>(day)))
                mark.color = untakable;
            else if (!enabled && mark.color.isValid())
                mark.color = greyed(mark.color, c.background);
        }
        picture.selected = state.SelectedIn(month);
        picture.pending = state.PendingIn(month);
        if (q->hasFocus() && focus.year() / focus.month() == month)
            picture.focusDay = static_cast<int>(static_cast<unsigned>(focus.day()));
        if (todayDate.year() / todayDate.month() == month)
            picture.today = static_cast<int>(static_cast<unsigned>(todayDate.day()));
        showHover(picture, month, hovered);
    }
    return pictures;
}

void DateStripPrivate::press(QPoint point, bool ctrl)
{
    const std::optional<std::chrono::sys_days> day = segments().dateAt(point);
    if (!day)
        return;
    const std::chrono::sys_days pressed = *day;
    // The focus goes to a pressed day within the bounds in every mode, and a slot of
    // focusDateChanged may delete the strip. A drag may start outside them.
    if (state.WithinBounds(pressed)) {
        // Kept before apply, since after a slot has run this object may no longer exist.
        pressedDay = pressed;
        if (!apply(state.SetFocus(pressed)))
            return;
    }
    apply(state.StartDrag(pressed, ctrl));
    if (state.Dragging())
        dragWindowWatch.watch(q->window());
}

// A move that changes only the drag's pending days draws only their part of the selection
// band again.
void DateStripPrivate::follow(QPoint point)
{
    if (!state.Dragging())
        return;
    const StripSegments shape = segments();
    // Taken before FollowDrag, which replaces the pending days that the comparison needs.
    const std::vector<DayMask> before = pendingShown(shape);
    const StateChanges changes = state.FollowDrag(dragDateAt(shape, point));
    // The auto-step is aimed before apply, because a slot run there may delete the strip.
    aimDragStep(shape, point);
    // Only a change of the pending days and nothing else takes the short way below. Any other
    // result, even no change at all, goes to apply.
    if (changes != StateChanges{.Pending = true}) {
        apply(changes);
        return;
    }
    updatePendingChange(shape, before, pendingShown(shape));
}

std::vector<DayMask> DateStripPrivate::pendingShown(const StripSegments& shape, std::optional<DayRange> range) const
{
    std::vector<DayMask> days;
    // One entry per segment, in the segments' order, so two lists made from the same shape can be
    // compared index by index.
    for (int segment = 0; segment < shape.count(); ++segment)
        days.push_back(range ? state.HeldDaysIn(*range, shape.month(segment)) : state.PendingIn(shape.month(segment)));
    return days;
}

void DateStripPrivate::updatePendingChange(const StripSegments& shape, const std::vector<DayMask>& before,
                                           const std::vector<DayMask>& after)
{
    for (int segment = 0; segment < shape.count(); ++segment) {
        const auto index = static_cast<std::size_t>(segment);
        if (index >= before.size() || index >= after.size() || before[index] == after[index])
            continue;
        const StripGeometry geometry = shape.geometry(segment);
        // Days start at 1, so 0 means that no changed day has been found. If the pending days go
        // from 5 to 8 to 3 to 5, the days 3, 4, 6, 7 and 8 differ, first is 3 and last is 8, and
        // the unchanged day 5 is redrawn with them.
        int first = 0;
        int last = 0;
        for (unsigned day = 1; day <= static_cast<unsigned>(geometry.layout().MonthLength()); ++day) {
            if (before[index].Has(day) != after[index].Has(day)) {
                first = first == 0 ? static_cast<int>(day) : first;
                last = static_cast<int>(day);
            }
        }
        if (first != 0)
            q->update(shape.inStrip(segment, pendingChange(geometry, first, last)));
    }
}

// A press and release on one day click it, unless the bounds have left it out since; clicked
// comes after selectionChanged, unless a slot of that deleted the strip.
void DateStripPrivate::release(QPoint point, bool ctrl)
{
    const StripSegments shape = segments();
    const std::optional<std::chrono::sys_days> under = shape.dateAt(point);
    // Taken and cleared in one go before any slot runs, so one press gives at most one click.
    const std::optional<std::chrono::sys_days> pressed = std::exchange(pressedDay, std::nullopt);
    // Decided before the drag is committed, as slots may then change the bounds or the page. A
    // press on the 5th released on the 9th is no click.
    const bool clicks = pressed && under && *pressed == *under && state.WithinBounds(*pressed);
    if (state.Dragging()) {
        apply(state.FollowDrag(dragDateAt(shape, point)));
        if (!apply(state.FinishDrag(ctrl)))
            return;
    }
    if (clicks)
        Q_EMIT q->clicked(toQDate(*pressed));
}

void DateStripPrivate::endDrag()
{
    // Forgotten even when no drag is under way, so that a release still to come does not click. A
    // pending range outside a drag is left alone.
    pressedDay.reset();
    if (state.Dragging())
        apply(state.CancelPending());
}

}  // namespace calstrip
