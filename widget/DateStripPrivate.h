// SPDX-License-Identifier: MIT
#pragma once
// The state behind DateStrip: the month on show and its bounds, the ranges, the marks and
// colours, and the drag under way. The public class forwards to it and emits the signals.

#include <QDate>
#include <QList>
#include <QMap>
#include <QTextCharFormat>
#include <array>
#include <optional>

#include "ArrowButtons.h"
#include "ModalBlockWatch.h"
#include "StripColors.h"
#include "StripGeometry.h"
#include "StripPicture.h"
#include "calstrip/model/StoredRanges.h"
#include <calstrip/DateStrip.h>

namespace calstrip {

class DateStripPrivate {
public:
    static DateStripPrivate* get(DateStrip* strip) { return strip->d.get(); }

    using enum ColorRole;

    explicit DateStripPrivate(DateStrip* owner);

    // The bounds of a new strip, as Qt's calendar widget has them.
    static QDate defaultMinimum() { return QDate(100, 1, 1); }
    static QDate defaultMaximum() { return QDate(9999, 12, 31); }
    // The widget's date domain: the days whose months it can show and its ranges can hold.
    static QDate earliest() { return QDate(1, 1, 1); }
    static QDate latest() { return QDate(9999, 12, 31); }

    QDate firstShown() const { return QDate(year, month, 1); }
    int daysShown() const { return firstShown().daysInMonth(); }
    QDate dayShown(int day) const { return QDate(year, month, day); }
    bool canShowPrevious() const;
    bool canShowNext() const;

    // Shows year/month, moved inside the bounds; emits currentPageChanged when it changes.
    void showPage(int newYear, int newMonth);
    // Shows the month months after the one on show (before it when negative), stopping at
    // the bounds; emits currentPageChanged when it changes.
    void stepMonths(long long months);
    // Sets both bounds (newMinimum <= newMaximum) and moves the month on show inside them,
    // then emits what changed: the bounds' signals, then currentPageChanged.
    void setBounds(QDate newMinimum, QDate newMaximum);
    // Takes ranges normalised and cut to the mode; emits selectionChanged when they change.
    void assignRanges(const QList<DateRange>& newRanges);
    // The same without the signal: true when the ranges changed.
    bool storeRanges(const QList<DateRange>& newRanges);
    // Adds range in MultipleRanges mode when adds is true, else makes it the only one.
    void commitRange(const DateRange& range, bool adds);
    // Adds a range as assignRanges(ranges + range) does, in a time that does not grow with
    // the ranges there are.
    void appendRange(const DateRange& range);
    // Both dates valid, the last not before the first, both inside the domain; none for a
    // range with an invalid date or wholly outside the domain.
    static std::optional<DateRange> normalised(const DateRange& range);
    void setColor(ColorRole role, const QColor& color);
    QColor color(ColorRole role) const;

    StripGeometry geometry() const;
    StripPicture picture() const;

    // The drag: started on a day, followed to the day under the pointer, committed by the
    // release, clipped to the bounds as they are then. endDrag drops it uncommitted.
    void startDrag(int day);
    void followDrag(QPoint point);
    void finishDrag(QPoint point, bool adds);
    void endDrag();

    // The keyboard (StripKeyboard.cpp): the focus day, kept inside the month on show and the
    // bounds, and the keys of the key table.
    QDate focusDate() const { return dayShown(clampedDay(focusDay)); }
    enum class KeyResult { Taken, NotTaken, Activates };
    // Activates: Return or Enter with no pending range, which names the focus day in
    // activated and leaves the key to the window (a dialog's default button).
    KeyResult keyPress(int key, Qt::KeyboardModifiers modifiers);
    // The focus on date, whose month is shown.
    void focusOn(QDate date);
    // Space, or Return with a range pending: that range, or the focus day when none is.
    void commitPendingRange(bool adds);
    // The pending range's days in the month on show.
    DayMask pendingKeyDays() const;
    // Adds date as a range of its own, or removes the ranges that hold it.
    void toggle(QDate date);

    DateStrip* q;
    QDate minimum = defaultMinimum();
    QDate maximum = defaultMaximum();
    int year = 0;
    int month = 0;
    QList<DateRange> ranges;
    StoredRanges painted;  // the ranges as the model's pairs, for their days in a month
    DateStrip::SelectionMode mode = DateStrip::MultipleRanges;
    QMap<QDate, QTextCharFormat> formats;
    std::array<QColor, ColorRoleCount> colors;  // an invalid colour is unset
    DateStrip::ColorScheme scheme = DateStrip::PaletteColors;
    std::optional<int> anchorDay;
    int dragDay = 0;
    ModalBlockWatch dragWindowWatch;  // the drag's window, whose blocking ends the drag
    int wheelAngle = 0;  // eighths of a degree not yet turned into a step
    int focusDay = 1;  // in the month on show, before clamping to it and the bounds
    std::optional<QDate> keyAnchor;  // where a Shift-extended range started
    ArrowButtons arrows;

private:
    // Shows the month of index (year * 12 + month - 1), held to the bounds, with no signal;
    // true when another month is on show.
    bool placePage(long long index);
    int clampedDay(int day) const;
    // The arrow's step, false at its bound.
    bool step(Arrow arrow);
};

}  // namespace calstrip
