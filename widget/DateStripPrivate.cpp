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

DateStripPrivate::DateStripPrivate(DateStrip* owner)
    : q(owner)
    , state(*toSysDays(QDate::currentDate()))
    , arrows(
          *owner, [this] { return geometry(); }, [this](Arrow arrow) { return step(arrow); })
    , dragWindowWatch([this] { endDrag(); })
    , dragAutoStep([this](Arrow way) { return stepDrag(way); })
{
}

int DateStripPrivate::daysShown() const
{
    return static_cast<int>(static_cast<unsigned>((state.Page() / std::chrono::last).day()));
}

std::chrono::sys_days DateStripPrivate::dayShown(int day) const
{
    return std::chrono::sys_days{state.Page() / std::chrono::day{static_cast<unsigned>(day)}};
}

// A slot may delete the strip, so each signal is sent only while it still stands.
bool DateStripPrivate::apply(const StateChanges& changes)
{
    if (!state.Dragging()) {
        dragWindowWatch.stop();
        dragAutoStep.stop();
    }
    if (!changes.Any())
        return true;
    q->update();
    const QPointer<DateStrip> alive(q);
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
    if (alive && changes.Selection)
        Q_EMIT q->selectionChanged();
    return !alive.isNull();
}

void DateStripPrivate::followLocaleWeekStart()
{
    if (!weekStartSet)
        apply(state.SetWeekStart(toWeekday(q->locale().firstDayOfWeek())));
}

void DateStripPrivate::setColor(ColorRole role, const QColor& color)
{
    QColor& slot = colors[static_cast<std::size_t>(role)];
    if (slot == color || (!slot.isValid() && !color.isValid()))
        return;
    slot = color;
    q->update();
    Q_EMIT q->colorsChanged();
}

QColor DateStripPrivate::color(ColorRole role) const
{
    return resolvedColor(role, colors[static_cast<std::size_t>(role)], scheme, q->palette());
}

StripLayout DateStripPrivate::layout() const { return geometry().layout(); }

StripGeometry DateStripPrivate::geometry() const
{
    return StripGeometry(q->size(), daysShown(), q->layoutDirection() == Qt::RightToLeft,
                         StripGeometry::arrowSide(q->fontMetrics()));
}

QString DateStripPrivate::caption() const { return captionOf(q->locale(), q->yearShown(), q->monthShown()); }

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
    return true;
}

StripPicture DateStripPrivate::picture() const
{
    const bool enabled = q->isEnabled();
    StripPicture picture;
    picture.palette = q->palette();
    const QPalette& palette = picture.palette;
    StripColors& c = picture.colors;
    c.background = color(Background);
    const auto shown = [&](const QColor& color) { return enabled ? color : greyed(color, c.background); };
    c.caption = shown(color(Caption));
    c.captionText = shown(color(CaptionText));
    c.line = shown(color(Line));
    c.tick = shown(tickColor(scheme, palette));
    c.day = shown(color(Day));
    c.weekday = shown(color(Weekday));
    c.weekend = shown(color(Weekend));
    c.selection = shown(color(Selection));
    c.pending = halfway(c.selection, c.background);
    c.pendingRemoval = halfway(c.pending, c.background);
    c.today = shown(palette.color(QPalette::Highlight));

    picture.font = q->font();
    picture.captionFont = q->font();
    picture.captionFont.setBold(true);
    picture.direction = q->layoutDirection();
    picture.enabled = enabled;
    picture.active = q->isActiveWindow();
    const QLocale locale = q->locale();
    picture.caption = caption();
    const StripGeometry shape = geometry();
    picture.dayCount = daysShown();
    // The narrowest slot decides the form of every weekday's name, with 2 pixels kept free
    // on either side so that names of neighbouring slots do not run together.
    int weekdayWidth = INT_MAX;
    for (int day = 1; day <= picture.dayCount; ++day)
        weekdayWidth = std::min(weekdayWidth, shape.weekdayBox(day).width());
    const std::array<QString, 7> weekdays = weekdayLabelsOf(locale, picture.font, weekdayWidth - 4);
    const std::array<bool, 7> weekend = weekendOf(locale);
    const QColor untakable = palette.color(QPalette::Disabled, QPalette::Text);
    const DayMask untakableDays = state.UntakableIn(state.Page());
    for (int day = 1; day <= picture.dayCount; ++day) {
        const std::chrono::sys_days shownDay = dayShown(day);
        const QDate date = toQDate(shownDay);
        const auto weekday = static_cast<std::size_t>(date.dayOfWeek() - 1);
        picture.days[static_cast<std::size_t>(day - 1)] = {weekdays[weekday], weekend[weekday]};
        DayMark& mark = picture.marks[static_cast<std::size_t>(day - 1)];
        if (const auto format = formats.constFind(date); format != formats.constEnd()) {
            if (format->hasProperty(QTextFormat::ForegroundBrush))
                mark.color = format->foreground().color();
            if (format->hasProperty(QTextFormat::BackgroundBrush))
                mark.background = shown(format->background().color());
            // The format's font holds only the properties it sets; the strip's font gives the rest.
            if (const QFont font = format->font(); font.resolveMask() != 0)
                mark.font = font.resolve(picture.font);
        }
        if (untakableDays.Has(static_cast<unsigned>(day)))
            mark.color = untakable;
        else if (!enabled && mark.color.isValid())
            mark.color = greyed(mark.color, c.background);
    }
    picture.selected = state.SelectedIn(state.Page());
    picture.pending = state.PendingIn(state.Page());
    picture.pendingRemoves = state.PendingRemoves();
    picture.keyboardFocusChange = q->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (q->hasFocus())
        picture.focusDay = static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{state.Focus()}.day()));
    if (const std::chrono::year_month_day date{*toSysDays(today())}; date.year() / date.month() == state.Page())
        picture.today = static_cast<int>(static_cast<unsigned>(date.day()));
    picture.previous = arrows.look(Arrow::Previous);
    picture.previous.enabled = state.CanShowPrevious();
    picture.next = arrows.look(Arrow::Next);
    picture.next.enabled = state.CanShowNext();
    showHover(picture, shape);
    return picture;
}

void DateStripPrivate::press(QPoint point, bool ctrl)
{
    const std::optional<int> day = geometry().dayAt(point);
    if (!day)
        return;
    const std::chrono::sys_days pressed = dayShown(*day);
    // The focus goes to a pressed day within the bounds in every mode, and a slot of
    // focusDateChanged may delete the strip. A drag may start outside them.
    if (state.WithinBounds(pressed)) {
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
    const StripGeometry shape = geometry();
    const DayMask before = state.PendingIn(state.Page());
    const StateChanges changes = state.FollowDrag(dayShown(dragDayAt(shape, point)));
    aimDragStep(shape, point);
    if (changes != StateChanges{.Pending = true}) {
        apply(changes);
        return;
    }
    updatePendingChange(shape, before, state.PendingIn(state.Page()));
}

void DateStripPrivate::updatePendingChange(const StripGeometry& shape, DayMask before, DayMask after)
{
    int first = 0;
    int last = 0;
    for (unsigned day = 1; day <= static_cast<unsigned>(daysShown()); ++day) {
        if (before.Has(day) != after.Has(day)) {
            first = first == 0 ? static_cast<int>(day) : first;
            last = static_cast<int>(day);
        }
    }
    if (first != 0)
        q->update(pendingChange(shape, first, last));
}

// A press and release on one day click it, unless the bounds have left it out since; clicked
// comes after selectionChanged, unless a slot of that deleted the strip.
void DateStripPrivate::release(QPoint point, bool ctrl)
{
    const StripGeometry shape = geometry();
    const std::optional<int> under = shape.dayAt(point);
    const std::optional<std::chrono::sys_days> pressed = std::exchange(pressedDay, std::nullopt);
    const bool clicks = pressed && under && *pressed == dayShown(*under) && state.WithinBounds(*pressed);
    if (state.Dragging()) {
        apply(state.FollowDrag(dayShown(dragDayAt(shape, point))));
        if (!apply(state.FinishDrag(ctrl)))
            return;
    }
    if (clicks)
        Q_EMIT q->clicked(toQDate(*pressed));
}

void DateStripPrivate::endDrag()
{
    pressedDay.reset();
    if (state.Dragging())
        apply(state.CancelPending());
}

}  // namespace calstrip
