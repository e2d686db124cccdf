// SPDX-License-Identifier: MIT
#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "platform/vcl/raster/Line.h"
#include "platform/vcl/raster/Paint.h"
#include "platform/vcl/raster/Polygon.h"
#include "platform/vcl/raster/SurfacePaint.h"
#include "platform/vcl/text/GlyphCache.h"
#include "platform/vcl/text/TextCells.h"
#include "platform/vcl/text/TextRenderer.h"

namespace {

PixelPaint PenPaint(const TPen& pen)
{
    if (pen.Mode == pmNot)
        return {PixelPaint::Invert, 0, false};
    return {PixelPaint::Copy, ColorToPixel(pen.Color), false};
}

// The brush as a figure's inside takes it, under the pen mode; none when the brush is clear.
std::optional<PixelPaint> InsidePaint(const TBrush& brush, TPenMode mode)
{
    if (brush.Style == bsClear)
        return std::nullopt;
    return PixelPaint{mode == pmNot ? PixelPaint::Invert : PixelPaint::Copy, ColorToPixel(brush.Color),
                      brush.Style == bsBDiagonal};
}

bool IsDotted(const TPen& pen) { return pen.Style == psDot && pen.Width <= 1; }

// The coverage of the polygons drawn last, with what it was computed from: a control that
// draws the same few polygons on every paint (the strip's arrow buttons) rasterises them once.
// One canvas draws at a time (the GUI thread), so all canvases share it.
class CoverageCache {
public:
    const PolygonCoverage& Cover(std::span<const TPoint> points, int penWidth, bool dotted, bool filled,
                                 const ClipBox& clip)
    {
        ++FClock;
        Entry* leastRecent = &FEntries[0];
        for (Entry& entry : FEntries) {
            if (entry.Used && entry.Is(points, penWidth, dotted, filled, clip)) {
                entry.LastUse = FClock;
                return entry.Coverage;
            }
            if (entry.LastUse < leastRecent->LastUse)
                leastRecent = &entry;
        }
        Entry& entry = *leastRecent;
        entry.Used = true;
        entry.Points.assign(points.begin(), points.end());
        entry.PenWidth = penWidth;
        entry.Dotted = dotted;
        entry.Filled = filled;
        entry.Clip = clip;
        entry.LastUse = FClock;
        entry.Coverage.Cover(points, penWidth, dotted, filled, clip);
        return entry.Coverage;
    }

private:
    struct Entry {
        bool Used = false;
        std::vector<TPoint> Points;
        int PenWidth = 0;
        bool Dotted = false;
        bool Filled = false;
        ClipBox Clip;
        std::uint64_t LastUse = 0;
        PolygonCoverage Coverage;

        bool Is(std::span<const TPoint> points, int penWidth, bool dotted, bool filled, const ClipBox& clip) const
        {
            return PenWidth == penWidth && Dotted == dotted && Filled == filled && Clip.Left == clip.Left
                && Clip.Top == clip.Top && Clip.Right == clip.Right && Clip.Bottom == clip.Bottom
                && std::equal(points.begin(), points.end(), Points.begin(), Points.end());
        }
    };

    std::array<Entry, 4> FEntries;
    std::uint64_t FClock = 0;
};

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
            PaintBox(*FSurface, straight.Left, straight.Right - 1, straight.Top, straight.Bottom - 1, paint);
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
    PixelPaint paint{PixelPaint::Copy, ColorToPixel(Brush.Color), Brush.Style == bsBDiagonal};
    PaintBox(*FSurface, rect.Left, std::int64_t{rect.Right} - 1, rect.Top, std::int64_t{rect.Bottom} - 1, paint);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!FSurface)
        return;
    std::int64_t l = std::min(left, right);
    std::int64_t r = std::max(left, right);
    std::int64_t t = std::min(top, bottom);
    std::int64_t b = std::max(top, bottom);
    if (l == r || t == b)
        return;
    PixelPaint pen = PenPaint(Pen);
    std::optional<PixelPaint> inside = InsidePaint(Brush, Pen.Mode);
    if (IsDotted(Pen)) {
        if (inside)
            PaintBox(*FSurface, l + 1, r - 2, t + 1, b - 2, *inside);
        PaintDottedFrame(*FSurface, l, t, r, b, pen);
        return;
    }
    // The pen covers the frame between the outer box and the hole, which the brush fills.
    std::int64_t width = std::max(Pen.Width, 1);
    std::int64_t before = width / 2;
    std::int64_t after = (width - 1) / 2;
    std::int64_t outerLeft = l - before;
    std::int64_t outerTop = t - before;
    std::int64_t outerRight = r - 1 + after;
    std::int64_t outerBottom = b - 1 + after;
    std::int64_t holeLeft = l + after + 1;
    std::int64_t holeTop = t + after + 1;
    std::int64_t holeRight = r - 2 - before;
    std::int64_t holeBottom = b - 2 - before;
    if (holeLeft > holeRight || holeTop > holeBottom) {
        PaintBox(*FSurface, outerLeft, outerRight, outerTop, outerBottom, pen);
        return;
    }
    PaintBox(*FSurface, outerLeft, outerRight, outerTop, holeTop - 1, pen);
    PaintBox(*FSurface, outerLeft, holeLeft - 1, holeTop, holeBottom, pen);
    PaintBox(*FSurface, holeRight + 1, outerRight, holeTop, holeBottom, pen);
    PaintBox(*FSurface, outerLeft, outerRight, holeBottom + 1, outerBottom, pen);
    if (inside)
        PaintBox(*FSurface, holeLeft, holeRight, holeTop, holeBottom, *inside);
}

bool TCanvas::RectangleCoversBox() const { return Pen.Mode == pmCopy && !IsDotted(Pen) && Brush.Style == bsSolid; }

void TCanvas::Polygon(std::span<const TPoint> points)
{
    if (!FSurface)
        return;
    static CoverageCache cache;
    PixelPaint pen = PenPaint(Pen);
    std::optional<PixelPaint> inside = InsidePaint(Brush, Pen.Mode);
    const PolygonCoverage& coverage
        = cache.Cover(points, Pen.Width, Pen.Style == psDot, inside.has_value(), SurfaceBox(*FSurface));
    const ClipBox& box = coverage.Box();
    for (std::int64_t y = box.Top; y < box.Bottom; ++y) {
        const std::uint8_t* marks = coverage.Row(y);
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
    SizedFont* font = SizedFontFor(FFont);
    std::int64_t width = 0;
    if (font && FSurface && Brush.Style == bsSolid) {
        std::uint32_t colour = ColorToPixel(FFont.Color());
        std::uint32_t background = ColorToPixel(Brush.Color);
        if (const TextCell* cell = FindTextCell(*font, text, colour, background, FFont.Style())) {
            // A cell is as wide as its text.
            width = cell->Pixels.Width();
            CopyPixels(*FSurface, cell->Pixels, x, y);
            if (cell->Overhangs)
                DrawTextOutsideCell(*FSurface, *font, x, y, text, colour);
        } else {
            width = MeasureText(*font, text);
            PaintBox(*FSurface, x, x + width - 1, y, std::int64_t{y} + font->CellHeight() - 1,
                     {PixelPaint::Copy, background, false});
            DrawText(*FSurface, *font, x, y, text, colour, FFont.Style());
        }
    } else if (font) {
        width = MeasureText(*font, text);
        if (FSurface)
            DrawText(*FSurface, *font, x, y, text, ColorToPixel(FFont.Color()), FFont.Style());
    }
    FPenPos = {ClampToInt(x + width), y};
}

int TCanvas::TextWidth(std::string_view text) const
{
    SizedFont* font = SizedFontFor(FFont);
    return font ? MeasureText(*font, text) : 0;
}

int TCanvas::TextHeight(std::string_view) const
{
    SizedFont* font = SizedFontFor(FFont);
    return font ? font->CellHeight() : 0;
}
