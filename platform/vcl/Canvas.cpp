// SPDX-License-Identifier: MIT
#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/vcl/raster/Line.h"
#include "platform/vcl/raster/Paint.h"
#include "platform/vcl/raster/SurfacePaint.h"
#include "platform/vcl/text/TextRenderer.h"

namespace {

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

bool IsDotted(const TPen& pen) { return pen.Style == psDot && pen.Width <= 1; }

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void TCanvas::LineTo(int x, int y)
{
    if (FSurface) {
        PixelPaint paint = PenPaint(Pen);
        LineShape line{FPenPos.X, FPenPos.Y, x, y, Pen.Width, Pen.Style == psDot};
        ClipBox straight;
        if (StraightLineBox(line, straight)) {
            PaintBox(*FSurface, straight, paint);
        } else {
            ForEachLineSpan(line, SurfaceBox(*FSurface), [&](int row, int left, int right) {
                PaintSpan(FSurface->Row(row), row, left, right, paint);
            });
        }
    }
    FPenPos = {x, y};
}

void TCanvas::FillRect(const TRect& rect)
{
    if (!FSurface || Brush.Style == bsClear)
        return;
    PixelPaint paint{PixelPaint::Copy, {ColorToPixel(Brush.Color)}, Brush.Style == bsBDiagonal};
    PaintBox(*FSurface, {rect.Left, rect.Top, rect.Right, rect.Bottom}, paint);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!FSurface)
        return;
    const ClipBox box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    if (box.IsEmpty())
        return;
    PixelPaint pen = PenPaint(Pen);
    std::optional<PixelPaint> inside = InsidePaint(Brush, Pen.Mode);
    if (IsDotted(Pen)) {
        if (inside)
            PaintBox(*FSurface, {box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, *inside);
        PaintDottedFrame(*FSurface, box, pen);
        return;
    }
    // The pen covers the frame between the outer box and the hole, which the brush fills.
    std::int64_t width = std::max(Pen.Width, 1);
    std::int64_t before = width / 2;
    std::int64_t after = (width - 1) / 2;
    const ClipBox outer{box.Left - before, box.Top - before, box.Right + after, box.Bottom + after};
    const ClipBox hole{box.Left + after + 1, box.Top + after + 1, box.Right - 1 - before, box.Bottom - 1 - before};
    if (hole.IsEmpty()) {
        PaintBox(*FSurface, outer, pen);
        return;
    }
    PaintBox(*FSurface, {outer.Left, outer.Top, outer.Right, hole.Top}, pen);
    PaintBox(*FSurface, {outer.Left, hole.Top, hole.Left, hole.Bottom}, pen);
    PaintBox(*FSurface, {hole.Right, hole.Top, outer.Right, hole.Bottom}, pen);
    PaintBox(*FSurface, {outer.Left, hole.Bottom, outer.Right, outer.Bottom}, pen);
    if (inside)
        PaintBox(*FSurface, hole, *inside);
}

bool TCanvas::RectangleCoversBox() const { return Pen.Mode == pmCopy && !IsDotted(Pen) && Brush.Style == bsSolid; }

void TCanvas::Polygon(std::span<const TPoint> points)
{
    if (!FSurface)
        return;
    PixelPaint pen = PenPaint(Pen);
    std::optional<PixelPaint> inside = InsidePaint(Brush, Pen.Mode);
    FCoverage.Cover(points, Pen.Width, Pen.Style == psDot, inside.has_value(), SurfaceBox(*FSurface));
    const ClipBox& box = FCoverage.Box();
    for (std::int64_t y = box.Top; y < box.Bottom; ++y) {
        const std::uint8_t* marks = FCoverage.Row(y);
        std::uint32_t* row = FSurface->Row(static_cast<int>(y));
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
    if (!font) {
        FPenPos = {x, y};
        return;
    }
    const std::int64_t width = MeasureText(*font, text);
    const std::uint32_t colour = ColorToPixel(FFont.Color());
    if (FSurface && Brush.Style == bsSolid) {
        const std::uint32_t background = ColorToPixel(Brush.Color);
        if (const TextCell* cell = FTexts.Cells().Find(*font, text, colour, background, FFont.Style())) {
            CopyPixels(*FSurface, cell->Pixels, x, y);
            if (cell->Overhangs)
                DrawTextOutsideCell(*FSurface, *font, x, y, text, colour);
        } else {
            PaintBox(*FSurface, {x, y, x + width, std::int64_t{y} + font->CellHeight()},
                     {PixelPaint::Copy, {background}, false});
            DrawText(*FSurface, *font, x, y, text, colour, FFont.Style());
        }
    } else if (FSurface) {
        DrawText(*FSurface, *font, x, y, text, colour, FFont.Style());
    }
    FPenPos = {ClampToInt(x + width), y};
}

int TCanvas::TextWidth(std::string_view text) const
{
    SizedFont* font = FTexts.FontFor(FFont);
    return font ? MeasureText(*font, text) : 0;
}
