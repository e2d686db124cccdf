// SPDX-License-Identifier: MIT
#include "access/StripAccessible.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "access/MonthTable.h"
#include "access/StripChildren.h"

namespace calstrip::access {

namespace {

// Looks at the strip once after any number of paints: every change a user can see
// repaints the strip, and a screen reader hears it then. Tells the focused day when the
// strip takes the focus.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(StripAccessible& table)
        : FTable(table)
    {
    }

    // Puts the work off with zero timers, because a filter runs before the widget has handled the
    // event and the strip may still change in it. The timers have the watcher as their context, so
    // they do not fire once it is destroyed with the strip's accessible.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FPending) {
            FPending = true;
            QTimer::singleShot(0, this, [this] {
                // Cleared before the look, so that a paint caused by the reporting itself asks for
                // another look instead of being lost.
                FPending = false;
                FTable.ReportChanges();
            });
        }
        // After Qt has told of the widget's focus, the day within it that has the focus.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { FTable.ReportFocus(); });
        // False lets the event go on to the widget.
        return false;
    }

private:
    StripAccessible& FTable;
    bool FPending = false;
};

void Send(QAccessibleInterface* child, QAccessible::Event type)
{
    QAccessibleEvent event(child, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// FAccess has to stay declared ahead of FTracker and FTableCount, which are built from it. From
// here on a paint leads through the watcher to ReportChanges(), which has the tracker compare the
// strip with its last look and turns the differences into events.
StripAccessible::StripAccessible(QWidget* widget, std::unique_ptr<StripAccess> access)
    : QAccessibleWidget(widget, QAccessible::Table)
    , FAccess(std::move(access))
    , FTracker(*FAccess)
    , FPaintWatcher(std::make_unique<PaintWatcher>(*this))
    , FTableCount(FAccess->TableCount())
{
    widget->installEventFilter(FPaintWatcher.get());
}

StripAccessible::~StripAccessible()
{
    // The children refer to this object, so they are deleted while it is still whole.
    // DropChildren() would not do here, as it keeps the arrows.
    for (const QAccessible::Id id : std::as_const(FChildren))
        QAccessible::deleteAccessibleInterface(id);
}

bool StripAccessible::HasFocus() const { return widget()->hasFocus(); }

QRect StripAccessible::ScreenRect(Box box) const
{
    // Only the corner is mapped; the size is the same on the screen as in the widget.
    return {widget()->mapToGlobal(QPoint(box.left, box.top)), QSize(box.width, box.height)};
}

void StripAccessible::ReportChanges()
{
    const StripChanges changes = FTracker.Look(*FAccess);
    if (changes.Empty())
        return;
    if (changes.nameChanged)
        Send(this, QAccessible::NameChanged);
    // Comes before the events for single days: it drops the old cells, so that Cell() below finds
    // or makes those of the days now on show.
    if (changes.cellsReset)
        ReportNewCells();
    for (const int index : changes.selected)
        Send(Cell(index), QAccessible::SelectionAdd);
    for (const int index : changes.unselected)
        Send(Cell(index), QAccessible::SelectionRemove);
    // The description says whether the day is selected.
    if (FAccess->UserSelectable()) {
        for (const int index : changes.selected)
            Send(Cell(index), QAccessible::DescriptionChanged);
        for (const int index : changes.unselected)
            Send(Cell(index), QAccessible::DescriptionChanged);
    }
    for (const Arrow arrow : changes.arrowsChanged) {
        QAccessible::State changed;
        // Marks which state changed, not its new value, so it is set whether the arrow became
        // usable or unusable; the listener reads the value from the arrow's state().
        changed.disabled = true;
        QAccessibleStateChangeEvent event(child(arrow == Arrow::Previous ? 0 : 1), changed);
        QAccessible::updateAccessibility(&event);
    }
    // Without the keyboard focus, a focus event would draw the screen reader away from the widget
    // that has it.
    if (changes.focusMoved && HasFocus())
        Send(Cell(*changes.focusMoved), QAccessible::Focus);
}

void StripAccessible::Act(const std::function<void(StripAccess&)>& action)
{
    // A local guard that turns null when the widget is deleted, so it can still be tested after
    // the action has destroyed this object; no member may be touched before that test.
    const QPointer<QObject> strip = object();
    action(*FAccess);
    if (strip)
        ReportChanges();
}

void StripAccessible::ReportFocus()
{
    if (QAccessibleInterface* focused = focusChild())
        Send(focused, QAccessible::Focus);
}

QAccessibleInterface* StripAccessible::Cell(int index) const
{
    if (!SeveralMonths())
        return child(ArrowCount + index);
    // Goes from the last month back, so the first start not above the index is that of its month.
    // With starts at 0 and 31, cell 40 belongs to table 1, which shows it as row 9, and cell 12
    // falls through to table 0.
    for (int table = FAccess->TableCount() - 1; table >= 0; --table)
        if (index >= FAccess->FirstCellOf(table))
            return Month(table)->Cell(index);
    return nullptr;
}

// The cast holds only while several months are shown, when the children after the arrows are month
// tables.
MonthTable* StripAccessible::Month(int table) const { return static_cast<MonthTable*>(child(ArrowCount + table)); }

// Another count of months makes all children but the arrows new; other days in the months'
// places make their tables' cells new.
void StripAccessible::ReportNewCells()
{
    if (FAccess->TableCount() != FTableCount) {
        FTableCount = FAccess->TableCount();
        // Dropped before the event, so that a listener that asks for children in answer to it gets
        // the new ones. The cells inside month tables go with their tables, so no resets are
        // needed.
        DropChildren();
        Send(this, QAccessible::ObjectReorder);
        return;
    }
    if (!SeveralMonths()) {
        DropChildren();
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        // Qt also passes this event to modelChange(), which by then has only cells made since to
        // drop.
        QAccessible::updateAccessibility(&reset);
        return;
    }
    // The tables themselves stay, as each stands for a place and not for a certain month; the
    // reset reaches MonthTable::modelChange(), which drops the cells.
    for (int table = 0; table < FTableCount; ++table) {
        MonthTable* month = Month(table);
        Send(month, QAccessible::NameChanged);
        QAccessibleTableModelChangeEvent reset(month, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

QAccessible::State StripAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = FAccess->MultiSelectable();
    return state;
}

QString StripAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QString::fromStdString(FAccess->Name());
    return QAccessibleWidget::text(t);
}

int StripAccessible::childCount() const
{
    // One month of 30 days gives 32 children, three months give 5.
    return ArrowCount + (SeveralMonths() ? FAccess->TableCount() : FAccess->CellCount());
}

QAccessibleInterface* StripAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A child asked for again has to be the same interface, since listeners know it by its id.
    if (const auto found = FChildren.constFind(index); found != FChildren.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto& table = const_cast<StripAccessible&>(*this);
    QAccessibleInterface* made = nullptr;
    if (index < ArrowCount)
        made = new ArrowAccessible(table, index == 0 ? Arrow::Previous : Arrow::Next);
    else if (SeveralMonths())
        made = new MonthTable(table, index - ArrowCount);
    else
        made = new DayAccessible(table, index - ArrowCount);
    FChildren.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int StripAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = FChildren.constBegin(); it != FChildren.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

// With several months this finds the month's table; the day in it is found by the table's own
// childAt().
QAccessibleInterface* StripAccessible::childAt(int x, int y) const
{
    const int count = childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* candidate = child(i);
        if (candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* StripAccessible::focusChild() const
{
    if (!HasFocus())
        return nullptr;
    const int count = FAccess->CellCount();
    for (int i = 0; i < count; ++i)
        if (FAccess->Cell(i).focused)
            return Cell(i);
    return nullptr;
}

void* StripAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // A strip of several months is no table itself, in keeping with its role; its months answer as
    // tables instead.
    if (type == QAccessible::TableInterface && !SeveralMonths())
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* StripAccessible::cellAt(int row, int column) const
{
    const bool rowPerDay = FAccess->RowPerDay();
    const int index = rowPerDay ? row : column;
    // The index along the other direction has to be 0: with a row per day, row 4 and column 0 give
    // cell 4, while row 4 and column 1 give null.
    if ((rowPerDay ? column : row) != 0 || index < 0 || index >= FAccess->CellCount())
        return nullptr;
    return Cell(index);
}

int StripAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

QList<QAccessibleInterface*> StripAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    const int count = FAccess->CellCount();
    for (int i = 0; i < count; ++i)
        if (FAccess->Cell(i).selected)
            cells.append(Cell(i));
    return cells;
}

void StripAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset)
        DropChildren();
}

// The cells of the days no longer on show go (with several months, the months' tables and
// their cells); the arrows stay.
void StripAccessible::DropChildren()
{
    for (auto it = FChildren.begin(); it != FChildren.end();) {
        if (it.key() < ArrowCount) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        // erase() returns the next entry, so the loop steps on by itself only past the arrows.
        it = FChildren.erase(it);
    }
}

}  // namespace calstrip::access
