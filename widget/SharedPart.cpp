// SPDX-License-Identifier: MIT
#include "SharedPart.h"

#include <QPainter>
#include <array>

#include "StaticTexts.h"
#include "StripStyle.h"

namespace calstrip {

const QString& dayNumber(int day)
{
    static const std::array<QString, 31> numbers = [] {
        std::array<QString, 31> made;
        for (std::size_t index = 0; index < made.size(); ++index)
            made[index] = QString::number(index + 1);
        return made;
    }();
    return numbers[static_cast<std::size_t>(day - 1)];
}

namespace {

void paintGrid(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    const StripColors& c = picture.colors;
    const int captionBottom = geometry.captionBottom();
    const int dayBandBottom = geometry.dayBandBottom();
    painter.fillRect(QRect(0, captionBottom, geometry.width(), 1), c.line);
    painter.fillRect(QRect(0, dayBandBottom, geometry.width(), 1), c.line);
    // The ticks fill the rows selected days fill, so that a run of selected days covers
    // its own.
    const QRect fill = geometry.selectionBox(1);
    for (int boundary = 1; boundary < picture.dayCount; ++boundary) {
        const int x = geometry.separatorX(boundary);
        painter.fillRect(QRect(x, captionBottom + 1, 1, dayBandBottom - captionBottom - 1), c.line);
        painter.fillRect(QRect(x, fill.top(), 1, fill.height()), c.tick);
    }
}

// The weekdays of one colour: the weekend's or the other days'.
void paintWeekdays(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                   const StripPicture& picture, bool weekend)
{
    painter.setPen(weekend ? picture.colors.weekend : picture.colors.weekday);
    for (int day = 1; day <= picture.dayCount; ++day) {
        const DayLabel& label = picture.days[static_cast<std::size_t>(day - 1)];
        const QRect box = geometry.weekdayBox(day);
        if (label.weekend == weekend && exposed.intersects(box))
            drawCentredText(painter, box, Qt::AlignTop, label.weekday);
    }
}

}  // namespace

void paintArrow(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture, Arrow arrow,
                const ArrowLook& look, const QStyle& style, const QWidget* widget)
{
    // Each arrow points the way it steps: outwards at whichever end it stands.
    const bool outwardsLeft = (arrow == Arrow::Previous) != geometry.mirrored();
    drawArrowButton(painter, arrow == Arrow::Previous ? geometry.previousArrow() : geometry.nextArrow(),
                    outwardsLeft ? Qt::LeftArrow : Qt::RightArrow, look, picture, style, widget);
}

void paintSharedPart(QPainter& painter, const QRegion& exposed, const StripGeometry& geometry,
                     const StripPicture& picture, const QStyle& style, const QWidget* widget)
{
    const StripColors& c = picture.colors;
    const QRect all(0, 0, geometry.width(), geometry.height());
    painter.fillRect(all, c.background);
    painter.fillRect(QRect(0, 0, geometry.width(), geometry.captionBottom()), c.caption);
    paintGrid(painter, geometry, picture);

    if (const QRect box = geometry.captionBox(); exposed.intersects(box)) {
        painter.setFont(picture.captionFont);
        painter.setPen(c.captionText);
        drawCentredText(painter, box, Qt::AlignVCenter, picture.caption);
    }
    painter.setFont(picture.font);
    painter.setPen(c.day);
    for (int day = 1; day <= picture.dayCount; ++day) {
        if (const QRect box = geometry.numberBox(day); exposed.intersects(box))
            drawCentredText(painter, box, Qt::AlignBottom, dayNumber(day));
    }
    paintWeekdays(painter, exposed, geometry, picture, false);
    paintWeekdays(painter, exposed, geometry, picture, true);
    for (const Arrow arrow : {Arrow::Previous, Arrow::Next})
        paintArrow(painter, geometry, picture, arrow, ArrowLook{}, style, widget);
    drawFrame(painter, all, picture, style, widget);
}

}  // namespace calstrip
