// SPDX-License-Identifier: MIT
#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/vcl/raster/Line.h"
#include "platform/vcl/raster/Paint.h"
#include "platform/vcl/raster/ScaledPaint.h"
#include "platform/vcl/raster/SurfacePaint.h"
#include "platform/vcl/text/TextRenderer.h"

namespace {

// Turns the pen and brush into pixel paints, maps logical coordinates to device pixels through
// FScale, and hands the resulting boxes, spans and glyphs to the raster and text helpers. Figures
// are split so that pen and brush never share a pixel, which inverting under pmNot depends on.
// Dots, polygons and text take a separate path when the scale is not 1. LineTo and TextOut move
// the pen position even when there is no surface, so a run of calls keeps its place.
PixelPaint PenPaint(const TPen& pen)
{
    if (pen.Mode == pmNot)
        return {PixelPaint::Invert, {}, false};
    return {PixelPaint::Copy, {ColorToPixel(pen.Color)}, false};
}

// The brush as a figure's inside takes it, under the pen mode; none when the brush is clear.
std::optional<PixelPaint> InsidePaint(const TBrush& brush, TPenMode mode)
{
    if (brush.Style == bsClear)
        return std::nullopt;
    return PixelPaint{
        mode == pmNot ? PixelPaint::Invert : PixelPaint::Copy, {ColorToPixel(brush.Color)}, brush.Style == bsBDiagonal};
}

// Widths of 0 and below count as 1 here; a psDot pen wider than 1 is treated as solid.
bool IsDotted(const TPen& pen) { return pen.Style == psDot && pen.Width <= 1; }

// Pins a value at the ends of the int range instead of letting it wrap, as a scaled point or x
// plus a text width can pass them.
int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Scales the first pixel the pen covers, then steps half the device width back in. With a pen 3
// wide at scale 2, point 10 gives Edge(9) + 6 / 2 = 18 + 3 = 21, and a 6 wide pen centred there
// starts at 18, just where logical pixel 9 does. At scale 1 the two halves cancel and p comes back
// unchanged.
std::int64_t TCanvas::DevicePoint(std::int64_t p) const
{
    return FScale.Edge(p - std::max(Pen.Width, 1) / 2) + DevicePenWidth() / 2;
}

void TCanvas::LineTo(int x, int y)
{
    if (FSurface) {
        PixelPaint paint = PenPaint(Pen);
        LineShape line{FPenPos.X, FPenPos.Y, x, y, Pen.Width, Pen.Style == psDot};
        ClipBox straight;
        // Must be asked before the straight case, which would paint a solid box over the gaps
        // between the dots.
        if (IsDotted(Pen) && !FScale.IsOne()) {
            PaintScaledDottedLine(*FSurface, FScale, line, paint);
        } else if (StraightLineBox(line, straight)) {
            // Along the line its logical ends; across it the pen's device width.
            const std::int64_t width = DevicePenWidth();
            ClipBox box = FScale.Box(straight);
            if (line.Y0 == line.Y1)
                box.Bottom = box.Top + width;
            else
                box.Right = box.Left + width;
            // Asks the logical box, since the width set above can give thickness to a box that had
            // none.
            if (!straight.IsEmpty())
                PaintBox(*FSurface, box, paint);
        } else {
            // A slanted line is stepped again between scaled end points, not enlarged from its
            // logical pixels, so its steps are as fine as the surface allows.
            const LineShape device{DevicePoint(line.X0), DevicePoint(line.Y0), DevicePoint(line.X1),
                                   DevicePoint(line.Y1), DevicePenWidth(),     line.Dotted};
            ForEachLineSpan(device, SurfaceBox(*FSurface), [&](int row, int left, int right) {
                PaintSpan(FSurface->Row(row), row, left, right, paint);
            });
        }
    }
    // Outside the surface test, so that the next line starts at the right place once there is a
    // surface.
    FPenPos = {x, y};
}

void TCanvas::FillRect(const TRect& rect)
{
    if (!FSurface || Brush.Style == bsClear)
        return;
    // Built here and not by InsidePaint, which would bring in the pen mode.
    PixelPaint paint{PixelPaint::Copy, {ColorToPixel(Brush.Color)}, Brush.Style == bsBDiagonal};
    PaintScaledBox(*FSurface, FScale, FScale.Box({rect.Left, rect.Top, rect.Right, rect.Bottom}), paint);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!FSurface)
        return;
    // Puts swapped corners in order, so the code below can rely on left < right and top < bottom
    // once the empty case is gone.
    const ClipBox box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    if (box.IsEmpty())
        return;
    PixelPaint pen = PenPaint(Pen);
    std::optional<PixelPaint> inside = InsidePaint(Brush, Pen.Mode);
    // The inside is the box less one logical pixel on each side, exactly what the dotted frame
    // leaves, so the fill never touches the gaps between the dots.
    if (IsDotted(Pen)) {
        if (inside)
            PaintScaledBox(*FSurface, FScale, FScale.Box({box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}),
                           *inside);
        if (FScale.IsOne())
            PaintDottedFrame(*FSurface, box, pen);
        else
            PaintScaledDottedFrame(*FSurface, FScale, box, pen);
        return;
    }
    // The pen covers the frame between the outer box and the hole, which the brush fills:
    // each side as wide as the pen, from the logical start of its first pixel.
    const std::int64_t before = std::max(Pen.Width, 1) / 2;
    const std::int64_t width = DevicePenWidth();
    // With a pen 3 wide at scale 1 and a box from 0 to 10, before is 1: the outer box runs from -1
    // to 11 and the hole from 2 to 8. The left side covers -1 to 1 and the right side 8 to 10,
    // each centred on the frame columns 0 and 9.
    const std::int64_t outerLeft = FScale.Edge(box.Left - before);
    const std::int64_t outerTop = FScale.Edge(box.Top - before);
    const std::int64_t rightSide = FScale.Edge(box.Right - 1 - before);
    const std::int64_t bottomSide = FScale.Edge(box.Bottom - 1 - before);
    const ClipBox outer{outerLeft, outerTop, rightSide + width, bottomSide + width};
    const ClipBox hole{outerLeft + width, outerTop + width, rightSide, bottomSide};
    // The sides meet or overlap, so the whole outer box is painted once; separate strips would
    // cover some pixels twice, and an inverting pen would undo itself there.
    if (hole.IsEmpty()) {
        PaintBox(*FSurface, outer, pen);
        return;
    }
    // The top and bottom strips take the corners and the side strips only the rows between them,
    // so that each corner pixel is painted once.
    PaintBox(*FSurface, {outer.Left, outer.Top, outer.Right, hole.Top}, pen);
    PaintBox(*FSurface, {outer.Left, hole.Top, hole.Left, hole.Bottom}, pen);
    PaintBox(*FSurface, {hole.Right, hole.Top, outer.Right, hole.Bottom}, pen);
    PaintBox(*FSurface, {outer.Left, hole.Bottom, outer.Right, outer.Bottom}, pen);
    // The hole is already in device pixels and must not go through FScale.Box again.
    if (inside)
        PaintScaledBox(*FSurface, FScale, hole, *inside);
}

bool TCanvas::RectangleCoversBox() const { return Pen.Mode == pmCopy && !IsDotted(Pen) && Brush.Style == bsSolid; }

void TCanvas::Polygon(std::span<const TPoint> points)
{
    if (!FSurface)
        return;
    PixelPaint pen = PenPaint(Pen);
    std::optional<PixelPaint> inside = InsidePaint(Brush, Pen.Mode);
    // At scale 1 the caller's points are used as they are, without a copy.
    if (FScale.IsOne()) {
        FCoverage.Cover(points, Pen.Width, Pen.Style == psDot, inside.has_value(), SurfaceBox(*FSurface));
    } else {
        // Drawn anew at device pixels: a dotted outline dots device pixels there.
        FDevicePoints.clear();
        // The points are clamped because TPoint holds int, while a scaled coordinate may be
        // larger.
        for (const TPoint& point : points)
            FDevicePoints.push_back({ClampToInt(DevicePoint(point.X)), ClampToInt(DevicePoint(point.Y))});
        FCoverage.Cover(FDevicePoints, static_cast<int>(DevicePenWidth()), Pen.Style == psDot, inside.has_value(),
                        SurfaceBox(*FSurface));
    }
    // The marks cover only this box, and each row of them starts at box.Left, hence the
    // subtraction in every index.
    const ClipBox& box = FCoverage.Box();
    for (std::int64_t y = box.Top; y < box.Bottom; ++y) {
        const std::uint8_t* marks = FCoverage.Row(y);
        std::uint32_t* row = FSurface->Row(static_cast<int>(y));
        // Joins neighbouring pixels with the same mark into one span, so a row costs one paint
        // call for each run. Marks 0 0 1 1 1 give two runs, of 2 and 3 pixels. Runs that are
        // neither outline nor inside are stepped over and keep what was there.
        for (std::int64_t x = box.Left; x < box.Right;) {
            std::uint8_t mark = marks[x - box.Left];
            std::int64_t end = x + 1;
            while (end < box.Right && marks[end - box.Left] == mark)
                ++end;
            if (mark == PolygonCoverage::Outline)
                PaintSpan(row, static_cast<int>(y), static_cast<int>(x), static_cast<int>(end), pen);
            else if (mark == PolygonCoverage::Inside)
                PaintSpan(row, static_cast<int>(y), static_cast<int>(x), static_cast<int>(end), *inside);
            x = end;
        }
    }
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    SizedFont* font = FTexts.FontFor(FFont);
    // Without a font the text counts as having no width, which agrees with TextWidth returning 0.
    if (!font) {
        FPenPos = {x, y};
        return;
    }
    // Measured with the logical font at every scale, so the pen position and the layout built on
    // TextWidth do not shift with the scale.
    const std::int64_t width = MeasureText(*font, text);
    if (!FScale.IsOne()) {
        TextOutScaled(*font, x, y, text, width);
        FPenPos = {ClampToInt(x + width), y};
        return;
    }
    const std::uint32_t colour = ColorToPixel(FFont.Color());
    // Only a solid brush gives text a known ground, which is what lets text and ground be kept
    // together as finished pixels. The key holds everything they depend on: font, text, both
    // colours and style.
    if (FSurface && Brush.Style == bsSolid) {
        const std::uint32_t background = ColorToPixel(Brush.Color);
        if (const TextCell* cell = FTexts.Cells().Find(*font, text, colour, background, FFont.Style())) {
            CopyPixels(*FSurface, cell->Pixels, x, y);
            // The stored pixels end at the cell, so the parts of glyphs that reach beyond it are
            // drawn separately.
            if (cell->Overhangs)
                DrawTextOutsideCell(*FSurface, *font, x, y, text, colour);
        } else {
            // With no stored cell the ground goes down first and the glyphs over it; the other
            // order would wipe out the text.
            PaintBox(*FSurface, {x, y, x + width, std::int64_t{y} + font->CellHeight()},
                     {PixelPaint::Copy, {background}, false});
            DrawText(*FSurface, *font, x, y, text, colour, FFont.Style());
        }
    } else if (FSurface) {
        // A clear brush and a hatched one both leave the ground alone; only the glyphs are drawn.
        DrawText(*FSurface, *font, x, y, text, colour, FFont.Style());
    }
    FPenPos = {ClampToInt(x + width), y};
}

// The logical cell (the logical font's width and height) is filled at its device edges, and
// the glyphs of the font at the scaled height drawn over it from its device corner.
void TCanvas::TextOutScaled(SizedFont& font, int x, int y, std::string_view text, std::int64_t width)
{
    if (!FSurface)
        return;
    const ClipBox cell = FScale.Box({x, y, x + width, std::int64_t{y} + font.CellHeight()});
    // The logical font is not used past here: asking for the scaled one may drop it.
    SizedFont* scaled = FTexts.FontFor(FFont, ClampToInt(FScale.Edge(FFont.Height())));
    // Returning before the fill means that a missing scaled font leaves the surface untouched,
    // with no blank cell.
    if (!scaled)
        return;
    if (Brush.Style == bsSolid)
        PaintBox(*FSurface, cell, {PixelPaint::Copy, {ColorToPixel(Brush.Color)}, false});
    DrawText(*FSurface, *scaled, cell.Left, cell.Top, text, ColorToPixel(FFont.Color()), FFont.Style());
}

int TCanvas::TextWidth(std::string_view text) const
{
    // Uses the same font and measure as TextOut, so the result is the distance the pen moves
    // there.
    SizedFont* font = FTexts.FontFor(FFont);
    return font ? MeasureText(*font, text) : 0;
}
