// SPDX-License-Identifier: MIT
#include "StripPainter.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include "StripGeometry.h"

namespace calstrip {

namespace {

// A sunken frame: dark edges top and left, light ones bottom and right, two pixels each.
void paintFrame(QPainter& painter, QRect bounds, const StripColors& colors)
{
    const QRect outer = bounds.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    for (const QRect& edge : {outer, inner}) {
        painter.setPen(colors.shadow);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(colors.light);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

// A raised button with a triangle pointing left or right.
void paintArrow(QPainter& painter, QRect box, bool pointsLeft, bool enabled, const StripColors& colors)
{
    if (box.width() < 6 || box.height() < 6)
        return;
    painter.fillRect(box, colors.background);
    painter.setPen(colors.light);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(colors.shadow);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());

    const int half = std::max((box.height() - 6) / 2, 1);
    const int middle = box.top() + box.height() / 2;
    const int tip = pointsLeft ? box.left() + box.width() / 2 - half / 2 : box.left() + box.width() / 2 + half / 2;
    const int base = pointsLeft ? tip + half : tip - half;
    const QPolygon triangle({QPoint(base, middle - half), QPoint(base, middle + half), QPoint(tip, middle)});
    const QColor colour = enabled ? colors.arrow : colors.disabledArrow;
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::NoBrush);
}

void paintCaption(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    const StripColors& colors = picture.colors;
    painter.fillRect(geometry.caption(), colors.caption);
    painter.setFont(picture.captionFont);
    painter.setPen(colors.captionText);
    const QRect text(geometry.previousArrow().right() + 1, geometry.caption().top(),
                     geometry.nextArrow().left() - geometry.previousArrow().right() - 1, geometry.caption().height());
    painter.drawText(text, Qt::AlignCenter, picture.caption);
    paintArrow(painter, geometry.previousArrow(), true, picture.previousEnabled, colors);
    paintArrow(painter, geometry.nextArrow(), false, picture.nextEnabled, colors);
    painter.setPen(colors.line);
    const int y = geometry.caption().bottom() + 1;
    painter.drawLine(geometry.caption().left(), y, geometry.caption().right(), y);
}

void paintDays(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    const StripColors& colors = picture.colors;
    const QRect band = geometry.dayBand();
    const int numberHeight = band.height() / 2 + 1;
    for (int day = 1; day <= picture.dayCount; ++day) {
        const QRect slot = geometry.daySlot(day);
        const DayLabel& label = picture.days[static_cast<std::size_t>(day - 1)];
        if (day > 1) {
            painter.setPen(colors.line);
            painter.drawLine(slot.left(), band.top(), slot.left(), band.bottom());
        }
        QFont font = picture.font;
        font.setBold(label.bold);
        painter.setFont(font);
        painter.setPen(label.numberColor.isValid() ? label.numberColor : colors.day);
        const QRect number(slot.left(), band.top(), slot.width(), numberHeight);
        painter.drawText(number, Qt::AlignHCenter | Qt::AlignBottom, QString::number(day));
        painter.setFont(picture.font);
        painter.setPen(label.weekend ? colors.weekend : colors.weekday);
        const QRect weekday(slot.left(), band.top() + numberHeight, slot.width(), band.height() - numberHeight);
        painter.drawText(weekday, Qt::AlignHCenter | Qt::AlignTop, label.weekday);
    }
}

// Today framed in its colour, a shape that does not rest on colour alone, and the focus day
// with a dotted focus frame inside that.
void paintMarks(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    if (picture.today > 0 && picture.today <= picture.dayCount) {
        painter.setPen(QPen(picture.colors.today, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(geometry.daySlot(picture.today).adjusted(2, 1, -1, 0));
    }
    if (picture.focusDay > 0 && picture.focusDay <= picture.dayCount) {
        painter.setPen(QPen(picture.colors.focus, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(geometry.daySlot(picture.focusDay).adjusted(3, 2, -3, -2));
    }
}

// The selected and the pending days as one box per run, the slot boundaries as ticks over
// them, and the line between the day and the selection band.
void paintSelection(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    const StripColors& colors = picture.colors;
    const QRect band = geometry.selectionBand();
    if (band.height() <= 0)
        return;
    const auto fill = [&](const DayMask& days, const QColor& colour) {
        days.ForEachRun([&](unsigned first, unsigned last) {
            const QRect box = geometry.runBox(static_cast<int>(first), static_cast<int>(last));
            painter.fillRect(box.adjusted(0, 2, 0, -2), colour);
        });
    };
    fill(picture.selected, colors.selection);
    QColor pending = colors.selection;
    pending.setAlphaF(0.5f);
    fill(picture.pending, pending);

    painter.setPen(colors.line);
    painter.drawLine(band.left(), band.top() - 1, band.right(), band.top() - 1);
    const int tickBottom = band.top() + std::max(band.height() / 3, 2);
    for (int day = 2; day <= picture.dayCount; ++day) {
        const int x = geometry.slotLayout().Left(day - 1);
        painter.drawLine(x, band.top(), x, tickBottom);
    }
}

}  // namespace

void paintStrip(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    painter.fillRect(geometry.bounds(), picture.colors.background);
    paintDays(painter, geometry, picture);
    paintMarks(painter, geometry, picture);
    paintSelection(painter, geometry, picture);
    paintCaption(painter, geometry, picture);
    paintFrame(painter, geometry.bounds(), picture.colors);
}

}  // namespace calstrip
