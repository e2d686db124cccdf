// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include <calstrip/DateRange.h>
#include <calstrip/Export.h>

namespace calstrip {

class DateStrip;
class DateRangeEditPrivate;

/// A form field for a range of days: it shows "7/10/26 – 7/14/26" (one day as its date
/// alone), takes typing, and opens a popup with a DateStrip and a list of presets
/// ("Last 7 days", "This month") with Alt+Down, F4 or its button.
///
/// A typed text is read in the display format, two dates joined by an en dash, by a hyphen
/// with blanks around it or by the word "to" (or its translation), or in the ISO 8601
/// interval form "2026-07-10/2026-07-14"; a single date is a one-day range, and a last date
/// before the first is turned round. A date in the display format reads as
/// QLocale::toDate() reads it with that format, strictly: a text with anything more or less
/// is refused, never fixed up. A two-digit year ("yy") falls in the century of the range's
/// first day, or of today's when the field is empty, as QDateEdit puts one in the century
/// of the date it shows ("10.07.99" is 2099-07-10 beside a range in 2026); the same text
/// with the year in four digits reads too.
///
/// Return, or the focus leaving the field, takes a text that reads, clipped to the bounds,
/// and emits rangeChanged() when the range changed and then editingFinished(); Return goes
/// on to the window, so that a dialog's default button takes it. A text that does not read
/// (empty where a range was, a side missing, not a date, outside the bounds, or more than
/// 256 characters) keeps
/// the range, marks the field with the style's warning icon, says why in the field's
/// accessible description and tool tip, and emits nothing. Escape puts the range's text back.
///
/// The popup shows the range selected on the strip (in SingleRange mode) from its first
/// month, and the presets beside it; a preset wholly outside the bounds is disabled, and
/// the one whose range is the field's is selected. A drag, a click or a keyboard selection
/// on the strip, or a preset chosen, sets the range, closes the popup and emits
/// editingFinished(); Escape or a click outside closes it and keeps the range.
class CALSTRIP_EXPORT DateRangeEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(calstrip::DateRange range READ range WRITE setRange NOTIFY rangeChanged USER true)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat RESET resetDisplayFormat)
    Q_PROPERTY(int monthsShown READ monthsShown WRITE setMonthsShown NOTIFY monthsShownChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    explicit DateRangeEdit(QWidget* parent = nullptr);
    ~DateRangeEdit() override;

    /// The range, invalid when the field is empty (as it is on a new field).
    DateRange range() const;
    /// Sets the range: a last day before the first is turned round, the range is clipped to
    /// the bounds, and one wholly outside them or with an invalid date empties the field.
    void setRange(const DateRange& range);

    /// The bounds, the popup strip's (0100-01-01 and 9999-12-31 unless set); setting one
    /// moves the other as DateStrip does, and clips the range to them.
    QDate minimumDate() const;
    void setMinimumDate(QDate date);
    QDate maximumDate() const;
    void setMaximumDate(QDate date);
    /// Sets both bounds; when max is before min the two are swapped.
    void setDateRange(QDate min, QDate max);

    /// The format of each date shown and read, as QLocale::toString() takes it; the
    /// locale's short date format unless set.
    QString displayFormat() const;
    /// Sets the format; an empty one follows the locale again.
    void setDisplayFormat(const QString& format);
    void resetDisplayFormat();

    /// The months the popup's strip shows side by side, 1 to 12; 2 unless set.
    int monthsShown() const;
    /// Sets the months shown; a number outside 1..12 is taken as the nearer end.
    void setMonthsShown(int months);

    /// A read-only field shows its range and can be copied from, but takes no typing and
    /// opens no popup.
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    /// Adds a preset at the end of the list: range answers the range for the given day
    /// (today when the popup opens); one that throws or answers an invalid range is disabled.
    void addPreset(const QString& name, std::function<DateRange(QDate today)> range);
    /// Empties the list of presets (the popup then shows the strip alone).
    void clearPresets();
    /// The names of the presets, in the order of the list: Today, Yesterday, This week,
    /// Last week, Last 7 days, This month, Last month, Last 30 days and This year unless
    /// changed (in the widget's language when a translation is loaded; the weeks begin on
    /// the locale's first day of the week).
    QStringList presetNames() const;

    bool isPopupVisible() const;
    /// The strip of the popup, for its look and its rules (colours, selectable days).
    DateStrip* strip() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Opens the popup below the field (above it where the screen has no room below); a
    /// hidden, read-only or disabled field opens none. A typed text is taken first, as at
    /// Return; one that does not read is marked, and the popup shows the range kept.
    void showPopup();
    void hidePopup();

Q_SIGNALS:
    /// The range changed, by typing, by the popup or by code.
    void rangeChanged(const calstrip::DateRange& range);
    /// A text was taken (Return, the focus leaving the field) or a range was chosen in the
    /// popup.
    void editingFinished();
    void monthsShownChanged(int months);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class DateRangeEditPrivate;
    std::unique_ptr<DateRangeEditPrivate> d;
};

}  // namespace calstrip
