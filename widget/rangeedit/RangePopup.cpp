// SPDX-License-Identifier: MIT
#include "RangePopup.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <calstrip/DateRangeEdit.h>
#include <calstrip/DateStrip.h>

namespace calstrip {

// Lets the user pick a range on a strip or from a list of presets and reports it through
// rangeChosen. prepare() loads both, then openAt() places and shows the popup. m_rows holds the
// ranges in the order of the list's items, so a row number from the list finds its range. Every
// way of choosing is ignored while the popup is hidden. A choice does not hide the popup here;
// hiding it, for whatever reason, emits closed().
RangePopup::RangePopup(QWidget* field)
    : QFrame(field, Qt::Popup)
    , m_strip(new DateStrip)
    , m_presets(new QListWidget)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_strip, 1, Qt::AlignTop);
    layout->addWidget(m_presets);
    m_strip->setSelectionMode(DateStrip::SingleRange);
    m_presets->setAccessibleName(DateRangeEdit::tr("Presets"));
    m_presets->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_presets->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_presets->setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusProxy(m_strip);

    connect(m_strip, &DateStrip::selectionChanged, this, &RangePopup::takeStripSelection);
    connect(m_strip, &DateStrip::clicked, this, [this](QDate day) {
        // A click on the range already selected changes no selection but still chooses it.
        if (m_strip->isSelected(day))
            takeStripSelection();
    });
    // Activating a day chooses that day alone, whatever the strip has selected.
    connect(m_strip, &DateStrip::activated, this, [this](QDate day) {
        if (isVisible() && m_strip->isDateSelectable(day))
            Q_EMIT rangeChosen({day, day});
    });
    // One click can bring both signals where the style activates items on a single click. If the
    // first choice hides the popup, choosePreset() drops the second.
    connect(m_presets, &QListWidget::clicked, this, [this](const QModelIndex& index) { choosePreset(index.row()); });
    connect(m_presets, &QListWidget::activated, this, [this](const QModelIndex& index) { choosePreset(index.row()); });
}

void RangePopup::prepare(const QList<Row>& rows, const DateRange& range)
{
    // Selecting the range on the strip below can emit selectionChanged; the flag keeps
    // takeStripSelection() from passing that on as the user's choice.
    m_preparing = true;
    m_rows = rows;
    m_presets->clear();
    for (const Row& row : rows) {
        auto* item = new QListWidgetItem(row.name, m_presets);
        // A preset without days keeps its place as a disabled item, so row numbers still match
        // m_rows.
        if (!row.range.isValid())
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        // When several presets give the same range, the last one ends up selected: on 30 June,
        // "Last 30 days" wins over "This month".
        if (row.range.isValid() && row.range == range)
            m_presets->setCurrentItem(item);
    }
    m_presets->setVisible(!rows.isEmpty());
    // As wide as the longest name and as high as all rows: every preset shows, with no
    // scroll bar.
    int rowsHeight = 0;
    for (int row = 0; row < m_presets->count(); ++row)
        rowsHeight += m_presets->sizeHintForRow(row);
    const int frame = 2 * m_presets->frameWidth();
    m_presets->setFixedSize(m_presets->sizeHintForColumn(0) + frame
                                + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_presets),
                            rowsHeight + frame);
    m_strip->setSelectedRanges(range.isValid() ? QList<DateRange>{range} : QList<DateRange>{});
    const QDate shown = range.isValid() ? range.first : QDate::currentDate();
    m_strip->setFocusDate(shown);
    m_strip->setCurrentPage(shown.year(), shown.month());
    m_preparing = false;
}

void RangePopup::openAt(QWidget* field)
{
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QRect screen = field->screen()->availableGeometry();
    // Its whole size where the screen has room (adjustSize() would hold it to two thirds of
    // the screen).
    resize(sizeHint().boundedTo(screen.size()));
    // QRect::right() is left + width - 1, hence the + 1. A field at x 100 and 200 wide has right()
    // 299; right to left, a popup 260 wide starts at 40.
    QPoint at(field->isRightToLeft() ? fieldRect.right() + 1 - width() : fieldRect.left(), fieldRect.bottom() + 1);
    // It moves above only if it fits there whole; otherwise it stays below.
    if (at.y() + height() > screen.bottom() + 1 && fieldRect.top() - height() >= screen.top())
        at.setY(fieldRect.top() - height());
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - width())));
    move(at);
    show();
    m_strip->setFocus(Qt::PopupFocusReason);
}

void RangePopup::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    Q_EMIT closed();
}

void RangePopup::takeStripSelection()
{
    if (m_preparing || !isVisible())
        return;
    const QList<DateRange> ranges = m_strip->selectedRanges();
    if (!ranges.isEmpty())
        Q_EMIT rangeChosen(ranges.first());
}

void RangePopup::choosePreset(int row)
{
    // The list also answers -1 for an invalid index, so both ends are checked.
    if (isVisible() && row >= 0 && row < m_rows.size() && m_rows[row].range.isValid())
        Q_EMIT rangeChosen(m_rows[row].range);
}

}  // namespace calstrip
