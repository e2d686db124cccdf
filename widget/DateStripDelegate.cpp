// SPDX-License-Identifier: MIT
#include <calstrip/DateStripDelegate.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "DateStripDelegatePrivate.h"
#include "StripPainter.h"

namespace calstrip {

DateStripDelegate::DateStripDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<DateStripDelegatePrivate>())
{
    connect(&d->strip, &DateStrip::currentPageChanged, this, [this](int year, int month) {
        d->forgetLook();
        for (const DateStripDelegatePrivate::Editor& editor : d->editors) {
            if (editor.strip)
                editor.strip->setCurrentPage(year, month);
        }
        d->repaintViews();
        Q_EMIT currentPageChanged(year, month);
    });
}

DateStripDelegate::~DateStripDelegate() = default;

int DateStripDelegate::yearShown() const { return d->strip.yearShown(); }
int DateStripDelegate::monthShown() const { return d->strip.monthShown(); }
QDate DateStripDelegate::minimumDate() const { return d->strip.minimumDate(); }
QDate DateStripDelegate::maximumDate() const { return d->strip.maximumDate(); }

void DateStripDelegate::setCurrentPage(int year, int month) { d->strip.setCurrentPage(year, month); }

void DateStripDelegate::setDateRange(QDate minimum, QDate maximum)
{
    d->strip.setDateRange(minimum, maximum);
    for (const DateStripDelegatePrivate::Editor& editor : d->editors) {
        if (editor.strip) {
            editor.strip->setDateRange(minimum, maximum);
            editor.strip->setCurrentPage(yearShown(), monthShown());
        }
    }
    d->forgetLook();
    d->repaintViews();
}

void DateStripDelegate::setSelectablePredicate(std::function<bool(QDate)> predicate)
{
    d->predicate = std::move(predicate);
    d->strip.setSelectablePredicate(d->predicate);
    for (const DateStripDelegatePrivate::Editor& editor : d->editors) {
        if (editor.strip)
            editor.strip->setSelectablePredicate(d->predicate);
    }
    d->forgetLook();
    d->repaintViews();
}

bool DateStripDelegate::isDateSelectable(QDate date) const { return d->strip.isDateSelectable(date); }

void DateStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    d->notePainter(option.widget, const_cast<DateStripDelegate*>(this));
    const QList<DateRange> ranges = itemRanges(index);
    const StripPicture picture = d->picture(option, index, ranges);
    const StripGeometry& geometry = d->geometry(option);
    const QStyle& style = option.widget ? *option.widget->style() : *QApplication::style();
    painter->save();
    // A strip smaller than its layout's least size draws past its box, which a widget's own
    // bounds clip; an item's neighbours are the view's.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->translate(option.rect.topLeft());
    paintStrip(*painter, QRect(QPoint(0, 0), option.rect.size()), geometry, picture, style, &d->strip);
    painter->restore();
}

QSize DateStripDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return StripGeometry::sizeHint(QFontMetrics(option.font));
}

QWidget* DateStripDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new DateStrip(parent);
    editor->setDateRange(minimumDate(), maximumDate());
    editor->setSelectablePredicate(d->predicate);
    editor->setCurrentPage(yearShown(), monthShown());
    d->keepEditor(editor);
    connect(editor, &DateStrip::selectionChanged, this, [this, editor] {
        if (DateStripDelegatePrivate::Editor* kept = d->editorOf(editor))
            kept->edited = true;
    });
    connect(editor, &DateStrip::currentPageChanged, this, &DateStripDelegate::setCurrentPage);
    return editor;
}

void DateStripDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    DateStripDelegatePrivate::Editor* kept = d->editorOf(editor);
    if (!kept)
        return QStyledItemDelegate::setEditorData(editor, index);
    const QList<DateRange> ranges = itemRanges(index);
    kept->strip->setSelectedRanges(ranges);
    kept->strip->setFocusDate(d->monthDay(d->focusDay(ranges)));
    kept->edited = false;
}

void DateStripDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    DateStripDelegatePrivate::Editor* kept = d->editorOf(editor);
    if (!kept)
        return QStyledItemDelegate::setModelData(editor, model, index);
    if (kept->edited && model->setData(index, QVariant::fromValue(kept->strip->selectedRanges()), Qt::EditRole))
        kept->edited = false;
}

void DateStripDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

// A press on an item's arrow steps the month, as on a strip; it selects nothing and opens no
// editor. A press that comes soon after another on the same spot comes as a double click.
bool DateStripDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint() - option.rect.topLeft();
        const StripGeometry& geometry = d->geometry(option);
        if (mouse->button() == Qt::LeftButton && geometry.onPreviousArrow(point)) {
            d->strip.showPreviousMonth();
            return true;
        }
        if (mouse->button() == Qt::LeftButton && geometry.onNextArrow(point)) {
            d->strip.showNextMonth();
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// Escape reaches the editor first: with a range pending it drops that range alone, and only
// an Escape it leaves closes the editor. (Return and Enter reach it first anyway: Qt's
// delegates commit after the editor took them, so that Return selects a pending range and
// then commits it.)
bool DateStripDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The viewports of the views it paints for are no editors of its own.
    if (d->followPointer(object, *event, this))
        return false;
    auto* editor = qobject_cast<DateStrip*>(object);
    if (editor && d->editorOf(editor) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Straight to the strip: neither through the filters again nor on to its parents,
            // to which Qt passes a key the strip leaves.
            key->accept();
            static_cast<QObject*>(editor)->event(key);
            if (key->isAccepted())
                return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace calstrip
