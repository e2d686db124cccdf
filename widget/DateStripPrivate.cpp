// SPDX-License-Identifier: MIT
#include "DateStripPrivate.h"

#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>

#include "StripPainter.h"
#include "StripTexts.h"

namespace calstrip {

namespace {

// Wide enough for any int year and any number of months a wheel turns.
long long monthIndex(long long year, int month) { return year * 12 + month - 1; }

// QDate counts 1 BC as year -1 and has no year 0; the calendar types count it as year 0.
std::chrono::sys_days toSysDays(QDate date)
{
    using namespace std::chrono;
    const int astronomicalYear = date.year() < 0 ? date.year() + 1 : date.year();
    return sys_days(year_month_day(year(astronomicalYear), month(static_cast<unsigned>(date.month())),
                                   day(static_cast<unsigned>(date.day()))));
}

}  // namespace

DateStripPrivate::DateStripPrivate(DateStrip* owner)
    : q(owner)
    , dragWindowWatch([this] { endDrag(); })
    , arrows(
          *owner, [this] { return geometry(); }, [this](Arrow arrow) { return step(arrow); })
{
    const QDate today = QDate::currentDate();
    year = today.year();
    month = today.month();
    focusDay = today.day();
}

bool DateStripPrivate::canShowPrevious() const
{
    return monthIndex(year, month) > monthIndex(minimum.year(), minimum.month());
}

bool DateStripPrivate::canShowNext() const
{
    return monthIndex(year, month) < monthIndex(maximum.year(), maximum.month());
}

bool DateStripPrivate::placePage(long long index)
{
    // The bounds lie in the years 1 to 9999, so the index held to them is positive.
    index = std::clamp(index, monthIndex(minimum.year(), minimum.month()), monthIndex(maximum.year(), maximum.month()));
    const auto shownYear = static_cast<int>(index / 12);
    const auto shownMonth = static_cast<int>(index % 12 + 1);
    if (shownYear == year && shownMonth == month)
        return false;
    year = shownYear;
    month = shownMonth;
    endDrag();
    q->update();
    return true;
}

void DateStripPrivate::showPage(int newYear, int newMonth)
{
    if (placePage(monthIndex(newYear, newMonth)))
        Q_EMIT q->currentPageChanged(year, month);
}

void DateStripPrivate::stepMonths(long long months)
{
    if (placePage(monthIndex(year, month) + months))
        Q_EMIT q->currentPageChanged(year, month);
}

// A slot may delete the strip, so each signal is sent only while it still stands.
void DateStripPrivate::setBounds(QDate newMinimum, QDate newMaximum)
{
    if (newMinimum == minimum && newMaximum == maximum)
        return;
    const QDate oldMinimum = minimum;
    const QDate oldMaximum = maximum;
    minimum = newMinimum;
    maximum = newMaximum;
    const bool paged = placePage(monthIndex(year, month));
    q->update();
    const QPointer<DateStrip> alive(q);
    if (minimum != oldMinimum)
        Q_EMIT q->minimumDateChanged(minimum);
    if (alive && maximum != oldMaximum)
        Q_EMIT q->maximumDateChanged(maximum);
    if (alive && paged)
        Q_EMIT q->currentPageChanged(year, month);
}

// A range is turned round when its last day is before its first, and clipped to the domain
// (the painted pairs hold years of 16 bits).
std::optional<DateRange> DateStripPrivate::normalised(const DateRange& range)
{
    if (!range.first.isValid() || !range.last.isValid())
        return std::nullopt;
    const auto [first, last] = std::minmax(range.first, range.last);
    if (last < earliest() || first > latest())
        return std::nullopt;
    return DateRange{std::max(first, earliest()), std::min(last, latest())};
}

void DateStripPrivate::assignRanges(const QList<DateRange>& newRanges)
{
    if (storeRanges(newRanges))
        Q_EMIT q->selectionChanged();
}

bool DateStripPrivate::storeRanges(const QList<DateRange>& newRanges)
{
    QList<DateRange> kept;
    if (mode != DateStrip::NoSelection) {
        for (const DateRange& range : newRanges) {
            if (const std::optional<DateRange> sound = normalised(range))
                kept.append(*sound);
        }
    }
    if (mode == DateStrip::SingleRange && kept.size() > 1)
        kept = {kept.last()};
    if (kept == ranges)
        return false;
    ranges = kept;
    std::vector<StoredRanges::Entry> starts;
    std::vector<StoredRanges::Entry> ends;
    for (const DateRange& range : ranges) {
        starts.push_back(toSysDays(range.first));
        ends.push_back(toSysDays(range.last));
    }
    painted.AssignStarts(std::move(starts));
    painted.AssignEnds(std::move(ends));
    q->update();
    return true;
}

void DateStripPrivate::commitRange(const DateRange& range, bool adds)
{
    if (mode == DateStrip::MultipleRanges && adds)
        appendRange(range);
    else
        assignRanges({range});
}

void DateStripPrivate::appendRange(const DateRange& range)
{
    const std::optional<DateRange> sound = normalised(range);
    if (!sound || mode == DateStrip::NoSelection)
        return;
    if (mode == DateStrip::SingleRange) {
        assignRanges({*sound});
        return;
    }
    ranges.append(*sound);
    painted.AppendStart(toSysDays(sound->first));
    painted.AppendEnd(toSysDays(sound->last));
    q->update();
    Q_EMIT q->selectionChanged();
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

StripGeometry DateStripPrivate::geometry() const
{
    return StripGeometry(q->size(), daysShown(), q->layoutDirection() == Qt::RightToLeft,
                         StripGeometry::arrowSide(q->fontMetrics()));
}

// The slot may delete the strip: nothing is read after the step.
bool DateStripPrivate::step(Arrow arrow)
{
    if (arrow == Arrow::Previous) {
        if (!canShowPrevious())
            return false;
        q->showPreviousMonth();
    } else {
        if (!canShowNext())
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
    c.today = shown(palette.color(QPalette::Highlight));

    picture.font = q->font();
    picture.captionFont = q->font();
    picture.captionFont.setBold(true);
    picture.direction = q->layoutDirection();
    picture.enabled = enabled;
    picture.active = q->isActiveWindow();
    const QLocale locale = q->locale();
    picture.caption = captionOf(locale, year, month);
    const StripGeometry shape = geometry();
    picture.dayCount = daysShown();
    // The narrowest slot decides the form of every weekday's name, with 2 pixels kept free
    // on either side so that names of neighbouring slots do not run together.
    int weekdayWidth = INT_MAX;
    for (int day = 1; day <= picture.dayCount; ++day)
        weekdayWidth = std::min(weekdayWidth, shape.weekdayBox(day).width());
    const std::array<QString, 7> weekdays = weekdayLabelsOf(locale, picture.font, weekdayWidth - 4);
    const std::array<bool, 7> weekend = weekendOf(locale);
    const QColor outside = palette.color(QPalette::Disabled, QPalette::Text);
    const QDate first = dayShown(1);
    const int firstWeekday = first.dayOfWeek() - 1;
    for (int day = 1; day <= picture.dayCount; ++day) {
        const QDate date = first.addDays(day - 1);
        const auto weekday = static_cast<std::size_t>((firstWeekday + day - 1) % 7);
        picture.days[static_cast<std::size_t>(day - 1)] = {weekdays[weekday], weekend[weekday]};
        DayMark& mark = picture.marks[static_cast<std::size_t>(day - 1)];
        if (const auto format = formats.constFind(date); format != formats.constEnd()) {
            if (format->hasProperty(QTextFormat::ForegroundBrush))
                mark.color = format->foreground().color();
            mark.bold = format->fontWeight() >= QFont::Bold;
        }
        if (date < minimum || date > maximum)
            mark.color = outside;
        else if (!enabled && mark.color.isValid())
            mark.color = greyed(mark.color, c.background);
    }
    picture.selected = painted.DaysIn(
        std::chrono::year_month(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month))));
    if (anchorDay)
        picture.pending.Add(static_cast<unsigned>(std::min(*anchorDay, dragDay)),
                            static_cast<unsigned>(std::max(*anchorDay, dragDay)));
    else
        picture.pending = pendingKeyDays();
    if (q->hasFocus())
        picture.focusDay = clampedDay(focusDay);
    if (const QDate date = today(); date.year() == year && date.month() == month)
        picture.today = date.day();
    picture.previous = arrows.look(Arrow::Previous);
    picture.previous.enabled = canShowPrevious();
    picture.next = arrows.look(Arrow::Next);
    picture.next.enabled = canShowNext();
    return picture;
}

// The day kept inside the month and the bounds.
int DateStripPrivate::clampedDay(int day) const
{
    int low = 1;
    int high = daysShown();
    if (minimum > firstShown())
        low = std::max(low, minimum.day());
    if (maximum < dayShown(high))
        high = std::min(high, maximum.day());
    return std::clamp(day, low, std::max(low, high));
}

void DateStripPrivate::startDrag(int day)
{
    const QDate date = dayShown(day);
    if (date < minimum || date > maximum)
        return;
    anchorDay = day;
    dragDay = day;
    focusDay = day;
    keyAnchor.reset();
    dragWindowWatch.watch(q->window());
    q->update();
}

void DateStripPrivate::followDrag(QPoint point)
{
    if (!anchorDay)
        return;
    const StripGeometry shape = geometry();
    const int day = clampedDay(shape.nearestDay(point.x()));
    if (day == dragDay)
        return;
    q->update(pendingChange(shape, dragDay, day));
    dragDay = day;
}

// The range runs from the pressed day to the day under the release; the bounds may have
// moved since the press, so it is clipped to them, and a range they leave nothing of selects
// nothing. clicked comes after selectionChanged, unless a slot of that deleted the strip.
void DateStripPrivate::finishDrag(QPoint point, bool adds)
{
    if (!anchorDay)
        return;
    const StripGeometry shape = geometry();
    const int pressedDay = *anchorDay;
    const int releasedDay = shape.nearestDay(point.x());
    const std::optional<int> under = shape.dayAt(point);
    const bool onPressedDay = under && *under == pressedDay;
    const QDate pressed = dayShown(pressedDay);
    const DateRange range{std::max(dayShown(std::min(pressedDay, releasedDay)), minimum),
                          std::min(dayShown(std::max(pressedDay, releasedDay)), maximum)};
    endDrag();
    if (!range.isValid())
        return;
    const QPointer<DateStrip> alive(q);
    commitRange(range, adds);
    if (alive && onPressedDay)
        Q_EMIT q->clicked(pressed);
}

void DateStripPrivate::endDrag()
{
    if (!anchorDay)
        return;
    anchorDay.reset();
    dragWindowWatch.stop();
    q->update();
}

}  // namespace calstrip
