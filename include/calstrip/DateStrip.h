// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>
#include <functional>
#include <memory>

#include <calstrip/DateRange.h>
#include <calstrip/Export.h>

namespace calstrip {

class DateStripPrivate;

/// A date strip: one month as a row of day slots (the day number over a two-letter
/// weekday) under a caption with the month and two arrows, and a band below that shows the
/// selected days; or several months side by side, each with its caption (setMonthsShown()).
///
/// The selection is one set of days within the bounds, of days that can be selected (see
/// setDateSelectable()): ranges that overlap or touch become one, and selectedRanges()
/// reports the set as its runs of consecutive days, sorted.
///
/// Dragging with the left button selects whole days, replacing the selection. Whether a drag
/// adds or removes is decided at the press (in MultipleRanges mode): with Ctrl held on a
/// selected day it removes the days it covers (a click removes that day), with Ctrl held on
/// another day it adds them; Ctrl that comes only at the release adds, and never removes. A
/// drag may start on a day outside the bounds, and takes the days within them; across days
/// that cannot be selected it takes the runs on either side. A drag held while the month
/// changes (the wheel, a key) goes on in the new month. A drag held past the first or the
/// last day, or over an arrow, steps the month that way after half a second and then every
/// half second, within the bounds, and the range grows with it. Escape or a right-button
/// press during a drag drops it. A click with Shift (and a drag that starts with it) makes
/// the range from the anchor, the first day of the last range made or of the range pending,
/// to its day in any month, replacing the selection; with Ctrl it adds. The arrows and the
/// wheel step the month within [minimumDate, maximumDate]; an arrow at a bound is drawn
/// disabled. The slots always show the whole month and fill the width the widget is given.
///
/// The day under the pointer is lit as the style lights a hovered item while nothing is
/// pending; with Shift held the range a Shift click there would make is shown as pending.
///
/// From the keyboard the strip is one tab stop with a focus day: Left/Right a day,
/// Home/End the month's ends, PageUp/PageDown a month (with Shift a year); Shift extends a
/// pending range, Space, Return or Enter selects it (Ctrl adds it), Escape drops it, Delete
/// removes the run of selected days that holds the focus day. With no range pending, Space
/// selects the focus day (Ctrl+Space toggles it: removes it when selected, else adds it),
/// and Return or Enter emits activated() for it and leaves the key
/// to the window, so that a dialog's default button takes it; Escape, too, is left to the
/// window then. A mouse drag leaves nothing pending. Screen readers hear a table named by
/// the month, its two arrow buttons and a cell per day named by its full date.
///
/// A drag whose release never comes ends without a selection when the strip loses the
/// focus or is hidden, when a modal window blocks its window, and at the next left press.
/// A range is clipped to the bounds as they are when it is committed.
///
/// minimumRangeLength and maximumRangeLength hold each gesture's range (a drag, a Shift
/// extension, Space): a drag or an extension stops at the maximum, and the band shows where;
/// a gesture shorter than the minimum selects nothing and leaves the selection as it was.
/// Both count the days from the range's first to its last within the bounds, those that
/// cannot be selected among them. The days a gesture adds merge with the runs they touch,
/// which may make a run longer than the maximum; a removing drag, ranges set by code and the
/// selection already made are not held to them.
///
/// Each signal comes once the whole change is done: inside it the getters show the new
/// state. A slot may delete the strip; what was still to be emitted is then dropped.
///
/// The widget parses no date text (DateRange::fromString reads one fixed ISO 8601 form)
/// and reads no regional setting: dates are QDate values, and
/// the month and weekday names come from the widget's locale(). It throws no exception and
/// opens no dialog; input it cannot take is normalised or ignored as each setter says, and
/// the getter shows the result.
///
/// A holiday marked in red on a pale ground, with a tool tip of its own:
/// \code
/// QTextCharFormat holiday;
/// holiday.setForeground(Qt::red);
/// holiday.setBackground(QColor(0xff, 0xee, 0xee));
/// holiday.setToolTip(QObject::tr("Assumption Day"));
/// strip->setDateTextFormat(QDate(2026, 8, 15), holiday);
/// \endcode
class CALSTRIP_EXPORT DateStrip : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int yearShown READ yearShown NOTIFY currentPageChanged STORED false)
    Q_PROPERTY(int monthShown READ monthShown NOTIFY currentPageChanged STORED false)
    Q_PROPERTY(int monthsShown READ monthsShown WRITE setMonthsShown NOTIFY monthsShownChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET clearMinimumDate NOTIFY minimumDateChanged)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET clearMaximumDate NOTIFY maximumDateChanged)
    Q_PROPERTY(QList<calstrip::DateRange> selectedRanges READ selectedRanges WRITE setSelectedRanges NOTIFY
                   selectionChanged DESIGNABLE false)
    Q_PROPERTY(int selectedDayCount READ selectedDayCount NOTIFY selectionChanged STORED false)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode NOTIFY selectionModeChanged)
    Q_PROPERTY(
        int minimumRangeLength READ minimumRangeLength WRITE setMinimumRangeLength NOTIFY minimumRangeLengthChanged)
    Q_PROPERTY(
        int maximumRangeLength READ maximumRangeLength WRITE setMaximumRangeLength NOTIFY maximumRangeLengthChanged)
    Q_PROPERTY(SelectionUnit selectionUnit READ selectionUnit WRITE setSelectionUnit NOTIFY selectionUnitChanged)
    Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek RESET resetFirstDayOfWeek NOTIFY
                   firstDayOfWeekChanged)
    Q_PROPERTY(QDate focusDate READ focusDate WRITE setFocusDate NOTIFY focusDateChanged STORED false DESIGNABLE false)
    Q_PROPERTY(ColorScheme colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorsChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor RESET resetBackgroundColor NOTIFY
                   colorsChanged)
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor RESET resetCaptionColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor captionTextColor READ captionTextColor WRITE setCaptionTextColor RESET resetCaptionTextColor
                   NOTIFY colorsChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor RESET resetLineColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor dayColor READ dayColor WRITE setDayColor RESET resetDayColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor weekdayColor READ weekdayColor WRITE setWeekdayColor RESET resetWeekdayColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor weekendColor READ weekendColor WRITE setWeekendColor RESET resetWeekendColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor RESET resetSelectionColor NOTIFY
                   colorsChanged)

public:
    /// What the user can select with the mouse; ranges set from code follow the same rule.
    enum SelectionMode {
        NoSelection,  ///< no ranges: the selection stays empty; a click still names its day
        SingleRange,  ///< at most one range: every gesture replaces it, Ctrl has no effect
        MultipleRanges  ///< any number of ranges: Ctrl adds or removes days (the default)
    };
    Q_ENUM(SelectionMode)

    /// What a click, a drag, a Shift extension or Space selects.
    enum SelectionUnit {
        Days,  ///< the days it covers (the default)
        Weeks  ///< the whole weeks that hold them, from firstDayOfWeek
    };
    Q_ENUM(SelectionUnit)

    /// Where the colours that are not set come from.
    enum ColorScheme {
        PaletteColors,  ///< the widget's palette, so that light and dark themes apply (the default)
        ClassicColors  ///< the classic strip's colours: grey face, navy caption, blue weekends
    };
    Q_ENUM(ColorScheme)

    explicit DateStrip(QWidget* parent = nullptr);
    ~DateStrip() override;

    /// The year of the month on show.
    int yearShown() const;
    /// The month on show, 1 to 12: with several months shown, the first of them.
    int monthShown() const;

    /// How many months the strip shows side by side, 1 to 12; 1 unless set.
    int monthsShown() const;
    /// Shows count months side by side, each with its caption, from the month on show (at
    /// the left, or the right in a right-to-left layout): the previous arrow in the first
    /// month's caption, the next one in the last's, each stepping one month. A count below 1
    /// is taken as 1 and one above 12 as 12. Where the last month would pass maximumDate's
    /// month, the month on show moves back (with currentPageChanged); where the bounds hold
    /// fewer months than are shown, the months after maximumDate's are shown too, their
    /// days unavailable. Drags and keys go across the months shown; a key steps the months
    /// only when the focus day leaves them. sizeHint() grows with the months.
    void setMonthsShown(int count);

    /// The earliest day whose month may be shown; 0100-01-01 unless set.
    QDate minimumDate() const;
    /// Sets the earliest bound. An invalid date is ignored, one outside 0001-01-01 ..
    /// 9999-12-31 is taken as the nearer end; a date after maximumDate moves maximumDate to
    /// it. The month on show moves inside the bounds, and the selection loses the days
    /// before the new bound, with one selectionChanged().
    void setMinimumDate(QDate date);
    void clearMinimumDate();
    /// The latest day whose month may be shown; 9999-12-31 unless set.
    QDate maximumDate() const;
    /// Sets the latest bound. An invalid date is ignored, one outside 0001-01-01 ..
    /// 9999-12-31 is taken as the nearer end; a date before minimumDate moves minimumDate to
    /// it. The month on show moves inside the bounds, and the selection loses the days
    /// after the new bound, with one selectionChanged().
    void setMaximumDate(QDate date);
    void clearMaximumDate();
    /// Sets both bounds; when max is before min the two are swapped. Invalid dates are ignored.
    /// The selection loses the days outside them, with one selectionChanged().
    void setDateRange(QDate min, QDate max);

    /// The selected days as their runs of consecutive days: sorted, each with first <= last,
    /// none overlapping or touching another.
    QList<DateRange> selectedRanges() const;
    /// Replaces the selection with the days of ranges. A range with an invalid date is
    /// dropped, one whose last day is before its first is turned round; a range is clipped
    /// to the bounds, and one wholly outside them is dropped; days that cannot be selected
    /// are left out. Ranges that overlap or touch merge. SingleRange keeps the latest run of
    /// the last range that keeps a day, NoSelection none. The range lengths do not apply.
    void setSelectedRanges(const QList<DateRange>& ranges);
    /// True when date lies in a selected range.
    bool isSelected(QDate date) const;
    /// The number of selected days.
    int selectedDayCount() const;

    /// Sets whether the user or code may select date; an invalid date is ignored. A day that
    /// cannot be selected is drawn as disabled, is heard as unavailable, and leaves the
    /// selection when it is in it (with one selectionChanged()). The keyboard focus can
    /// rest on it, but Space does not select it. Every day is selectable unless set.
    void setDateSelectable(QDate date, bool selectable);
    /// Days for which predicate answers false cannot be selected, as with
    /// setDateSelectable(date, false); an empty function clears it. When it is set, the
    /// selected days are asked again and those it rejects leave the selection (with one
    /// selectionChanged()); the days of the month on show are asked once until it is set
    /// again, so set it again when its answers change. A predicate that throws takes the
    /// day it was asked about as selectable.
    void setSelectablePredicate(std::function<bool(QDate)> predicate);
    /// True when date can be selected now: valid, within the bounds, not set unselectable
    /// and not rejected by the predicate.
    bool isDateSelectable(QDate date) const;

    /// The fewest days a gesture's range may have, 0 for no limit (the default).
    int minimumRangeLength() const;
    /// Sets the fewest days; a negative number is taken as 0. A minimum above
    /// maximumRangeLength moves the maximum to it.
    void setMinimumRangeLength(int days);
    /// The most days a gesture's range may have, 0 for no limit (the default).
    int maximumRangeLength() const;
    /// Sets the most days; a negative number is taken as 0. A maximum below
    /// minimumRangeLength moves the minimum to it.
    void setMaximumRangeLength(int days);

    SelectionMode selectionMode() const;
    /// Sets the mode; the selection is cut to what the mode allows (SingleRange keeps the
    /// latest run, NoSelection none) and a pending range is dropped.
    void setSelectionMode(SelectionMode mode);

    SelectionUnit selectionUnit() const;
    /// Sets the unit. In Weeks the range lengths count the weeks' days: a drag stops at the
    /// most whole weeks maximumRangeLength holds (under 7 days, no gesture selects a week).
    /// Weeks are clipped to the bounds; ranges set by code and an accessible cell's toggle
    /// stay days. A value that is no unit is ignored.
    void setSelectionUnit(SelectionUnit unit);
    /// The day weeks begin on in Weeks; the locale's (locale().firstDayOfWeek()) unless set.
    Qt::DayOfWeek firstDayOfWeek() const;
    /// Sets the first day of the week; a value that is no weekday is ignored.
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    /// Follows the locale's first day of the week again.
    void resetFirstDayOfWeek();

    /// The day under point (widget coordinates), or an invalid QDate where there is none.
    QDate dateAt(QPoint point) const;

    /// The day the keyboard works on (and the screen reader names): today, within the
    /// bounds, on a new strip. It always lies in the months shown.
    QDate focusDate() const;
    /// Moves the focus day to date, held to the bounds, and shows its month (the months
    /// shown move as little as they must); an invalid date is ignored.
    void setFocusDate(QDate date);

    /// The format of the day numbers of each date that has one.
    QMap<QDate, QTextCharFormat> dateTextFormat() const;
    /// The format of date's number; an empty format when it has none.
    QTextCharFormat dateTextFormat(QDate date) const;
    /// Marks date's number with format: its foreground colour, its background (behind the
    /// number), the font properties it sets (the strip's font gives the others) and its tool
    /// tip, shown while the pointer rests on the day, are used. An empty format removes the
    /// mark; an invalid date removes every mark.
    void setDateTextFormat(QDate date, const QTextCharFormat& format);

    ColorScheme colorScheme() const;
    /// Selects the scheme of the unset colours; colours set explicitly win over either.
    void setColorScheme(ColorScheme scheme);

    /// The colours, each unset by default: an unset colour follows the palette (or the
    /// classic scheme, as colorScheme says).
    QColor backgroundColor() const;  ///< the strip's ground (QPalette::Button)
    void setBackgroundColor(const QColor& color);
    void resetBackgroundColor();
    QColor captionColor() const;  ///< the caption band (QPalette::Highlight)
    void setCaptionColor(const QColor& color);
    void resetCaptionColor();
    QColor captionTextColor() const;  ///< the month caption (QPalette::HighlightedText)
    void setCaptionTextColor(const QColor& color);
    void resetCaptionTextColor();
    QColor lineColor() const;  ///< slot separators and band lines (QPalette::Dark)
    void setLineColor(const QColor& color);
    void resetLineColor();
    QColor dayColor() const;  ///< day numbers (QPalette::Text)
    void setDayColor(const QColor& color);
    void resetDayColor();
    QColor weekdayColor() const;  ///< weekday names Monday to Friday (QPalette::Text)
    void setWeekdayColor(const QColor& color);
    void resetWeekdayColor();
    QColor weekendColor() const;  ///< weekday names of Saturday and Sunday (QPalette::Link)
    void setWeekendColor(const QColor& color);
    void resetWeekendColor();
    QColor selectionColor() const;  ///< the selected ranges (QPalette::Highlight)
    void setSelectionColor(const QColor& color);
    void resetSelectionColor();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Shows the month after the one on show, unless that lies after maximumDate.
    void showNextMonth();
    /// Shows the month before the one on show, unless that lies before minimumDate.
    void showPreviousMonth();
    /// Shows today's month, kept inside the bounds.
    void showToday();
    /// Shows month (1 to 12) of year, kept inside the bounds; an invalid month is ignored.
    void setCurrentPage(int year, int month);
    /// Removes every range.
    void clearSelection();
    /// Adds the days of range (normalised and held to the bounds as in setSelectedRanges),
    /// merging with the runs it overlaps or touches; in SingleRange mode its latest run
    /// replaces the selection, in NoSelection mode it is ignored.
    void addRange(const calstrip::DateRange& range);
    /// Takes the days of range out of the selection, whichever runs hold them: from the
    /// middle of a run it leaves two. A range whose last day is before its first is turned
    /// round; one with an invalid date is ignored.
    void removeRange(const calstrip::DateRange& range);

Q_SIGNALS:
    /// The selected days changed, by the user or by code; once per change, and not when the
    /// days stayed the same.
    void selectionChanged();
    /// Another month is on show.
    void currentPageChanged(int year, int month);
    /// Another number of months is shown side by side; after currentPageChanged.
    void monthsShownChanged(int count);
    /// The left button was pressed and released on date; after selectionChanged.
    void clicked(QDate date);
    /// date was double-clicked, or Return or Enter was pressed on the focus day with no
    /// range pending.
    void activated(QDate date);
    void minimumDateChanged(QDate date);
    void maximumDateChanged(QDate date);
    void selectionModeChanged(calstrip::DateStrip::SelectionMode mode);
    void minimumRangeLengthChanged(int days);
    void maximumRangeLengthChanged(int days);
    void selectionUnitChanged(calstrip::DateStrip::SelectionUnit unit);
    void firstDayOfWeekChanged(Qt::DayOfWeek day);
    /// The focus day moved: by a key, a press, a month step or code; after
    /// currentPageChanged.
    void focusDateChanged(QDate date);
    /// A colour was set or reset, or the scheme changed.
    void colorsChanged();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class DateStripPrivate;
    std::unique_ptr<DateStripPrivate> d;
};

}  // namespace calstrip
