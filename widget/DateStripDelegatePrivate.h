// SPDX-License-Identifier: MIT
#pragma once
// What stands behind DateStripDelegate: a strip that is never shown, kept in the look of the
// item being painted (its size, font, palette, locale, direction and whether it is enabled),
// which holds the month, the bounds and the selectable days and resolves the picture that
// every item of that look shares, as any DateStrip resolves its own. An item's picture is
// that one with the item's days, focus and window state on it. It also knows the views that
// painted the delegate and the editors it made, to show them another month.

#include <QAbstractItemView>
#include <QDate>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QModelIndex>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <functional>
#include <optional>
#include <vector>

#include "StripGeometry.h"
#include "StripPicture.h"
#include "calstrip/model/DayMask.h"
#include <calstrip/DateRange.h>
#include <calstrip/DateStrip.h>

namespace calstrip {

// The ranges an item holds: its EditRole's QList<DateRange>, or its DisplayRole's where
// EditRole holds nothing; none for any other value.
QList<DateRange> itemRanges(const QModelIndex& index);

class DateStripDelegatePrivate {
public:
    // The strip laid out and drawn as an item of option's look; the geometry stands until
    // the look changes.
    const StripGeometry& geometry(const QStyleOptionViewItem& option);
    StripPicture picture(const QStyleOptionViewItem& option, const QModelIndex& index, const QList<DateRange>& ranges);
    // The day of the month shown that an item's focus rests on, 1 to the month's length.
    int focusDay(const QList<DateRange>& ranges);
    QDate monthDay(int day) const { return QDate(strip.yearShown(), strip.monthShown(), day); }

    // The look of the items changed (the month, the bounds, the selectable days).
    void forgetLook() { look.reset(); }
    // Remembers a view the delegate painted for, to repaint it when the month changes, and
    // follows the pointer over its viewport through filter's eventFilter.
    void notePainter(const QWidget* widget, QObject* filter);
    void repaintViews();
    // The pointer over a viewport of a view that shows delegate: lights what is under it in
    // the item there, repainting that item when that changes. False where object is no
    // viewport of a view.
    bool followPointer(QObject* object, const QEvent& event, const QAbstractItemDelegate* delegate);

    struct Editor {
        QPointer<DateStrip> strip;
        bool edited = false;  // its days changed since it was given the item's
    };
    Editor* editorOf(const QWidget* widget);
    void keepEditor(DateStrip* editor);

    DateStrip strip;
    std::function<bool(QDate)> predicate;
    std::vector<Editor> editors;

private:
    // The option's look given to the strip; false when it had it already.
    bool takeLook(const QStyleOptionViewItem& option);
    // The days of ranges in the month shown, less those that cannot be taken.
    DayMask daysShown(const QList<DateRange>& ranges, DayMask untakable) const;
    int focusDayOf(DayMask days) const;

    // What every item of one look shares, resolved by the strip.
    struct Look {
        StripGeometry geometry;
        StripPicture picture;
        DayMask untakable;
        QDate today;
    };
    // The look the strip has, and the one it takes from option.
    const Look& currentLook();
    const Look& lookOf(const QStyleOptionViewItem& option);
    // The pointer over an item, in the item's coordinates.
    struct Hover {
        QPointer<QAbstractItemView> view;
        QPersistentModelIndex index;
        QPoint point;
    };
    // What the pointer lights in an item: a day, or -1 and -2 for the previous and next arrows.
    static int litPart(const StripGeometry& geometry, QPoint point);
    void showHover(StripPicture& picture, const StripGeometry& geometry, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    int litPart(const Hover& hover) const;

    std::optional<Look> look;
    std::optional<Hover> hover;
    std::optional<QPalette> palette;  // the last option's
    bool active = false;
    std::vector<QPointer<QWidget>> painters;
};

}  // namespace calstrip
