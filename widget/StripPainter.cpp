// SPDX-License-Identifier: MIT
#include "StripPainter.h"

#include <QPainter>
#include <algorithm>

#include "KeptTexts.h"
#include "SharedPart.h"
#include "SharedPicture.h"
#include "StaticTexts.h"
#include "StripStyle.h"

namespace calstrip {

namespace {

// A marked number replaces the plain one the shared part drew: its box holds nothing else.
void paintMarks(QPainter& painter, const QRegion& exposed, const QStyle& style, const StripGeometry& geometry,
                const StripPicture& picture)
{
    // Day d has its mark at index d - 1, so dayCount must not exceed the 31 entries of the array.
    for (int day = 1; day <= picture.dayCount; ++day) {
        const DayMark& mark = picture.marks[static_cast<std::size_t>(day - 1)];
        const QRect box = geometry.numberBox(day);
        if (!mark.marked() || !exposed.intersects(box))
            continue;
        // Each part the mark leaves unset falls back by itself: a mark with only a background
        // keeps the strip's font and day colour.
        drawGroundedText(painter, box,
                         {dayNumber(day), mark.font.value_or(picture.font),
                          mark.color.isValid() ? mark.color : picture.colors.day,
                          mark.background.isValid() ? mark.background : picture.colors.background, Qt::AlignBottom},
                         style);
    }
}

void outline(QPainter& painter, const QRect& box, const QColor& color)
{
    // The frame lies wholly inside box, since QRect's right() and bottom() are its last column and
    // row: from x 10 with width 20, the right edge fills column 29.
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), color);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), color);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), color);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), color);
}

// Each run of days as one block, from its first day's slot to its last day's.
void fillRuns(QPainter& painter, const StripGeometry& geometry, DayMask days, const QColor& color)
{
    // Uniting the end slots also covers what lies between them, and works mirrored too, where the
    // first day stands rightmost. Days 3, 4, 5 and 9 give two blocks, 3 to 5 and 9 alone.
    days.ForEachRun([&](unsigned first, unsigned last) {
        painter.fillRect(
            geometry.selectionBox(static_cast<int>(first)).united(geometry.selectionBox(static_cast<int>(last))),
            color);
    });
}

// An arrow that cannot step, is hovered or pressed, in place of the one the shared part drew.
void paintArrowsOver(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                     const StripPicture& picture, const QStyle& style, const QWidget* widget)
{
    for (const Arrow arrow : {Arrow::Previous, Arrow::Next}) {
        const ArrowLook& look = arrow == Arrow::Previous ? picture.previous : picture.next;
        const QRect box = arrow == Arrow::Previous ? geometry.previousArrow() : geometry.nextArrow();
        // In a disabled strip a disabled arrow needs no second drawing; in an enabled strip an
        // arrow stopped by a bound does.
        const bool asShared = (look.enabled || !picture.enabled) && !look.hovered && !look.pressed;
        if (asShared || !exposed.intersects(box))
            continue;
        // The caption colour covers the shared arrow first, so that nothing of it shows around or
        // through the new one.
        painter.fillRect(box, picture.colors.caption);
        paintArrow(painter, geometry, picture, arrow, look, style, widget);
    }
}

void paintOwnPart(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry, const StripPicture& picture,
                  const QStyle& style, const QWidget* widget)
{
    // Marks come first because the hover box takes in the number box: a mark drawn later would
    // paint over the highlight and today's frame.
    paintMarks(painter, exposed, style, geometry, picture);
    if (picture.hoveredDay >= 1 && picture.hoveredDay <= picture.dayCount) {
        const QRect box = hoverBox(geometry, picture.hoveredDay);
        if (exposed.intersects(box))
            drawHoveredItem(painter, box, picture, style, widget);
    }
    if (picture.today >= 1 && picture.today <= picture.dayCount) {
        const QRect box = geometry.dayBox(picture.today);
        // Two one-pixel outlines make a frame two pixels thick, with room for the focus rect
        // inside. For a slot on columns 100 to 119 they take 101 and 102 at the left, 117 and 118
        // at the right, and the focus rect spans 103 to 116.
        outline(painter, box.adjusted(1, 1, -1, -1), picture.colors.today);
        outline(painter, box.adjusted(2, 2, -2, -2), picture.colors.today);
    }
    fillRuns(painter, geometry, picture.selected, picture.colors.selection);
    // Pending days go over the selected ones, so a day in both shows the pending or removal
    // colour.
    fillRuns(painter, geometry, picture.pending,
             picture.pendingRemoves ? picture.colors.pendingRemoval : picture.colors.pending);
    paintArrowsOver(painter, exposed, geometry, picture, style, widget);
    if (picture.focusDay >= 1 && picture.focusDay <= picture.dayCount)
        drawFocusRect(painter, geometry.dayBox(picture.focusDay).adjusted(3, 3, -3, -3), picture, style, widget);
}

}  // namespace

void paintStrip(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry, const StripPicture& picture,
                const QStyle& style, const QWidget* widget)
{
    painter.save();
    painter.setLayoutDirection(picture.direction);
    // A false return has drawn nothing, so the shared part is then painted directly, still beneath
    // the strip's own part.
    if (!drawSharedPicture(painter, exposed, geometry, picture, style, widget))
        paintSharedPart(painter, exposed, geometry, picture, style, widget);
    paintOwnPart(painter, exposed, geometry, picture, style, widget);
    painter.restore();
}

QRect pendingChange(const StripGeometry& geometry, int fromDay, int toDay)
{
    // The days may come in either order: from 12 to 8 gives the band over 8 to 12.
    return geometry.selectionBox(std::min(fromDay, toDay)).united(geometry.selectionBox(std::max(fromDay, toDay)));
}

QRect hoverBox(const StripGeometry& geometry, int day)
{
    return geometry.numberBox(day).united(geometry.weekdayBox(day));
}

}  // namespace calstrip
