// SPDX-License-Identifier: MIT
#include "DateStripPrivate.h"

#include <QDateTime>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <utility>

#include "platform/vcl/Colors.h"

namespace calstrip {

namespace {

QColor classicQColor(TColor color)
{
    const std::uint32_t pixel = ColorToPixel(color);
    return QColor((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The classic strip's colour of a role, through the system colours in force.
QColor classicColor(DateStripPrivate::ColorRole role)
{
    switch (role) {
    case DateStripPrivate::Background:
        return classicQColor(clBtnFace);
    case DateStripPrivate::Caption:
        return classicQColor(clActiveCaption);
    case DateStripPrivate::CaptionText:
        return classicQColor(clCaptionText);
    case DateStripPrivate::Line:
        return classicQColor(clBtnText);
    case DateStripPrivate::Day:
    case DateStripPrivate::Weekday:
        return classicQColor(clBlack);
    case DateStripPrivate::Weekend:
        return classicQColor(clBlue);
    case DateStripPrivate::Selection:
    case DateStripPrivate::ColorRoleCount:
        break;
    }
    return classicQColor(clHighlight);
}

// The colour greyed for a disabled widget: its lightness, halfway to the ground.
QColor greyed(const QColor& color, const QColor& ground)
{
    const int grey = (qGray(color.rgb()) + qGray(ground.rgb())) / 2;
    return QColor(grey, grey, grey);
}

}  // namespace

DateStripPrivate::DateStripPrivate(DateStrip* owner)
    : q(owner)
    , state(*toSysDays(QDate::currentDate()))
    , dragWindowWatch([this] { endDrag(); })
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
    if (!state.Dragging())
        dragWindowWatch.stop();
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
    if (alive && changes.Mode)
        Q_EMIT q->selectionModeChanged(q->selectionMode());
    if (alive && changes.Selection)
        Q_EMIT q->selectionChanged();
    return !alive.isNull();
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
    const QColor& set = colors[static_cast<std::size_t>(role)];
    if (set.isValid())
        return set;
    if (scheme == DateStrip::ClassicColors)
        return classicColor(role);
    const QPalette& palette = q->palette();
    switch (role) {
    case Background:
        return palette.color(QPalette::Button);
    case Caption:
        return palette.color(QPalette::Highlight);
    case CaptionText:
        return palette.color(QPalette::HighlightedText);
    case Line:
        return palette.color(QPalette::ButtonText);
    case Day:
    case Weekday:
        return palette.color(QPalette::Text);
    case Weekend:
        return palette.color(QPalette::Link);
    case Selection:
    case ColorRoleCount:
        break;
    }
    return palette.color(QPalette::Highlight);
}

StripLayout DateStripPrivate::layout() const
{
    return StripLayout(q->width(), q->height(),
                       LayoutRules::Spread(daysShown(), StripGeometry::arrowSide(q->fontMetrics()),
                                           q->layoutDirection() == Qt::RightToLeft));
}

StripGeometry DateStripPrivate::geometry() const
{
    return StripGeometry(q->size(), daysShown(), q->layoutDirection() == Qt::RightToLeft,
                         StripGeometry::arrowSide(q->fontMetrics()));
}

const std::array<QString, 7>& DateStripPrivate::weekdayLabelsFor(const QLocale& locale, const QFont& font,
                                                                 int width) const
{
    if (!keptWeekdays || keptWeekdays->width != width || keptWeekdays->locale != locale || keptWeekdays->font != font)
        keptWeekdays = KeptWeekdays{locale, font, width, weekdayLabels(locale, QFontMetrics(font), width)};
    return keptWeekdays->labels;
}

const StripWords& DateStripPrivate::wordsFor(const QLocale& locale) const
{
    if (!keptWords || keptWords->locale != locale) {
        std::array<bool, 7> weekend{};
        const QList<Qt::DayOfWeek> workdays = locale.weekdays();
        for (std::size_t weekday = 0; weekday < weekend.size(); ++weekday)
            weekend[weekday] = !workdays.contains(static_cast<Qt::DayOfWeek>(weekday + 1));
        keptWords = KeptWords{locale, stripWords(locale), weekend};
    }
    return keptWords->words;
}

const std::array<bool, 7>& DateStripPrivate::weekendFor(const QLocale& locale) const
{
    wordsFor(locale);
    return keptWords->weekend;
}

const QString& DateStripPrivate::caption() const
{
    const QLocale locale = q->locale();
    if (!keptCaption || keptCaption->month != state.Page() || keptCaption->locale != locale)
        keptCaption = KeptCaption{locale, state.Page(), monthCaption(locale, q->yearShown(), q->monthShown())};
    return keptCaption->caption;
}

QDate DateStripPrivate::today() const
{
    using namespace std::chrono;
    const steady_clock::time_point now = steady_clock::now();
    if (now >= todayUntil || !keptToday.isValid()) {
        const QDateTime current = QDateTime::currentDateTime();
        keptToday = current.date();
        const auto toMidnight = milliseconds(24 * 60 * 60 * 1000 - current.time().msecsSinceStartOfDay());
        todayUntil = now + std::min<milliseconds>(toMidnight, minutes(1));
    }
    return keptToday;
}

StripPicture DateStripPrivate::picture() const
{
    const bool enabled = q->isEnabled();
    const QPalette& palette = q->palette();
    StripPicture picture;
    StripColors& c = picture.colors;
    c.background = color(Background);
    const auto shown = [&](ColorRole role) { return enabled ? color(role) : greyed(color(role), c.background); };
    c.caption = shown(Caption);
    c.captionText = shown(CaptionText);
    c.line = shown(Line);
    c.day = shown(Day);
    c.weekday = shown(Weekday);
    c.weekend = shown(Weekend);
    c.selection = shown(Selection);
    const bool classic = scheme == DateStrip::ClassicColors;
    const QColor tick = classic ? classicQColor(clGray) : palette.color(QPalette::Mid);
    c.tick = enabled ? tick : greyed(tick, c.background);
    c.shadow = classic ? classicQColor(clBtnShadow) : palette.color(QPalette::Dark);
    c.light = classic ? classicQColor(clBtnHighlight) : palette.color(QPalette::Light);
    const QColor arrow = classic ? classicQColor(clBlack) : palette.color(QPalette::ButtonText);
    c.disabledArrow = classic ? classicQColor(clGray) : palette.color(QPalette::Disabled, QPalette::ButtonText);
    c.arrow = enabled ? arrow : c.disabledArrow;

    picture.font = q->font();
    picture.captionFont = q->font();
    picture.captionFont.setBold(true);
    const QLocale locale = q->locale();
    picture.caption = caption();
    picture.words = wordsFor(locale);
    const StripGeometry shape = geometry();
    picture.dayCount = daysShown();
    // The narrowest slot decides the form of every weekday's name, with 2 pixels kept free
    // on either side so that names of neighbouring slots do not run together.
    int weekdayWidth = INT_MAX;
    for (int day = 1; day <= picture.dayCount; ++day)
        weekdayWidth = std::min(weekdayWidth, shape.weekdayBox(day).width());
    const std::array<QString, 7>& weekdays = weekdayLabelsFor(locale, picture.font, weekdayWidth - 4);
    const std::array<bool, 7>& weekend = weekendFor(locale);
    const QColor outside = palette.color(QPalette::Disabled, QPalette::Text);
    for (int day = 1; day <= picture.dayCount; ++day) {
        const std::chrono::sys_days shownDay = dayShown(day);
        const QDate date = toQDate(shownDay);
        DayLabel& label = picture.days[static_cast<std::size_t>(day - 1)];
        const auto weekday = static_cast<std::size_t>(date.dayOfWeek() - 1);
        label.weekday = weekdays[weekday];
        label.weekend = weekend[weekday];
        if (const auto format = formats.constFind(date); format != formats.constEnd()) {
            if (format->hasProperty(QTextFormat::ForegroundBrush))
                label.numberColor = format->foreground().color();
            label.bold = format->fontWeight() >= QFont::Bold;
        }
        if (!state.WithinBounds(shownDay))
            label.numberColor = outside;
        else if (!enabled && label.numberColor.isValid())
            label.numberColor = greyed(label.numberColor, c.background);
    }
    picture.selected = state.SelectedIn(state.Page());
    picture.pending = state.PendingIn(state.Page());
    if (q->hasFocus())
        picture.focusDay = static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{state.Focus()}.day()));
    if (const std::chrono::year_month_day date{*toSysDays(today())}; date.year() / date.month() == state.Page())
        picture.today = static_cast<int>(static_cast<unsigned>(date.day()));
    c.focus = shown(Day);
    c.today = enabled ? palette.color(QPalette::Highlight) : greyed(palette.color(QPalette::Highlight), c.background);
    picture.previousEnabled = enabled && state.CanShowPrevious();
    picture.nextEnabled = enabled && state.CanShowNext();
    return picture;
}

void DateStripPrivate::press(QPoint point)
{
    const StripGeometry shape = geometry();
    if (shape.onPreviousArrow(point)) {
        q->showPreviousMonth();
        return;
    }
    if (shape.onNextArrow(point)) {
        q->showNextMonth();
        return;
    }
    const std::optional<int> day = shape.dayAt(point);
    if (!day || !state.WithinBounds(dayShown(*day)))
        return;
    pressedDay = dayShown(*day);
    // The focus goes to the pressed day in every mode; a day of the month on show changes
    // nothing that is signalled.
    apply(state.SetFocus(*pressedDay));
    apply(state.StartDrag(*pressedDay));
    if (state.Dragging())
        dragWindowWatch.watch(q->window());
}

void DateStripPrivate::follow(QPoint point)
{
    if (state.Dragging())
        apply(state.FollowDrag(dayShown(geometry().nearestDay(point.x()))));
}

// A press and release on one day click it, unless the bounds have left it out since; clicked
// comes after selectionChanged, unless a slot of that deleted the strip.
void DateStripPrivate::release(QPoint point, bool adds)
{
    const StripGeometry shape = geometry();
    const std::optional<int> under = shape.dayAt(point);
    const std::optional<std::chrono::sys_days> pressed = std::exchange(pressedDay, std::nullopt);
    const bool clicks = pressed && under && *pressed == dayShown(*under) && state.WithinBounds(*pressed);
    if (state.Dragging()) {
        apply(state.FollowDrag(dayShown(shape.nearestDay(point.x()))));
        if (!apply(state.FinishDrag(adds)))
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
