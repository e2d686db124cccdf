// SPDX-License-Identifier: MIT
#pragma once
// A main window with a date strip, the list of its selected ranges, two date edits for
// the bounds of the months it may show and a report period whose first month it shows.

#include <QMainWindow>

class QDateEdit;
class QListWidget;
namespace calstrip {
class DateRangeEdit;
class DateStrip;
}  // namespace calstrip

class RangesWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit RangesWindow(QWidget* parent = nullptr);

    calstrip::DateStrip& strip() { return *m_strip; }
    // The lines of the list of ranges, as shown.
    QStringList rangeLines() const;

protected:
    // Names the day under the pointer in a tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRanges();

    calstrip::DateStrip* m_strip;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QListWidget* m_ranges;
    calstrip::DateRangeEdit* m_period;
};
