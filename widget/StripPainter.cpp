// SPDX-License-Identifier: MIT
#include "StripPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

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

// The canvas draws the unmirrored strip, which a mirror then shows: the geometry's boxes and
// columns as shown, taken back to where the canvas draws them.
int drawnX(const StripGeometry& geometry, int x) { return geometry.mirrored() ? geometry.width() - 1 - x : x; }

TRect drawnBox(const StripGeometry& geometry, const QRect& box)
{
    const int left = geometry.mirrored() ? geometry.width() - box.left() - box.width() : box.left();
    return {left, box.top(), left + box.width(), box.top() + box.height()};
}

SlotLayout drawnSlots(const StripGeometry& geometry, int dayCount)
{
    return SlotLayout::Spread(drawnX(geometry, geometry.separatorX(0)), drawnX(geometry, geometry.separatorX(dayCount)),
                              dayCount);
}

int selectionTop(const StripGeometry& geometry) { return geometry.selectionBox(1).top(); }
int selectionBottom(const StripGeometry& geometry)
{
    const QRect box = geometry.selectionBox(1);
    return box.top() + box.height();
}

}  // namespace

// The classic strip's steps in the widget's order: ground and frame, slot separators, the
// marks of today and of the focus day, caption band, arrows, band lines, the selected days
// and the ticks over them.
void StripPainter::paintShapes(TSurface& surface, const StripGeometry& geometry, const StripPicture& picture,
                               double ratio)
{
    const int W = geometry.width();
    const int H = geometry.height();
    FCanvas.SetScale(ratio);
    const DeviceScale scale(FCanvas.Scale());
    const auto deviceWidth = static_cast<int>(scale.Edge(W));
    const auto deviceHeight = static_cast<int>(scale.Edge(H));
    if (surface.Width() != deviceWidth || surface.Height() != deviceHeight)
        surface.Resize(deviceWidth, deviceHeight);
    FCanvas.SetSurface(&surface);
    FCanvas.Pen = TPen{};
    FCanvas.Brush = TBrush{};

    const paint::Colors colors = paintColors(picture.colors);
    const paint::Bands bands{geometry.captionBottom(), geometry.dayBandBottom()};
    const SlotLayout layout = drawnSlots(geometry, picture.dayCount);
    FCanvas.Brush.Color = colors.face;
    paint::BackgroundAndFrame(FCanvas, W, H, bands.captionBottom);
    for (int day = 1; day <= layout.Count(); ++day)
        paint::SlotSeparator(FCanvas, layout.Left(day - 1), bands, colors.line, day != 1);
    paint::SlotSeparator(FCanvas, layout.End(), bands, colors.line, true);
    if (picture.today >= 1 && picture.today <= layout.Count())
        paint::TodayFrame(FCanvas, drawnBox(geometry, geometry.dayBox(picture.today)), toTColor(picture.colors.today));
    if (picture.focusDay >= 1 && picture.focusDay <= layout.Count())
        paint::FocusFrame(FCanvas, drawnBox(geometry, geometry.dayBox(picture.focusDay)),
                          toTColor(picture.colors.focus));
    paint::CaptionBox(FCanvas, W, bands.captionBottom, colors.captionBox);
    FCanvas.Brush.Color = colors.face;
    paint::PaintArrowButtons(FCanvas,
                             {drawnBox(geometry, geometry.previousArrow()), drawnBox(geometry, geometry.nextArrow()),
                              picture.previousEnabled, picture.nextEnabled},
                             colors);
    paint::BandLinesAndFrame(FCanvas, W, H, bands, colors);
    FCanvas.Brush.Style = bsSolid;
    paint::FillDays(FCanvas, picture.selected, layout, selectionTop(geometry), selectionBottom(geometry),
                    colors.selected);
    paint::FillDays(FCanvas, picture.pending, layout, selectionTop(geometry), selectionBottom(geometry),
                    toTColor(pendingColor(picture.colors)));
    paint::TickMarks(FCanvas, W, H, layout, colors);
}

void StripPainter::showShapes(QPainter& painter, const TSurface& surface, const StripGeometry& geometry, double ratio)
{
    QImage shapes(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                  surface.Width() * 4, QImage::Format_RGB32);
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
}

namespace {

// The numbers of the days of a month, made once.
const QString& DayNumber(int day)
{
    static const std::array<QString, 31> numbers = [] {
        std::array<QString, 31> made;
        for (std::size_t day = 0; day < made.size(); ++day)
            made[day] = QString::number(day + 1);
        return made;
    }();
    return numbers[static_cast<std::size_t>(day - 1)];
}

// Setting a pen costs more than comparing its colour.
void SetPenColor(QPainter& painter, const QColor& color)
{
    if (painter.pen().color() != color)
        painter.setPen(color);
}

}  // namespace

void StripPainter::paintTexts(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    FTexts.prepare(painter, picture.font, picture.captionFont);
    painter.setPen(picture.colors.captionText);
    FTexts.draw(painter, LaidOutTexts::Caption, geometry.captionBox(), Qt::AlignCenter, picture.caption);

    for (int day = 1; day <= picture.dayCount; ++day) {
        const DayLabel& label = picture.days[static_cast<std::size_t>(day - 1)];
        SetPenColor(painter, label.numberColor.isValid() ? label.numberColor : picture.colors.day);
        FTexts.draw(painter, label.bold ? LaidOutTexts::Bold : LaidOutTexts::Regular, geometry.numberBox(day),
                    Qt::AlignHCenter | Qt::AlignBottom, DayNumber(day));
        SetPenColor(painter, label.weekend ? picture.colors.weekend : picture.colors.weekday);
        FTexts.draw(painter, LaidOutTexts::Regular, geometry.weekdayBox(day), Qt::AlignHCenter | Qt::AlignTop,
                    label.weekday);
    }
}

namespace {

// All but the selected days alike.
bool sameStaticPart(const StripPicture& a, const StripPicture& b)
{
    StripPicture withSelection = b;
    withSelection.selected = a.selected;
    withSelection.pending = a.pending;
    return a == withSelection;
}

}  // namespace

// The caption is centred in its box and each weekday hangs from the top of its box: a font
// taller than the boxes may reach down into the selection band.
bool StripPainter::textsClearOfSelection(const StripGeometry& geometry, const StripPicture& picture)
{
    const QFontMetrics caption(picture.captionFont);
    const QRect box = geometry.captionBox();
    const int captionBottom = box.top() + (box.height() + caption.height() + 1) / 2;
    const int weekdayBottom = geometry.weekdayBox(1).top() + QFontMetrics(picture.font).height();
    return std::max(captionBottom, weekdayBottom) <= selectionTop(geometry);
}

// The image takes the target's pixel ratio, resolution and layout direction, so that its
// texts come out as they would on the target itself.
bool StripPainter::keepPicture(const StripGeometry& geometry, const StripPicture& picture, const QPainter& target,
                               double ratio)
{
    const QPaintDevice& device = *target.device();
    if (FKeptValid && FKeptRatio == ratio && FKeptMirrored == geometry.mirrored()
        && FKeptSize == QSize(geometry.width(), geometry.height()) && FKeptDpiX == device.logicalDpiX()
        && FKeptDpiY == device.logicalDpiY() && FKeptDirection == target.layoutDirection()) {
        if (picture == FKeptPicture)
            return FTextsClear;
        // At a fractional ratio a part of the surface scales onto other pixel edges than
        // the whole surface does.
        if (FTextsClear && ratio == std::floor(ratio) && sameStaticPart(FKeptPicture, picture)) {
            showSelection(geometry, picture, ratio);
            return true;
        }
    }
    FKeptPicture = picture;
    FKeptRatio = ratio;
    FKeptSize = QSize(geometry.width(), geometry.height());
    FKeptDpiX = device.logicalDpiX();
    FKeptDpiY = device.logicalDpiY();
    FKeptMirrored = geometry.mirrored();
    FKeptDirection = target.layoutDirection();
    FKeptValid = true;
    FTextsClear = textsClearOfSelection(geometry, picture);
    if (!FTextsClear) {
        FKept = QImage();
        FKeptOnSurface = false;
        return false;
    }
    paintShapes(FSurface, geometry, picture, ratio);
    const QSize size(FSurface.Width(), FSurface.Height());
    // Unmirrored, the shapes are the ground the texts are drawn on; mirrored, they are shown
    // in a mirror on an image of their own.
    if (!FKeptMirrored)
        FKept = QImage(reinterpret_cast<uchar*>(FSurface.Row(0)), size.width(), size.height(), size.width() * 4,
                       QImage::Format_RGB32);
    else if (FKept.size() != size || FKeptOnSurface)
        FKept = QImage(size, QImage::Format_RGB32);
    FKeptOnSurface = !FKeptMirrored;
    constexpr double inchesPerMeter = 1 / 0.0254;
    FKept.setDotsPerMeterX(static_cast<int>(std::lround(FKeptDpiX * inchesPerMeter)));
    FKept.setDotsPerMeterY(static_cast<int>(std::lround(FKeptDpiY * inchesPerMeter)));
    FKept.setDevicePixelRatio(ShownRatio(ratio));
    QPainter painter(&FKept);
    painter.setLayoutDirection(FKeptDirection);
    if (FKeptMirrored)
        showShapes(painter, FSurface, geometry, ratio);
    paintTexts(painter, geometry, picture);
    return true;
}

// No text reaches the rows a selected day fills: there the kept image is the shapes alone.
void StripPainter::showSelection(const StripGeometry& geometry, const StripPicture& picture, double ratio)
{
    paintShapes(FSelectionSurface, geometry, picture, ratio);
    FKeptPicture.selected = picture.selected;
    FKeptPicture.pending = picture.pending;
    const int top = selectionTop(geometry);
    QPainter painter(&FKept);
    painter.setClipRect(QRect(0, top, geometry.width(), selectionBottom(geometry) - top));
    showShapes(painter, FSelectionSurface, geometry, ratio);
}

void StripPainter::paint(QPainter& painter, const StripGeometry& geometry, const StripPicture& picture)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (painter.device() && keepPicture(geometry, picture, painter, ratio)) {
        painter.drawImage(0, 0, FKept);
        return;
    }
    if (FKeptOnSurface) {
        FKept = QImage();
        FKeptOnSurface = false;
        FKeptValid = false;
    }
    paintShapes(FSurface, geometry, picture, ratio);
    showShapes(painter, FSurface, geometry, ratio);
    paintTexts(painter, geometry, picture);
}

}  // namespace calstrip
