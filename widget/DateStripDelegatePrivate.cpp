// SPDX-License-Identifier: MIT
#include "DateStripDelegatePrivate.h"

#include <QHoverEvent>
#include <QVariant>
#include <algorithm>

#include "DateStripPrivate.h"
#include "StripTexts.h"

namespace calstrip {

namespace {

// Draws a delegate's items with the help of one kept strip that is never shown. takeLook copies an
// item's option onto that strip, lookOf drops the cached look if anything changed, and currentLook
// builds it again on demand; picture then adds what differs by row: selection, focus and hover.
// Whatever changes the strip by another way, such as its page or range, has to drop the look too.
// The widgets painted for and the open editors are tracked through pointers that may turn null,
// and the viewports of item views are watched for hover.
QList<DateRange> rangesIn(const QVariant& value)
{
    // The type has to match exactly: no conversion is tried, and a value of another type, or an
    // invalid one, counts as no ranges.
    if (value.metaType() == QMetaType::fromType<QList<DateRange>>())
        return value.value<QList<DateRange>>();
    return {};
}

// The option's palette for the kept strip, every colour set on it so that none is resolved
// against the application's palette. A strip in a window that is not the active one takes
// its colours from the palette's Inactive group; the kept strip, never shown, from its
// Active group, which gets them.
QPalette paletteAsShown(const QPalette& given, bool active)
{
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the Active group ever changes its source; Disabled keeps its own colours, so a
        // disabled item still looks disabled.
        const QPalette::ColorGroup source = group == QPalette::Active && !active ? QPalette::Inactive : group;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(group, colorRole, given.brush(source, colorRole));
        }
    }
    return palette;
}

}  // namespace

QList<DateRange> itemRanges(const QModelIndex& index)
{
    const QVariant edited = index.data(Qt::EditRole);
    // A valid edit value wins even if it holds another type; the result is then empty and the
    // display value is not tried.
    return rangesIn(edited.isValid() ? edited : index.data(Qt::DisplayRole));
}

bool DateStripDelegatePrivate::takeLook(const QStyleOptionViewItem& option)
{
    // Each property is compared before it is set, so a row like the one before it reports no
    // change and the cached look survives.
    bool changed = false;
    if (strip.size() != option.rect.size()) {
        strip.resize(option.rect.size());
        changed = true;
    }
    // As a strip, an item is in its window's colours: a view clears State_Active while it
    // has no focus, where Qt's delegates draw their items inactive.
    const bool optionActive
        = option.widget ? option.widget->isActiveWindow() : option.state.testFlag(QStyle::State_Active);
    // Palettes are compared whole only when the option's is no copy of the one taken last.
    if (!palette || optionActive != active || (!option.palette.isCopyOf(*palette) && option.palette != *palette)) {
        strip.setPalette(paletteAsShown(option.palette, optionActive));
        active = optionActive;
        changed = true;
    }
    // Taken even when the colours were equal, so that the next option sharing this palette's data
    // passes the quick copy test instead of a full comparison.
    palette = option.palette;
    if (strip.font() != option.font) {
        strip.setFont(option.font);
        changed = true;
    }
    if (strip.locale() != option.locale) {
        strip.setLocale(option.locale);
        changed = true;
    }
    if (strip.layoutDirection() != option.direction) {
        strip.setLayoutDirection(option.direction);
        changed = true;
    }
    const bool enabled = option.state & QStyle::State_Enabled;
    if (strip.isEnabled() != enabled) {
        strip.setEnabled(enabled);
        changed = true;
    }
    return changed;
}

const DateStripDelegatePrivate::Look& DateStripDelegatePrivate::currentLook()
{
    // The look depends on the current day, so one built before midnight is dropped at the first
    // use after it.
    if (look && look->today != today())
        look.reset();
    if (!look) {
        // The kept strip shows one month: its one segment is the look every row shares.
        DateStripPrivate& shared = *DateStripPrivate::get(&strip);
        const StripSegments shape = shared.segments();
        look.emplace(Look{shape.geometry(0), shared.pictures(shape).front(),
                          shared.state.UntakableIn(shared.state.Page()), today()});
    }
    return *look;
}

const DateStripDelegatePrivate::Look& DateStripDelegatePrivate::lookOf(const QStyleOptionViewItem& option)
{
    // The option goes onto the strip before the look is built from it. The reference returned
    // holds only until the look is next dropped.
    if (takeLook(option))
        look.reset();
    return currentLook();
}

const StripGeometry& DateStripDelegatePrivate::geometry(const QStyleOptionViewItem& option)
{
    return lookOf(option).geometry;
}

DayMask DateStripDelegatePrivate::daysShown(const QList<DateRange>& ranges, DayMask untakable) const
{
    const QDate first = monthDay(1);
    const QDate last = monthDay(first.daysInMonth());
    DayMask days;
    for (const DateRange& range : ranges) {
        if (!range.first.isValid() || !range.last.isValid())
            continue;
        // A range given with its ends swapped counts the same as one in order.
        const auto [from, to] = std::minmax(range.first, range.last);
        // Without this skip, clipping would turn a range outside the month into days of it: with
        // July shown, 5 to 10 June would come out as 1 to 10.
        if (to < first || from > last)
            continue;
        // Clips the range to the month shown: with July shown, 28 June to 3 July adds days 1 to 3.
        days.Add(static_cast<unsigned>(std::max(from, first).day()), static_cast<unsigned>(std::min(to, last).day()));
    }
    // Days that cannot be taken are left out, even if the item's value includes them.
    return days.Without(untakable);
}

StripPicture DateStripDelegatePrivate::picture(const QStyleOptionViewItem& option, const QModelIndex& index,
                                               const QList<DateRange>& ranges)
{
    const Look& shared = lookOf(option);
    // A copy, so that this row's selection, focus and hover do not reach the look that the other
    // rows share.
    StripPicture picture = shared.picture;
    picture.selected = daysShown(ranges, shared.untakable);
    // Set by takeLook within the lookOf call above, so it belongs to this option.
    picture.active = active;
    picture.keyboardFocusChange = option.widget && option.widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (option.state & QStyle::State_HasFocus)
        picture.focusDay = focusDayOf(picture.selected);
    showHover(picture, shared.geometry, option, index);
    return picture;
}

int DateStripDelegatePrivate::focusDay(const QList<DateRange>& ranges)
{
    // No option comes with this call, so the strip stays as the last one taken left it.
    return focusDayOf(daysShown(ranges, currentLook().untakable));
}

int DateStripDelegatePrivate::focusDayOf(DayMask days) const
{
    // Zero stands for no day found yet, as no day of a month is 0; the first run visited decides.
    int day = 0;
    days.ForEachRun([&day](unsigned first, unsigned) {
        if (day == 0)
            day = static_cast<int>(first);
    });
    if (day != 0)
        return day;
    const QDate now = today();
    // With nothing selected in the month, the focus goes to today if the month shown contains it,
    // otherwise to the 1st.
    return now.year() == strip.yearShown() && now.month() == strip.monthShown() ? now.day() : 1;
}

void DateStripDelegatePrivate::notePainter(const QWidget* widget, QObject* filter)
{
    // Called on every paint: the widget that was noted last needs no search.
    if (!widget || (!painters.empty() && painters.back().data() == widget))
        return;
    std::erase_if(painters, [](const QPointer<QWidget>& painter) { return painter.isNull(); });
    // A widget already listed was given its filter when it was added.
    if (std::any_of(painters.begin(), painters.end(),
                    [widget](const QPointer<QWidget>& painter) { return painter.data() == widget; }))
        return;
    auto* painter = const_cast<QWidget*>(widget);
    painters.emplace_back(painter);
    // Item views get hover events on their viewport, so the filter goes there; any other widget is
    // only kept for repainting.
    if (auto* view = qobject_cast<QAbstractItemView*>(painter))
        view->viewport()->installEventFilter(filter);
}

int DateStripDelegatePrivate::litPart(const StripGeometry& geometry, QPoint point)
{
    // One number tells what is lit: -1 the previous arrow, -2 the next arrow, a positive number
    // that day, and 0 nothing. Arrows are asked before days.
    if (geometry.onPreviousArrow(point))
        return -1;
    if (geometry.onNextArrow(point))
        return -2;
    return geometry.dayAt(point).value_or(0);
}

// The item's geometry as the view lays it out, for telling when the lit part changes; the
// paint itself lays the item out from its option.
int DateStripDelegatePrivate::litPart(const Hover& hover) const
{
    if (!hover.view || !hover.index.isValid())
        return 0;
    // The hover point is already relative to the item's corner, so only the size of this box
    // matters.
    const QRect box = hover.view->visualRect(hover.index);
    const StripGeometry geometry(box.size(), monthDay(1).daysInMonth(),
                                 hover.view->layoutDirection() == Qt::RightToLeft,
                                 StripGeometry::arrowSide(hover.view->fontMetrics()));
    return litPart(geometry, hover.point);
}

bool DateStripDelegatePrivate::followPointer(QObject* object, const QEvent& event,
                                             const QAbstractItemDelegate* delegate)
{
    // Tells a view's viewport from an editor: the viewport's parent is the view, while an editor's
    // parent is normally the viewport. False lets the delegate's filter go on to its handling of
    // editors.
    auto* view = qobject_cast<QAbstractItemView*>(object->parent());
    if (!view || view->viewport() != object)
        return false;
    // Stays empty when the pointer leaves or is over no item of this delegate, and so clears the
    // hover at the end.
    std::optional<Hover> now;
    if (event.type() == QEvent::HoverEnter || event.type() == QEvent::HoverMove) {
        const QPoint point = static_cast<const QHoverEvent&>(event).position().toPoint();
        const QModelIndex index = view->indexAt(point);
        // A view may use other delegates for some rows or columns; their items are left to them.
        if (index.isValid() && view->itemDelegateForIndex(index) == delegate)
            now = Hover{view, index, point - view->visualRect(index).topLeft()};
    } else if (event.type() != QEvent::HoverLeave) {
        // Any other event of the viewport leaves the hover as it was.
        return true;
    }
    const bool sameItem = hover && now && hover->view == now->view && hover->index == now->index;
    const int before = hover ? litPart(*hover) : 0;
    const int after = now ? litPart(*now) : 0;
    // Moving from day 3 to day 4 of one item repaints it once, moving within day 3 not at all. An
    // item the pointer has left is always repainted, and the one it enters only if something there
    // is lit.
    if (hover && hover->view && (!sameItem || before != after))
        hover->view->viewport()->update(hover->view->visualRect(hover->index));
    if (now && !sameItem && after != 0)
        view->viewport()->update(view->visualRect(now->index));
    // update() only schedules a paint, so the paint that follows reads the hover stored here.
    hover = now;
    return true;
}

// As a strip lights the day under the pointer (one within the bounds) and raises an arrow
// that can step; only where the view says the pointer is over the item.
void DateStripDelegatePrivate::showHover(StripPicture& picture, const StripGeometry& geometry,
                                         const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // One hover record serves all the views, so it counts only for the very view and index being
    // painted.
    if (!(option.state & QStyle::State_MouseOver) || !picture.enabled || !hover || hover->view != option.widget
        || hover->index != index)
        return;
    const int part = litPart(geometry, hover->point);
    if (part == -1)
        picture.previous.hovered = picture.previous.enabled;
    else if (part == -2)
        picture.next.hovered = picture.next.enabled;
    else if (part > 0 && monthDay(part) >= strip.minimumDate() && monthDay(part) <= strip.maximumDate())
        picture.hoveredDay = part;
}

void DateStripDelegatePrivate::repaintViews()
{
    for (const QPointer<QWidget>& painter : painters) {
        // A view's items are drawn on its viewport, so that is what needs the update. Widgets
        // destroyed since they were noted are null here and fail both tests.
        if (auto* view = qobject_cast<QAbstractItemView*>(painter.data()))
            view->viewport()->update();
        else if (painter)
            painter->update();
    }
}

DateStripDelegatePrivate::Editor* DateStripDelegatePrivate::editorOf(const QWidget* widget)
{
    const auto found = std::find_if(editors.begin(), editors.end(),
                                    [widget](const Editor& editor) { return editor.strip.data() == widget; });
    // The pointer leads into the list itself, so look the editor up again rather than hold it
    // across keepEditor, which erases and appends entries.
    return found == editors.end() ? nullptr : &*found;
}

void DateStripDelegatePrivate::keepEditor(DateStrip* editor)
{
    // Entries of destroyed editors stay until the next editor opens and are cleared here.
    std::erase_if(editors, [](const Editor& kept) { return kept.strip.isNull(); });
    // Starts as unedited, so that closing an editor whose selection never changed writes nothing
    // to the model.
    editors.push_back({editor, false});
}

}  // namespace calstrip
