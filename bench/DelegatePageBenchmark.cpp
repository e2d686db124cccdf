// SPDX-License-Identifier: MIT
// Many strips in one view: a table of 10,000 rows shown through DateStripDelegate on July
// 1996, one column 800 pixels wide and 30 rows high, each row with ranges of its own (two to
// four, seeded, some across the month's ends) and the bounds inside the month. Each step
// scrolls the table a page on and repaints what it shows, 30 rows none of which was on show
// before; at the end it starts again from the top.
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <calstrip/DateStripDelegate.h>
#include <random>

#include "MeasuredWidgets.h"

namespace {

constexpr int Rows = 10000;
constexpr int PageRows = 30;
constexpr int Width = 800;

QList<calstrip::DateRange> SeededRanges(std::mt19937& random)
{
    std::uniform_int_distribution<int> count(2, 4);
    std::uniform_int_distribution<int> start(-3, 30);
    std::uniform_int_distribution<int> length(0, 6);
    QList<calstrip::DateRange> ranges;
    for (int range = count(random); range > 0; --range) {
        const QDate first = ShownMonth.addDays(start(random));
        ranges.append({first, first.addDays(length(random))});
    }
    return ranges;
}

void DateStripDelegatePagePaint(benchmark::State& state)
{
    QStandardItemModel model(Rows, 1);
    std::mt19937 random(1996);
    for (int row = 0; row < Rows; ++row)
        model.setData(model.index(row, 0), QVariant::fromValue(SeededRanges(random)), Qt::EditRole);
    calstrip::DateStripDelegate delegate;
    delegate.setCurrentPage(ShownMonth.year(), ShownMonth.month());
    BoundInsideMonth(delegate, ShownMonth);

    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.setShowGrid(false);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowHeight = calstrip::DateStrip().sizeHint().height();
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(rowHeight);
    view.setColumnWidth(0, Width);
    view.resize(Width, PageRows * rowHeight);
    view.show();
    QApplication::processEvents();
    view.viewport()->repaint();

    PaintCount paints(*view.viewport());
    QScrollBar& scroll = *view.verticalScrollBar();
    for (auto _ : state) {
        const int next = scroll.value() + PageRows;
        scroll.setValue(next > scroll.maximum() ? 0 : next);
        view.viewport()->repaint();
        PaintUpdates(view);
    }
    paints.Check(state);
    state.SetLabel(std::to_string(view.viewport()->width()) + "x" + std::to_string(view.viewport()->height()) + ", "
                   + std::to_string(PageRows) + " rows at ratio " + std::to_string(view.devicePixelRatioF()));
}

}  // namespace

void RegisterDelegateBenchmark(const std::string& suffix)
{
    Register("DateStripDelegatePagePaint", DateStripDelegatePagePaint, suffix);
}
