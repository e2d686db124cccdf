// SPDX-License-Identifier: MIT
// Range selection by mouse: a press below the caption band starts a drag, each move redraws
// an inverting rubber band, and the release snaps the band to whole day slots, paints the
// range and records it in SelectedStartDate and SelectedEndDate.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "calstrip/Calstrip.h"
#include "platform/vcl/Host.h"

namespace paint = calstrip::paint;

// Every press moves the band's anchor there, also one that starts no drag.
void TCalstrip::StartDrag(int x, int y)
{
    const calstrip::StripLayout layout = Layout();
    FDragRect = paint::RectOf(calstrip::DragBand(layout, x, x));
    if (calstrip::StartsBand(layout, {x, y}))
        FDragging = true;
}

void TCalstrip::InvertBand()
{
    TCanvas& canvas = *Canvas();
    const TPen pen = canvas.Pen;
    const TBrushStyle brushStyle = canvas.Brush.Style;
    canvas.Pen.Mode = pmNot;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psDot;
    canvas.Brush.Style = bsBDiagonal;
    canvas.Rectangle(FDragRect.Left, FDragRect.Top, FDragRect.Right, FDragRect.Bottom);
    canvas.Pen = pen;
    canvas.Brush.Style = brushStyle;
}

// The band is drawn by inversion: drawing the previous band again removes it, so a move
// costs two rectangles and no repaint, and the host shows again only the two bands' box.
// The new edge is found first, so that a failure there leaves the band drawn where it was.
void TCalstrip::MouseMove(TShiftState shift, int x, int y)
{
    if (FDragging) {
        const int previousRight = FDragRect.Right;
        const int edge = calstrip::BandEdge(Layout(), x);
        InvertBand();
        FDragRect.Right = edge;
        InvertBand();
        if (Host()) {
            const auto [left, right] = std::minmax({FDragRect.Left, previousRight, FDragRect.Right});
            const auto [top, bottom] = std::minmax(FDragRect.Top, FDragRect.Bottom);
            Host()->ControlDrew(*this, {left, top, right, bottom});
        }
    }
    TPaintBox::MouseMove(shift, x, y);
}

// What counts is the Ctrl key at the release, not at the press.
void TCalstrip::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (FDragging)
        CommitDrag((shift & ssCtrl) != 0);
    TPaintBox::MouseUp(button, shift, x, y);
}

// Removes the band, leaving the pen and brush ready for the solid drawing that follows.
void TCalstrip::EraseBand()
{
    TCanvas& canvas = *Canvas();
    canvas.Pen.Style = psDot;
    canvas.Pen.Mode = pmNot;
    canvas.Brush.Style = bsBDiagonal;
    canvas.Rectangle(FDragRect.Left, FDragRect.Top, FDragRect.Right, FDragRect.Bottom);
    canvas.Pen.Mode = pmCopy;
    canvas.Brush.Style = bsSolid;
}

// The snap passes every tick boundary and draws its line, in the pen's width and mode.
void TCalstrip::SnapDragRect(const calstrip::StripLayout& layout, const calstrip::SnappedBand& band)
{
    TCanvas& canvas = *Canvas();
    for (int boundary = 0; boundary < layout.TickCount(); ++boundary) {
        const int x = layout.BoundaryX(boundary);
        canvas.Pen.Color = LineSelectColor();
        canvas.Pen.Style = psSolid;
        canvas.MoveTo(x, layout.Bands().DayBandBottom);
        canvas.LineTo(x, layout.Bands().DragBottom());
    }
    FDragRect.Left = band.Left;
    FDragRect.Right = band.Right;
}

// Without Ctrl the new range replaces every stored one: both lists and their model are built
// aside and then swapped in, which cannot fail. With Ctrl it is appended to both lists and the
// model, each taken back when a later one fails, so that a Ctrl release costs the same however
// many ranges are stored. Either way a failure on the way (out of memory) leaves the lists
// and the model as they were.
void TCalstrip::RecordRange(bool ctrlHeld, const String& startText, const String& endText)
{
    if (ctrlHeld) {
        if (!startText.empty())
            AppendRange(startText, endText);
        return;
    }
    TDateList starts, ends;
    std::vector<calstrip::StoredRanges::Entry> startDays, endDays;
    if (!startText.empty()) {
        starts.Add(startText);
        ends.Add(endText);
        startDays.push_back(ReadDay(startText));
        endDays.push_back(ReadDay(endText));
    }
    FSelectedStartDate->TakeLinesOf(starts);
    FSelectedEndDate->TakeLinesOf(ends);
    FModel.ranges.AssignStarts(std::move(startDays));
    FModel.ranges.AssignEnds(std::move(endDays));
}

void TCalstrip::AppendRange(const String& startText, const String& endText)
{
    FSelectedStartDate->AddQuietly(startText);
    try {
        FSelectedEndDate->AddQuietly(endText);
    } catch (...) {
        FSelectedStartDate->TakeBackLast();
        throw;
    }
    try {
        FModel.ranges.AppendPair(ReadDay(startText), ReadDay(endText));
    } catch (...) {
        FSelectedStartDate->TakeBackLast();
        FSelectedEndDate->TakeBackLast();
        throw;
    }
}

// The band snaps to whole slots: each edge to the start of the slot that holds it, the
// larger one then to its slot's end, so the range runs whole slots whichever way the pointer
// moved.
void TCalstrip::CommitDrag(bool ctrlHeld)
{
    FDragging = false;
    EraseBand();

    // A strip narrower than DateSlots has no slot width to snap to: the band is gone and
    // nothing else changes.
    const calstrip::StripLayout layout = Layout();
    const std::optional<calstrip::SnappedBand> snapped = calstrip::SnapBand(layout, FDragRect.Left, FDragRect.Right);
    if (!snapped)
        return;

    if (!ctrlHeld) {
        Canvas()->Brush.Color = Color();
        Canvas()->FillRect({2, FDragRect.Top, Width(), FDragRect.Bottom});
    }
    SnapDragRect(layout, *snapped);

    // The range is clipped to the days the month on show has, on the screen as in the
    // lists, so no impossible date is ever recorded. An unreadable CurrentDate fails the
    // commit here, and the repaint shows the stored ranges again.
    calstrip::SnappedBand range;
    String startText;
    String endText;
    try {
        range = snapped->ClippedToMonth(layout, MonthLength(ShownDate()));
        if (range.FirstDay <= range.LastDay) {
            startText = SlotDateText(static_cast<std::int16_t>(range.FirstDay));
            endText = SlotDateText(static_cast<std::int16_t>(range.LastDay));
        }
    } catch (...) {
        Invalidate();
        throw;
    }

    if (!startText.empty() && range.Range.Left < range.Range.Right)
        FillSelection(paint::RectOf(range.Range));
    RecordRange(ctrlHeld, startText, endText);
    PaintTickMarks(layout);
}
