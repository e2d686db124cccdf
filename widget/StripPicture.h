// SPDX-License-Identifier: MIT
#pragma once
// What a paint of the strip shows, as one value resolved from the widget's state, palette,
// font and locale. Its look (colours, fonts, caption, labels) is what strips of one month,
// size and look share; its marks, selection, focus, today and arrows are each strip's own.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <array>
#include <optional>

#include "calstrip/model/DayMask.h"

namespace calstrip {

struct StripColors {
    QColor background;
    QColor caption;
    QColor captionText;
    QColor line;  // the lines between the bands and between the days
    QColor tick;  // the days' boundaries on the selection band
    QColor day;
    QColor weekday;
    QColor weekend;
    QColor selection;
    QColor pending;  // the range being dragged or extended with Shift
    QColor pendingRemoval;  // the days a drag started with Ctrl on a selected day removes
    QColor today;  // the frame around today
};

struct DayLabel {
    QString weekday;  // the name that fits the slot
    bool weekend = false;
};

// A day number drawn otherwise than the others: a format set on its date, or a day that
// cannot be selected (outside the bounds, or made so), drawn as disabled.
struct DayMark {
    QColor color;  // invalid: the strip's day colour
    QColor background;  // behind the number; invalid: the strip's background
    std::optional<QFont> font;  // none: the strip's font

    bool marked() const { return color.isValid() || background.isValid() || font; }
};

struct ArrowLook {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;  // held down with the pointer over it
};

struct StripPicture {
    StripColors colors;
    // In the strip's colour group: the style draws the frame, the arrows and the focus
    // rect with it.
    QPalette palette;
    QFont font;
    QFont captionFont;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool enabled = true;
    bool active = true;  // the strip's window is the active one
    QString caption;  // the month and year
    int dayCount = 0;
    std::array<DayLabel, 31> days;  // days[d - 1] for day d
    std::array<DayMark, 31> marks;
    DayMask selected;
    DayMask pending;
    bool pendingRemoves = false;  // the pending range removes days
    int focusDay = 0;  // the day with the focus indicator; 0 while the strip has no focus
    int hoveredDay = 0;  // the day lit as hovered, under the pointer; 0 for none
    // The window's focus has moved by keys: from then on the styles that hide focus rects
    // from mouse users show them.
    bool keyboardFocusChange = false;
    int today = 0;  // today's day when it is in the month on show, else 0
    ArrowLook previous;
    ArrowLook next;
};

}  // namespace calstrip
