// SPDX-License-Identifier: MIT
#pragma once
// What stands behind DateStrip: the strip's state (calstrip/model/StripState: the month on
// show, the bounds, the selection, the pending range, the focus and the mode, with every
// rule of changing them), the marks and colours, and what the look keeps between paints.
// The public class translates its calls and events into the state's operations; apply()
// repaints and emits the signals of what an operation changed.

#include <QDate>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QTextCharFormat>
#include <array>
#include <chrono>
#include <optional>

#include "DateConversion.h"
#include "ModalBlockWatch.h"
#include "StripGeometry.h"
#include "StripPainter.h"
#include "calstrip/model/StripLayout.h"
#include "calstrip/model/StripState.h"
#include <calstrip/DateStrip.h>

namespace calstrip {

class DateStripPrivate {
public:
    static DateStripPrivate* get(DateStrip* strip) { return strip->d.get(); }

    enum ColorRole { Background, Caption, CaptionText, Line, Day, Weekday, Weekend, Selection, ColorRoleCount };

    explicit DateStripPrivate(DateStrip* owner);

    int daysShown() const;
    // Day (1 to daysShown()) of the month on show.
    std::chrono::sys_days dayShown(int day) const;
    QDate focusDate() const { return toQDate(state.Focus()); }

    // Repaints for what an operation on the state changed and emits its signals, each once
    // the whole change is done: the bounds', currentPageChanged, selectionModeChanged, then
    // selectionChanged. A slot may delete the strip: false then, and nothing more is sent.
    bool apply(const StateChanges& changes);

    void setColor(ColorRole role, const QColor& color);
    QColor color(ColorRole role) const;

    // The strip laid out at its size, as the model has it and in Qt's types.
    StripLayout layout() const;
    StripGeometry geometry() const;
    StripPicture picture() const;
    // The month and year on show in the widget's locale.
    const QString& caption() const;

    // The mouse: a left press on a day within the bounds moves the focus there and starts a
    // drag where the mode allows one; the drag follows the pointer, and the release commits
    // it (Ctrl at the release adds) and emits clicked when it came on the pressed day.
    // endDrag drops a drag uncommitted.
    void press(QPoint point);
    void follow(QPoint point);
    void release(QPoint point, bool adds);
    void endDrag();

    // The keyboard (StripKeyboard.cpp): the keys of the key table.
    enum class KeyResult { Taken, NotTaken, Activates };
    // Activates: Return or Enter with no pending range, which names the focus day in
    // activated and leaves the key to the window (a dialog's default button).
    KeyResult keyPress(int key, Qt::KeyboardModifiers modifiers);

    DateStrip* q;
    StripState state;
    QMap<QDate, QTextCharFormat> formats;
    std::array<QColor, ColorRoleCount> colors;  // an invalid colour is unset
    DateStrip::ColorScheme scheme = DateStrip::PaletteColors;
    int wheelAngle = 0;  // eighths of a degree not yet turned into a step
    StripPainter painter;

private:
    // The day a left press landed on while its button is held, so that its release on the
    // same day is a click in every mode, even where no drag starts.
    std::optional<std::chrono::sys_days> pressedDay;
    ModalBlockWatch dragWindowWatch;  // the drag's window, whose blocking ends the drag

    // weekdayLabels, which measures every name, kept for the locale, font and width it was
    // made for, as every paint asks for it.
    const std::array<QString, 7>& weekdayLabelsFor(const QLocale& locale, const QFont& font, int width) const;

    struct KeptWeekdays {
        QLocale locale;
        QFont font;
        int width;
        std::array<QString, 7> labels;
    };
    mutable std::optional<KeptWeekdays> keptWeekdays;

    // The words and caption of the locale and month they were made for, and today's date
    // until the next local midnight (or a minute, whichever comes first, so that a changed
    // clock or time zone shows soon): every paint asks for them.
    const StripWords& wordsFor(const QLocale& locale) const;
    // The locale's days off, Monday first.
    const std::array<bool, 7>& weekendFor(const QLocale& locale) const;
    QDate today() const;

    struct KeptWords {
        QLocale locale;
        StripWords words;
        std::array<bool, 7> weekend;
    };
    mutable std::optional<KeptWords> keptWords;
    struct KeptCaption {
        QLocale locale;
        std::chrono::year_month month;
        QString caption;
    };
    mutable std::optional<KeptCaption> keptCaption;
    mutable QDate keptToday;
    mutable std::chrono::steady_clock::time_point todayUntil;
};

}  // namespace calstrip
