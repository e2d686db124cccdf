// SPDX-License-Identifier: MIT
// Range selection by mouse: a press below the caption band starts a drag, each move redraws
// an inverting rubber band, and the release snaps the band to whole day slots, paints the
// range and records it in SelectedStartDate and SelectedEndDate.

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "calstrip/Calstrip.h"
#include "platform/vcl/Host.h"

void TCalstrip::StartDrag(int x, int y)
{
    const int h = Height();
    FDragRect = {x, h - h / 3 + 1, x, h - 2};
    if (y > h / 3 && x > 1 && x < Width() - 1)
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
void TCalstrip::MouseMove(TShiftState shift, int x, int y)
{
    if (FDragging) {
        const int previousRight = FDragRect.Right;
        InvertBand();
        FDragRect.Right = std::min(std::max(x, 2), Width() - 2);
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

// Each edge of the band snaps to the start of the slot that holds it, and the boundaries
// get their tick marks on the way; then the band widens by one slot, so the range runs from
// the smaller edge to the end of the slot of the larger one, whichever way the pointer
// moved. The range's box on the selection band.
TRect TCalstrip::SnapBandToSlots(int slotWidth)
{
    TCanvas& canvas = *Canvas();
    const int h = Height();
    const int left = FDragRect.Left;
    const int right = FDragRect.Right;
    for (int boundary = 2; boundary < Width() - 1; boundary += slotWidth) {
        canvas.Pen.Color = LineSelectColor();
        canvas.Pen.Style = psSolid;
        canvas.MoveTo(boundary, h - h / 3);
        canvas.LineTo(boundary, h - 2);
        if (boundary <= left && left < boundary + slotWidth)
            FDragRect.Left = boundary;
        if (boundary <= right && right < boundary + slotWidth)
            FDragRect.Right = boundary;
    }
    if (FDragRect.Right > FDragRect.Left) {
        FDragRect.Right += slotWidth;
        return {FDragRect.Left, FDragRect.Top + 1, FDragRect.Right, FDragRect.Bottom - 1};
    }
    FDragRect.Left += slotWidth;
    return {FDragRect.Right, FDragRect.Top + 1, FDragRect.Left, FDragRect.Bottom - 1};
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

void TCalstrip::CommitDrag(bool ctrlHeld)
{
    FDragging = false;
    EraseBand();

    // A strip narrower than DateSlots has no slot width to snap to: the band is gone and
    // nothing else changes.
    const int slotWidth = Width() / DateSlots();
    if (slotWidth == 0)
        return;

    if (!ctrlHeld) {
        Canvas()->Brush.Color = Color();
        Canvas()->FillRect({2, FDragRect.Top, Width(), FDragRect.Bottom});
    }
    TRect range = SnapBandToSlots(slotWidth);
    int firstDay = range.Left / slotWidth + 1;
    int lastDay = range.Right / slotWidth;

    // The range is clipped to the days the month on show has, on the screen as in the
    // lists, so no impossible date is ever recorded. An unreadable CurrentDate fails the
    // commit here, and the repaint shows the stored ranges again.
    String startText;
    String endText;
    try {
        const std::chrono::year_month_day shown = ShownDate();
        const int monthDays
            = static_cast<int>(static_cast<unsigned>((shown.year() / shown.month() / std::chrono::last).day()));
        firstDay = std::max(firstDay, 1);
        lastDay = std::min(lastDay, monthDays);
        range.Left = std::max(range.Left, 2);
        range.Right = std::min(range.Right, 2 + monthDays * slotWidth);
        if (firstDay <= lastDay) {
            startText = SlotDateText(static_cast<std::int16_t>(firstDay));
            endText = SlotDateText(static_cast<std::int16_t>(lastDay));
        }
    } catch (...) {
        Invalidate();
        throw;
    }

    if (!startText.empty() && range.Left < range.Right)
        FillSelection(range);
    RecordRange(ctrlHeld, startText, endText);
    PaintTickMarks(Layout());
}
