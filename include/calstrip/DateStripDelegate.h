// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>

#include <calstrip/DateRange.h>
#include <calstrip/Export.h>

namespace calstrip {

class DateStripDelegatePrivate;

/// Shows each item of a view as a date strip of one month, the same month for every item,
/// and edits an item in place with a DateStrip on that month.
///
/// An item's days are the QList<DateRange> its Qt::EditRole holds; where EditRole holds
/// nothing, what Qt::DisplayRole holds is taken (so that a model that answers only
/// DisplayRole shows its ranges). Any other value, or none, shows no days; a range with an
/// invalid date is left out, and one whose last day is before its first is turned round.
/// The days are drawn as DateStrip draws its selection: the ranges merged, within the bounds,
/// without the days that cannot be selected.
///
/// Each item looks as a DateStrip of the item's size, font, palette, locale and direction
/// looks with the same days, bounds and selectable days. The view's option decides the
/// rest: a disabled item is drawn as a disabled strip, the current item of a view that has
/// the focus shows the strip's focus rect on its focus day (the first of its days in the
/// month shown, else today there, else the month's first day), the item the view has under
/// the pointer (where its viewport takes hover events, as some styles have it) lights the
/// day or raises the arrow under the pointer as a strip does, and today is framed. A
/// selected item is drawn as any other: the strip fills its cell, covering the highlight
/// that Qt's delegates draw behind an item, so that the row's other cells show its selection.
///
/// A press on an item's arrow steps the month shown. The editor is a DateStrip on the month
/// shown, with the delegate's bounds and selectable days, its focus on the item's focus day;
/// its arrows step the month for every item. Return or Enter commits the editor's days
/// (once the editor took the key: a range pending is selected first), and so does moving
/// the focus away from it; Escape drops a range pending in the editor, and with none closes
/// the editor unchanged. An edited item gets the editor's days as its QList<DateRange> in
/// Qt::EditRole, as the editor holds them (within the bounds, without the days that cannot
/// be selected); an editor committed without a change leaves the item's value as it was.
///
/// The delegate draws with a DateStrip it keeps and never shows, so that it needs the
/// program's QApplication, as any widget does.
///
/// \code
/// auto* delegate = new calstrip::DateStripDelegate(view);
/// delegate->setCurrentPage(2026, 7);
/// view->setItemDelegateForColumn(1, delegate);
/// model->setData(model->index(0, 1), QVariant::fromValue(QList<calstrip::DateRange>{
///     {QDate(2026, 7, 6), QDate(2026, 7, 17)}}));
/// \endcode
class CALSTRIP_EXPORT DateStripDelegate : public QStyledItemDelegate {
    Q_OBJECT
    Q_PROPERTY(int yearShown READ yearShown NOTIFY currentPageChanged)
    Q_PROPERTY(int monthShown READ monthShown NOTIFY currentPageChanged)

public:
    explicit DateStripDelegate(QObject* parent = nullptr);
    ~DateStripDelegate() override;

    /// The year of the month every item shows; today's month's on a new delegate.
    int yearShown() const;
    /// The month every item shows, 1 to 12.
    int monthShown() const;

    /// The earliest and latest days whose months may be shown and whose days are taken, as
    /// DateStrip's; 0100-01-01 and 9999-12-31 unless set.
    QDate minimumDate() const;
    QDate maximumDate() const;
    /// Sets both bounds as DateStrip::setDateRange does; the month shown moves inside them.
    void setDateRange(QDate minimum, QDate maximum);

    /// Days for which predicate answers false cannot be selected, as with
    /// DateStrip::setSelectablePredicate: they are drawn as disabled and left out of the
    /// items' days, and the editors take the same rule. An empty function clears it.
    void setSelectablePredicate(std::function<bool(QDate)> predicate);
    /// True when date can be selected: within the bounds and not rejected by the predicate.
    bool isDateSelectable(QDate date) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The size DateStrip asks for in the item's font.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

public Q_SLOTS:
    /// Shows month (1 to 12) of year in every item and editor, kept inside the bounds; an
    /// invalid month is ignored. The views that show the delegate are repainted.
    void setCurrentPage(int year, int month);

Q_SIGNALS:
    /// Another month is shown.
    void currentPageChanged(int year, int month);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::unique_ptr<DateStripDelegatePrivate> d;
};

}  // namespace calstrip
