// SPDX-License-Identifier: MIT
#include <calstrip/DateStrip.h>

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "DateConversion.h"
#include "DateStripAccess.h"
#include "DateStripPrivate.h"
#include "SegmentPainter.h"

namespace calstrip {

// Connects the widget's public calls and Qt events to the calendar model in d->state. Model
// setters turn each QDate into a day count, let the state make the change and hand its result to
// d->apply; getters convert the other way. A left press is offered to the arrows first and
// otherwise goes to the days, and moves and releases reach both. Formats and the colour scheme
// stay outside the model and ask for a repaint directly. A new left press, lost focus, hiding, and
// a locale or enabled change each end a drag through d->endDrag.
DateStrip::DateStrip(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DateStripPrivate>(this))
{
    // Qt keeps a factory once however often it is given.
    QAccessible::installFactory(dateStripAccessible);
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt no longer clears the background before a paint, so paintEvent has to cover every pixel of
    // the region it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    d->followLocaleWeekStart();
}

// Defined here because deleting d needs DateStripPrivate to be a complete type.
DateStrip::~DateStrip() = default;

int DateStrip::yearShown() const { return static_cast<int>(d->state.Page().year()); }
int DateStrip::monthShown() const { return static_cast<int>(static_cast<unsigned>(d->state.Page().month())); }

int DateStrip::monthsShown() const { return d->state.MonthsShown(); }
void DateStrip::setMonthsShown(int count) { d->apply(d->state.SetMonthsShown(count)); }

QDate DateStrip::minimumDate() const { return toQDate(d->state.Minimum()); }
QDate DateStrip::maximumDate() const { return toQDate(d->state.Maximum()); }

void DateStrip::setMinimumDate(QDate date)
{
    // An invalid date leaves the bound as it was; clearMinimumDate is the way back to the default.
    // A valid date beyond the domain arrives as the day next to its nearer end, so a date in the
    // year 12000 becomes the day after LastDomainDay.
    if (const std::optional<std::chrono::sys_days> day = toSysDays(date))
        d->apply(d->state.SetMinimum(*day));
}

void DateStrip::setMaximumDate(QDate date)
{
    if (const std::optional<std::chrono::sys_days> day = toSysDays(date))
        d->apply(d->state.SetMaximum(*day));
}

void DateStrip::clearMinimumDate() { d->apply(d->state.SetMinimum(StripState::DefaultMinimum)); }
void DateStrip::clearMaximumDate() { d->apply(d->state.SetMaximum(StripState::DefaultMaximum)); }

void DateStrip::setDateRange(QDate min, QDate max)
{
    const std::optional<std::chrono::sys_days> first = toSysDays(min);
    const std::optional<std::chrono::sys_days> last = toSysDays(max);
    // Unless both dates are valid, neither bound changes. One SetBounds call followed by one apply
    // means that no state is applied in which just one of the two bounds has moved.
    if (first && last)
        d->apply(d->state.SetBounds(*first, *last));
}

namespace {

// The model's range of a range whose dates are both valid.
std::optional<DayRange> dayRangeOf(const DateRange& range)
{
    // Only validity is tested here. The order of the two dates is not, so a range whose last day
    // precedes its first reaches the model as it is.
    const std::optional<std::chrono::sys_days> first = toSysDays(range.first);
    const std::optional<std::chrono::sys_days> last = toSysDays(range.last);
    if (!first || !last)
        return std::nullopt;
    return DayRange{*first, *last};
}

SelectionMode modelMode(DateStrip::SelectionMode mode)
{
    switch (mode) {
    case DateStrip::NoSelection:
        return SelectionMode::None;
    case DateStrip::SingleRange:
        return SelectionMode::Single;
    case DateStrip::MultipleRanges:
        break;
    }
    // MultipleRanges leaves the switch to end here, so a value outside the enumeration would also
    // return something defined; setSelectionMode turns such values away before calling.
    return SelectionMode::Multiple;
}

}  // namespace

QList<DateRange> DateStrip::selectedRanges() const
{
    QList<DateRange> ranges;
    ranges.reserve(static_cast<qsizetype>(d->state.Selection().RunCount()));
    d->state.Selection().ForEachRun([&](DayRange run) { ranges.append({toQDate(run.First), toQDate(run.Last)}); });
    return ranges;
}

void DateStrip::setSelectedRanges(const QList<DateRange>& ranges)
{
    std::vector<DayRange> days;
    days.reserve(static_cast<std::size_t>(ranges.size()));
    // An invalid range is skipped without rejecting the rest: of three ranges with one invalid,
    // two are assigned. When none is valid, the model is given an empty list.
    for (const DateRange& range : ranges)
        if (const std::optional<DayRange> sound = dayRangeOf(range))
            days.push_back(*sound);
    d->apply(d->state.AssignRanges(days));
}

bool DateStrip::isSelected(QDate date) const
{
    const std::optional<std::chrono::sys_days> day = toSysDays(date);
    // An invalid date counts as not selected, and the test of day keeps the empty optional from
    // being dereferenced.
    return day && d->state.Selection().Contains(*day);
}

int DateStrip::selectedDayCount() const { return static_cast<int>(d->state.SelectedDayCount()); }

void DateStrip::setDateSelectable(QDate date, bool selectable)
{
    const std::optional<std::chrono::sys_days> day = toSysDays(date);
    if (!day)
        return;
    // The repaint is requested whatever apply finds changed, and before it, so that nothing of the
    // strip is touched after apply.
    update();
    d->apply(d->state.SetSelectable(*day, selectable));
}

void DateStrip::setSelectablePredicate(std::function<bool(QDate)> predicate)
{
    SelectableDays::Predicate days;
    // An empty function is handed on empty instead of being wrapped. A wrapper around it would
    // throw on each call and, through the catch below, answer true at the cost of an exception for
    // each day asked about.
    if (predicate) {
        // The widget throws nothing: a day the predicate cannot answer for stays selectable.
        days = [predicate = std::move(predicate)](std::chrono::sys_days day) {
            try {
                return predicate(toQDate(day));
            } catch (...) {
                return true;
            }
        };
    }
    update();
    d->apply(d->state.SetSelectablePredicate(std::move(days)));
}

bool DateStrip::isDateSelectable(QDate date) const
{
    const std::optional<std::chrono::sys_days> day = toSysDays(date);
    return day && d->state.Takes(*day);
}

DateStrip::SelectionUnit DateStrip::selectionUnit() const
{
    // Inside the class the bare name SelectionUnit means the widget's own enumeration, so the
    // model's is written with its namespace.
    return d->state.Unit() == calstrip::SelectionUnit::Weeks ? Weeks : Days;
}

void DateStrip::setSelectionUnit(SelectionUnit unit)
{
    // An enumeration variable can hold a number that none of its names has; such a value is
    // dropped here, where the conversion below would take it for Days.
    if (unit != Days && unit != Weeks)
        return;
    d->apply(d->state.SetUnit(unit == Weeks ? calstrip::SelectionUnit::Weeks : calstrip::SelectionUnit::Days));
}

Qt::DayOfWeek DateStrip::firstDayOfWeek() const { return toDayOfWeek(d->state.WeekStart()); }

void DateStrip::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7, so 0 and 8 are both ignored, and the
    // flag below stays as it was.
    if (day < Qt::Monday || day > Qt::Sunday)
        return;
    d->weekStartSet = true;
    d->apply(d->state.SetWeekStart(toWeekday(day)));
}

void DateStrip::resetFirstDayOfWeek()
{
    // The flag is cleared before the locale is consulted. changeEvent calls followLocaleWeekStart
    // on every locale change without looking at the flag itself.
    d->weekStartSet = false;
    d->followLocaleWeekStart();
}

int DateStrip::minimumRangeLength() const { return d->state.MinimumLength(); }
void DateStrip::setMinimumRangeLength(int days) { d->apply(d->state.SetMinimumLength(days)); }
int DateStrip::maximumRangeLength() const { return d->state.MaximumLength(); }
void DateStrip::setMaximumRangeLength(int days) { d->apply(d->state.SetMaximumLength(days)); }

DateStrip::SelectionMode DateStrip::selectionMode() const
{
    switch (d->state.Mode()) {
    case calstrip::SelectionMode::None:
        return NoSelection;
    case calstrip::SelectionMode::Single:
        return SingleRange;
    case calstrip::SelectionMode::Multiple:
        break;
    }
    return MultipleRanges;
}

DateStrip::ColorScheme DateStrip::colorScheme() const { return d->scheme; }

void DateStrip::setColorScheme(ColorScheme scheme)
{
    // Setting the current scheme again, or an unknown one, returns before the repaint and the
    // signal, so colorsChanged is emitted from here only for a real change.
    if (scheme == d->scheme || (scheme != PaletteColors && scheme != ClassicColors))
        return;
    d->scheme = scheme;
    update();
    // The signal comes last: a slot that reads colorScheme gets the new value, and the strip is
    // not touched after the slots have run.
    Q_EMIT colorsChanged();
}

void DateStrip::setSelectionMode(SelectionMode mode)
{
    // The range test relies on NoSelection being the lowest and MultipleRanges the highest value
    // of the enumeration.
    if (mode < NoSelection || mode > MultipleRanges)
        return;
    d->apply(d->state.SetMode(modelMode(mode)));
}

QDate DateStrip::dateAt(QPoint point) const
{
    const std::optional<std::chrono::sys_days> day = d->segments().dateAt(point);
    return day ? toQDate(*day) : QDate();
}

QDate DateStrip::focusDate() const { return d->focusDate(); }

void DateStrip::setFocusDate(QDate date)
{
    if (const std::optional<std::chrono::sys_days> day = toSysDays(date))
        d->apply(d->state.SetFocus(*day));
}

QMap<QDate, QTextCharFormat> DateStrip::dateTextFormat() const { return d->formats; }
QTextCharFormat DateStrip::dateTextFormat(QDate date) const { return d->formats.value(date); }

void DateStrip::setDateTextFormat(QDate date, const QTextCharFormat& format)
{
    // The date is tested first, so an invalid date clears all formats whatever format comes with
    // it. An empty format removes its day's entry, which keeps the map free of entries that would
    // change nothing.
    if (!date.isValid())
        d->formats.clear();
    else if (format.isEmpty())
        d->formats.remove(date);
    else
        d->formats.insert(date, format);
    update();
}

QColor DateStrip::backgroundColor() const { return d->color(DateStripPrivate::Background); }
void DateStrip::setBackgroundColor(const QColor& color) { d->setColor(DateStripPrivate::Background, color); }
// An invalid QColor stands for no colour of the program's own. Passing one to a colour setter
// therefore does the same as the matching reset, here and for the other colours below.
void DateStrip::resetBackgroundColor() { d->setColor(DateStripPrivate::Background, QColor()); }
QColor DateStrip::captionColor() const { return d->color(DateStripPrivate::Caption); }
void DateStrip::setCaptionColor(const QColor& color) { d->setColor(DateStripPrivate::Caption, color); }
void DateStrip::resetCaptionColor() { d->setColor(DateStripPrivate::Caption, QColor()); }
QColor DateStrip::captionTextColor() const { return d->color(DateStripPrivate::CaptionText); }
void DateStrip::setCaptionTextColor(const QColor& color) { d->setColor(DateStripPrivate::CaptionText, color); }
void DateStrip::resetCaptionTextColor() { d->setColor(DateStripPrivate::CaptionText, QColor()); }
QColor DateStrip::lineColor() const { return d->color(DateStripPrivate::Line); }
void DateStrip::setLineColor(const QColor& color) { d->setColor(DateStripPrivate::Line, color); }
void DateStrip::resetLineColor() { d->setColor(DateStripPrivate::Line, QColor()); }
QColor DateStrip::dayColor() const { return d->color(DateStripPrivate::Day); }
void DateStrip::setDayColor(const QColor& color) { d->setColor(DateStripPrivate::Day, color); }
void DateStrip::resetDayColor() { d->setColor(DateStripPrivate::Day, QColor()); }
QColor DateStrip::weekdayColor() const { return d->color(DateStripPrivate::Weekday); }
void DateStrip::setWeekdayColor(const QColor& color) { d->setColor(DateStripPrivate::Weekday, color); }
void DateStrip::resetWeekdayColor() { d->setColor(DateStripPrivate::Weekday, QColor()); }
QColor DateStrip::weekendColor() const { return d->color(DateStripPrivate::Weekend); }
void DateStrip::setWeekendColor(const QColor& color) { d->setColor(DateStripPrivate::Weekend, color); }
void DateStrip::resetWeekendColor() { d->setColor(DateStripPrivate::Weekend, QColor()); }
QColor DateStrip::selectionColor() const { return d->color(DateStripPrivate::Selection); }
void DateStrip::setSelectionColor(const QColor& color) { d->setColor(DateStripPrivate::Selection, color); }
void DateStrip::resetSelectionColor() { d->setColor(DateStripPrivate::Selection, QColor()); }

// Both size hints depend on the font and the number of months shown, so a change of either changes
// the space the strip asks for.
QSize DateStrip::sizeHint() const { return StripSegments::sizeHint(fontMetrics(), monthsShown()); }
QSize DateStrip::minimumSizeHint() const { return StripSegments::minimumSizeHint(fontMetrics(), monthsShown()); }

void DateStrip::showNextMonth() { d->apply(d->state.StepPage(1)); }
void DateStrip::showPreviousMonth() { d->apply(d->state.StepPage(-1)); }

void DateStrip::showToday()
{
    const QDate today = QDate::currentDate();
    setCurrentPage(today.year(), today.month());
}

void DateStrip::setCurrentPage(int year, int month) { d->apply(d->state.ShowPage(year, month)); }

void DateStrip::clearSelection() { d->apply(d->state.ClearSelection()); }

void DateStrip::addRange(const DateRange& range)
{
    if (const std::optional<DayRange> days = dayRangeOf(range))
        d->apply(d->state.AddRange(*days));
}

void DateStrip::removeRange(const DateRange& range)
{
    if (const std::optional<DayRange> days = dayRangeOf(range))
        d->apply(d->state.RemoveRange(*days));
}

// The hover follows every event; a day's tool tip is shown while the pointer stays on its
// slot, elsewhere the strip's own.
bool DateStrip::event(QEvent* event)
{
    // This runs before any handler, since the tool tip branch below may return without reaching
    // the base class.
    d->takeHover(*event);
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const StripSegments shape = d->segments();
        const std::optional<std::chrono::sys_days> day = shape.dateAt(help->pos());
        // A day without a format gives a default one, whose tool tip is empty, and so falls
        // through to the base class like a point off the days.
        const QString tip = day ? d->formats.value(toQDate(*day)).toolTip() : QString();
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, this, shape.dayColumn(*day));
            return true;
        }
    }
    return QWidget::event(event);
}

void DateStrip::changeEvent(QEvent* event)
{
    // A locale change can move the start of the week under a drag, and a disabled widget gets no
    // mouse events and so no release. Both therefore end the drag and cancel what is pending,
    // while a palette or direction change only repaints.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::EnabledChange) {
        d->endDrag();
        d->apply(d->state.CancelPending());
        if (event->type() == QEvent::LocaleChange)
            d->followLocaleWeekStart();
        update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void DateStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The pictures and the painter share this one shape, so both work from the same layout
    // throughout the paint.
    const StripSegments shape = d->segments();
    paintSegments(painter, event->region(), shape, d->pictures(shape), *style(), this);
}

namespace {

// One coordinate of a pointer held to one pixel beyond the widget's edges at most: outside
// stays outside, and the mirrored layout's arithmetic stays in range however far away the
// pointer is.
int heldCoordinate(qreal value, int size)
{
    // Clamping passes NaN through unchanged, and rounding it to an int has no defined result; it
    // is treated as a point outside instead. For a width of 200, 5000.0 becomes 200, one past the
    // last pixel 199, and -37.5 becomes -1.
    if (std::isnan(value))
        return -1;
    return qRound(std::clamp(value, qreal(-1), qreal(size)));
}

QPoint heldPoint(const QPointF& point, QSize size)
{
    return QPoint(heldCoordinate(point.x(), size.width()), heldCoordinate(point.y(), size.height()));
}

}  // namespace

// A left press while a drag is still under way means that drag's release was lost: the
// press ends it, whether it starts a new one or not. A right press during a drag drops it.
void DateStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && d->state.Dragging()) {
        d->endDrag();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    d->endDrag();
    const QPoint point = heldPoint(event->position(), size());
    // An arrow also takes the press when it stands at its bound, so no day drag starts from there.
    // The return must come at once, because the step may have deleted the strip.
    if (d->arrows.press(point))
        return;
    if (event->modifiers() & Qt::ShiftModifier)
        d->pressExtending(point, event->modifiers() & Qt::ControlModifier);
    else
        d->press(point, event->modifiers() & Qt::ControlModifier);
}

void DateStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = heldPoint(event->position(), size());
    // The arrows ignore a move unless one of them is held, so a day drag that passes over an arrow
    // does not press it.
    d->arrows.move(point);
    d->follow(point);
}

void DateStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    d->arrows.release();
    // Ctrl is read again at the release, so its state now may differ from the one passed on at the
    // press.
    d->release(heldPoint(event->position(), size()), event->modifiers() & Qt::ControlModifier);
}

// A double click names its day; it starts no drag, so the release that follows selects
// nothing more than the first click did.
void DateStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QDate date = dateAt(heldPoint(event->position(), size()));
    if (date.isValid())
        Q_EMIT activated(date);
}

// One month a wheel notch (120 eighths of a degree), turning up to earlier months. However
// far one event turns, it steps once, to the bound at most.
void DateStrip::wheelEvent(QWheelEvent* event)
{
    // The part of a notch left over is kept for the next event. With 80 kept, a turn of 50 gives
    // 130: one month back and 10 kept. Division and remainder both round toward zero, so -130
    // gives one month forward and keeps -10. The sum is taken in long long so that it cannot
    // overflow.
    const long long angle = static_cast<long long>(d->wheelAngle) + event->angleDelta().y();
    d->wheelAngle = static_cast<int>(angle % 120);
    // Accepted even when the turn is short of a notch, so that a scrolling parent does not move on
    // the same turn. The remainder is already stored by now, which leaves apply as the last step.
    event->accept();
    d->apply(d->state.StepPage(-(angle / 120)));
}

void DateStrip::keyPressEvent(QKeyEvent* event)
{
    switch (d->keyPress(event->key(), event->modifiers())) {
    case DateStripPrivate::KeyResult::Taken:
        break;
    case DateStripPrivate::KeyResult::Activates:
        // The window sees the key too, so that a dialog's default button takes Return.
        event->ignore();
        Q_EMIT activated(d->focusDate());
        break;
    case DateStripPrivate::KeyResult::NotTaken:
        // The base class ignores keys it has no use for, which lets them travel on to the parent
        // widget.
        QWidget::keyPressEvent(event);
        break;
    }
}

// A drag whose release was lost ends when the strip loses the focus or is hidden.
void DateStrip::focusOutEvent(QFocusEvent* event)
{
    d->endDrag();
    QWidget::focusOutEvent(event);
}

void DateStrip::hideEvent(QHideEvent* event)
{
    // The arrows need no call here: their event filter sees the same Hide event and releases a
    // held arrow itself.
    d->endDrag();
    QWidget::hideEvent(event);
}

}  // namespace calstrip
