// SPDX-License-Identifier: MIT
#include "DateStripDelegatePrivate.h"

#include <QAbstractItemView>
#include <QVariant>
#include <algorithm>

#include "DateStripPrivate.h"
#include "StripTexts.h"

namespace calstrip {

namespace {

QList<DateRange> rangesIn(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QList<DateRange>>())
        return value.value<QList<DateRange>>();
    return {};
}

// A strip in a window that is not the active one takes its colours from the palette's
// Inactive group; the kept strip, never shown, from its Active group, which gets them.
QPalette paletteAsShown(const QPalette& given, bool active)
{
    QPalette palette = given;
    if (!active) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(QPalette::Active, colorRole, given.brush(QPalette::Inactive, colorRole));
        }
    }
    return palette;
}

}  // namespace

QList<DateRange> itemRanges(const QModelIndex& index)
{
    const QVariant edited = index.data(Qt::EditRole);
    return rangesIn(edited.isValid() ? edited : index.data(Qt::DisplayRole));
}

bool DateStripDelegatePrivate::takeLook(const QStyleOptionViewItem& option)
{
    bool changed = false;
    if (strip.size() != option.rect.size()) {
        strip.resize(option.rect.size());
        changed = true;
    }
    const bool optionActive = option.state & QStyle::State_Active;
    if (!option.palette.isCopyOf(palette) || optionActive != active) {
        if (option.palette != palette || optionActive != active || !look) {
            strip.setPalette(paletteAsShown(option.palette, optionActive));
            changed = true;
        }
        palette = option.palette;
        active = optionActive;
    }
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

StripGeometry DateStripDelegatePrivate::geometry(const QStyleOptionViewItem& option)
{
    if (takeLook(option))
        look.reset();
    return DateStripPrivate::get(&strip)->geometry();
}

DayMask DateStripDelegatePrivate::daysShown(const QList<DateRange>& ranges)
{
    const QDate first = monthDay(1);
    const QDate last = monthDay(first.daysInMonth());
    DayMask days;
    for (const DateRange& range : ranges) {
        if (!range.first.isValid() || !range.last.isValid())
            continue;
        const auto [from, to] = std::minmax(range.first, range.last);
        if (to < first || from > last)
            continue;
        days.Add(static_cast<unsigned>(std::max(from, first).day()), static_cast<unsigned>(std::min(to, last).day()));
    }
    return look ? days.Without(look->untakable) : days;
}

StripPicture DateStripDelegatePrivate::picture(const QStyleOptionViewItem& option, const QList<DateRange>& ranges)
{
    if (takeLook(option) || (look && look->today != today()))
        look.reset();
    if (!look) {
        DateStripPrivate& shared = *DateStripPrivate::get(&strip);
        look = Look{shared.picture(), shared.state.UntakableIn(shared.state.Page()), today()};
    }
    StripPicture picture = look->picture;
    picture.selected = daysShown(ranges);
    picture.active = active;
    picture.keyboardFocusChange = option.widget && option.widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (option.state & QStyle::State_HasFocus)
        picture.focusDay = focusDay(ranges);
    return picture;
}

int DateStripDelegatePrivate::focusDay(const QList<DateRange>& ranges)
{
    int day = 0;
    daysShown(ranges).ForEachRun([&day](unsigned first, unsigned) {
        if (day == 0)
            day = static_cast<int>(first);
    });
    if (day != 0)
        return day;
    const QDate now = today();
    return now.year() == strip.yearShown() && now.month() == strip.monthShown() ? now.day() : 1;
}

void DateStripDelegatePrivate::notePainter(const QWidget* widget)
{
    if (!widget || (!painters.empty() && painters.back().data() == widget))
        return;
    std::erase_if(painters, [](const QPointer<QWidget>& painter) { return painter.isNull(); });
    if (std::none_of(painters.begin(), painters.end(),
                     [widget](const QPointer<QWidget>& painter) { return painter.data() == widget; }))
        painters.emplace_back(const_cast<QWidget*>(widget));
}

void DateStripDelegatePrivate::repaintViews()
{
    for (const QPointer<QWidget>& painter : painters) {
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
    return found == editors.end() ? nullptr : &*found;
}

void DateStripDelegatePrivate::keepEditor(DateStrip* editor)
{
    std::erase_if(editors, [](const Editor& kept) { return kept.strip.isNull(); });
    editors.push_back({editor, false});
}

}  // namespace calstrip
