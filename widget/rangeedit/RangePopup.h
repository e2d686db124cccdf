// SPDX-License-Identifier: MIT
#pragma once
// The popup of a range field: a strip in SingleRange mode and the list of presets beside
// it. It tells what the user chose and when it closed; the field decides what that means.

#include <QFrame>
#include <QList>
#include <QString>
#include <calstrip/DateRange.h>

class QListWidget;

namespace calstrip {

class DateStrip;

class RangePopup : public QFrame {
    Q_OBJECT

public:
    // A preset as the list shows it: its name, and what it gives today within the bounds
    // (an invalid range shows the preset disabled).
    struct Row {
        QString name;
        DateRange range;
    };

    explicit RangePopup(QWidget* field);

    DateStrip* strip() const { return m_strip; }
    QListWidget* presetList() const { return m_presets; }

    // Lists rows, the one whose range is range selected; selects range on the strip, shows
    // its first month (today's when it is invalid) and puts the focus day there.
    void prepare(const QList<Row>& rows, const DateRange& range);
    // Shows the popup below field, or above it where its screen has no room below, and
    // gives the strip the focus.
    void openAt(QWidget* field);

Q_SIGNALS:
    void rangeChosen(const calstrip::DateRange& range);
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void takeStripSelection();
    void choosePreset(int row);

    DateStrip* m_strip;
    QListWidget* m_presets;
    QList<Row> m_rows;
    bool m_preparing = false;
};

}  // namespace calstrip
