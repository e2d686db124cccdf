// SPDX-License-Identifier: MIT
#include "RangesWindow.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <calstrip/DateRangeEdit.h>
#include <calstrip/DateStrip.h>

// Shows the strip's selected ranges as text and keeps the strip's month bounds in step with two
// date edits. The constructor sets the starting dates first and connects signals afterwards, so
// the initial values do not run through the handlers. From then on each selection change rebuilds
// the list through showRanges, and rangeLines reads that list back. The child widgets start
// without a parent; the layouts hand them to the central widget, which the window owns.
RangesWindow::RangesWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_strip(new calstrip::DateStrip)
    , m_from(new QDateEdit)
    , m_to(new QDateEdit)
    , m_ranges(new QListWidget)
    , m_period(new calstrip::DateRangeEdit)
{
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_strip);
    auto* bounds = new QFormLayout;
    bounds->addRow(tr("Months from"), m_from);
    bounds->addRow(tr("Months to"), m_to);
    bounds->addRow(tr("Report period"), m_period);
    layout->addLayout(bounds);
    layout->addWidget(m_ranges);
    setCentralWidget(central);
    setWindowTitle(tr("Date strip"));

    const QDate today = QDate::currentDate();
    m_strip->setDateRange(today.addYears(-1), today.addYears(1));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    m_strip->setDateTextFormat(today, bold);
    for (QDateEdit* edit : {m_from, m_to})
        edit->setCalendarPopup(true);
    m_from->setDate(m_strip->minimumDate());
    m_to->setDate(m_strip->maximumDate());
    m_period->setDateRange(m_strip->minimumDate(), m_strip->maximumDate());
    // The period starts as the month to date: on 14 March it runs from 1 to 14 March, and on the
    // first of a month it is a single day.
    m_period->setRange({QDate(today.year(), today.month(), 1), today});

    // Edit and strip update each other, but this does not loop: QDateEdit emits dateChanged only
    // when its date really changes.
    connect(m_from, &QDateEdit::dateChanged, m_strip, &calstrip::DateStrip::setMinimumDate);
    connect(m_to, &QDateEdit::dateChanged, m_strip, &calstrip::DateStrip::setMaximumDate);
    // The strip keeps its bounds in order; the edits show what it kept.
    connect(m_strip, &calstrip::DateStrip::minimumDateChanged, m_from, &QDateEdit::setDate);
    connect(m_strip, &calstrip::DateStrip::maximumDateChanged, m_to, &QDateEdit::setDate);
    connect(m_strip, &calstrip::DateStrip::selectionChanged, this, &RangesWindow::showRanges);
    // The strip shows the month a report period begins in.
    connect(m_period, &calstrip::DateRangeEdit::rangeChanged, m_strip, [this](const calstrip::DateRange& period) {
        // An invalid QDate has year and month 0, which is no page to show.
        if (period.isValid())
            m_strip->setCurrentPage(period.first.year(), period.first.month());
    });
    m_strip->installEventFilter(this);
}

bool RangesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_strip || event->type() != QEvent::ToolTip)
        return QMainWindow::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // The event was sent to the strip, so its position is already in the strip's coordinates.
    const QDate day = m_strip->dateAt(help->pos());
    if (day.isValid())
        QToolTip::showText(help->globalPos(), m_strip->locale().toString(day, QLocale::LongFormat), m_strip);
    else
        QToolTip::hideText();
    // Returning true ends the event here, even between days, so the strip's own tooltip handling
    // does not run.
    return true;
}

// The self-test reads these lines before any event loop runs, so it relies on selectionChanged
// reaching showRanges by direct call.
QStringList RangesWindow::rangeLines() const
{
    QStringList lines;
    for (int row = 0; row < m_ranges->count(); ++row)
        lines << m_ranges->item(row)->text();
    return lines;
}

void RangesWindow::showRanges()
{
    m_ranges->clear();
    for (const calstrip::DateRange& range : m_strip->selectedRanges()) {
        const QString first = range.first.toString(Qt::ISODate);
        // 10 to 12 July 2026 gives "2026-07-10 to 2026-07-12"; a range of one day gives just
        // "2026-07-31".
        m_ranges->addItem(range.first == range.last ? first : first + " to " + range.last.toString(Qt::ISODate));
    }
}
