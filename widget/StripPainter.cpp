// SPDX-License-Identifier: MIT
#include "StripPainter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include "StripGeometry.h"
#include "calstrip/paint/StripPainting.h"

namespace calstrip {

namespace {

TColor toTColor(const QColor& color) { return color.red() | color.green() << 8 | color.blue() << 16; }

paint::Colors paintColors(const StripColors& c)
{
    paint::Colors colors;
    colors.face = toTColor(c.background);
    colors.line = toTColor(c.line);
    colors.shadow = toTColor(c.shadow);
    colors.highlight = toTColor(c.light);
    colors.captionBox = toTColor(c.caption);
    colors.dayNumber = toTColor(c.day);
    colors.weekday = toTColor(c.weekday);
    colors.weekend = toTColor(c.weekend);
    colors.tick = toTColor(c.tick);
    colors.selected = toTColor(c.selection);
    colors.arrow = toTColor(c.arrow);
    colors.disabledArrow = toTColor(c.disabledArrow);
    return colors;
}

// The range being dragged: halfway between the selection colour and the ground.
QColor pendingColor(const StripColors& c)
{
    return QColor((c.selection.red() + c.background.red()) / 2, (c.selection.green() + c.background.green()) / 2,
                  (c.selection.blue() + c.background.blue()) / 2);
}

}  // namespace

// The classic strip's steps in the widget's order: ground and frame, slot separators, the
// marks of today and of the focus day, caption band, arrows, band lines, the selected days
// and the ticks over them.
void StripPainter::paintShapes(const StripGeometry& geometry, const StripPicture& picture, double ratio)
{
    const int W = geometry.width();
    const int H = geometry.height();
    FCanvas.SetScale(ratio);
    const DeviceScale scale(FCanvas.Scale());
    const auto deviceWidth = static_cast<int>(scale.Edge(W));
    const auto deviceHeight = static_cast<int>(scale.Edge(H));
    if (FSurface.Width() != deviceWidth || FSurface.Height() != deviceHeight)
        FSurface.Resize(deviceWidth, deviceHeight);
    FCanvas.SetSurface(&FSurface);
    FCanvas.Pen = TPen{};
    FCanvas.Brush = TBrush{};

    const paint::Colors colors = paintColors(picture.colors);
    const paint::Bands bands = geometry.bands();
    const SlotLayout& layout = geometry.slotLayout();
    FCanvas.Brush.Color = colors.face;
    paint::BackgroundAndFrame(FCanvas, W, H, bands.captionBottom);
    for (int day = 1; day <= layout.Count(); ++day)
        paint::SlotSeparator(FCanvas, layout.Left(day - 1), bands, colors.line, day != 1);
    paint::SlotSeparator(FCanvas, layout.End(), bands, colors.line, true);
    if (picture.today >= 1 && picture.today <= layout.Count())
        paint::TodayFrame(FCanvas, geometry.dayBox(picture.today), toTColor(picture.colors.today));
    if (picture.focusDay >= 1 && picture.focusDay <= layout.Count())
        paint::FocusFrame(FCanvas, geometry.dayBox(picture.focusDay), toTColor(picture.colors.focus));
    paint::CaptionBox(FCanvas, W, bands.captionBottom, colors.captionBox);
    FCanvas.Brush.Color = colors.face;
    paint::PaintArrowButtons(
        FCanvas, {geometry.previousArrow(), geometry.nextArrow(), picture.previousEnabled, picture.nextEnabled},
        colors);
    paint::BandLinesAndFrame(FCanvas, W, H, bands, colors);
    FCanvas.Brush.Style = bsSolid;
    paint::FillDays(FCanvas, picture.selected, layout, geometry.selectionTop(), geometry.selectionBottom(),
                    colors.selected);
    paint::FillDays(FCanvas, picture.pending, layout, geometry.selectionTop(), geometry.selectionBottom(),
                    toTColor(pendingColor(picture.colors)));
    paint::TickMarks(FCanvas, W, H, layout, colors);
}

void StripPainter::paint(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    paintShapes(geometry, picture, ratio);
    QImage shapes(reinterpret_cast<const uchar*>(FSurface.Data()), FSurface.Width(), FSurface.Height(),
                  FSurface.Width() * 4, QImage::Format_RGB32);
    shapes.setDevicePixelRatio(ShownRatio(ratio));
    if (geometry.mirrored()) {
        // The shapes as drawn, seen in a mirror: the texts' boxes are mirrored already.
        painter.save();
        painter.setTransform(QTransform(-1, 0, 0, 1, geometry.width(), 0), true);
        painter.drawImage(0, 0, shapes);
        painter.restore();
    } else {
        painter.drawImage(0, 0, shapes);
    }

    painter.setFont(picture.captionFont);
    painter.setPen(picture.colors.captionText);
    painter.drawText(geometry.captionBox(), Qt::AlignCenter, picture.caption);

    QFont bold = picture.font;
    bold.setBold(true);
    for (int day = 1; day <= picture.dayCount; ++day) {
        const DayLabel& label = picture.days[static_cast<std::size_t>(day - 1)];
        painter.setFont(label.bold ? bold : picture.font);
        painter.setPen(label.numberColor.isValid() ? label.numberColor : picture.colors.day);
        painter.drawText(geometry.numberBox(day), Qt::AlignHCenter | Qt::AlignBottom, QString::number(day));
        painter.setPen(label.weekend ? picture.colors.weekend : picture.colors.weekday);
        painter.drawText(geometry.weekdayBox(day), Qt::AlignHCenter | Qt::AlignTop, label.weekday);
    }
}

}  // namespace calstrip
