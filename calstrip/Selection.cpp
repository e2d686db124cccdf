// SPDX-License-Identifier: MIT
// Range selection by mouse: a press below the caption band starts a drag, each move redraws
// an inverting rubber band, and the release snaps the band to whole day slots, paints the
// range and records it in SelectedStartDate and SelectedEndDate.

#include <algorithm>

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"

void TCalstrip::StartDrag(int x, int y)
{
    const int h = Height();
    FDragRect = {x, h - h / 3 + 1, x, h - 2};
    if (y > h / 3 && x > 1 && x < Width() - 1)
        FDragging = true;
}

// The band is drawn by inversion: drawing the previous band again removes it, so a move
// costs two rectangles and no repaint.
void TCalstrip::MouseMove(TShiftState shift, int x, int y)
{
    if (FDragging) {
        TCanvas& canvas = *Canvas();
        canvas.Pen.Mode = pmNot;
        canvas.Pen.Width = 1;
        canvas.Pen.Style = psDot;
        canvas.Brush.Style = bsBDiagonal;
        canvas.Rectangle(FDragRect.Left, FDragRect.Top, FDragRect.Right, FDragRect.Bottom);
        FDragRect.Right = x;
        if (FDragRect.Right < 2)
            FDragRect.Right = 2;
        if (FDragRect.Right > Width() - 2)
            FDragRect.Right = Width() - 2;
        canvas.Rectangle(FDragRect.Left, FDragRect.Top, FDragRect.Right, FDragRect.Bottom);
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

void TCalstrip::CommitDrag(bool ctrlHeld)
{
    FDragging = false;
    TCanvas& canvas = *Canvas();
    canvas.Pen.Style = psDot;
    canvas.Pen.Mode = pmNot;
    canvas.Brush.Style = bsBDiagonal;
    canvas.Rectangle(FDragRect.Left, FDragRect.Top, FDragRect.Right, FDragRect.Bottom);
    canvas.Pen.Mode = pmCopy;
    canvas.Brush.Style = bsSolid;

    // A strip narrower than DateSlots has no slot width to snap to: the band is gone and
    // nothing else changes.
    const int slotWidth = Width() / DateSlots();
    if (slotWidth == 0)
        return;

    if (!ctrlHeld) {
        canvas.Brush.Color = Color();
        canvas.FillRect({2, FDragRect.Top, Width(), FDragRect.Bottom});
    }

    // Each edge snaps to the start of the slot that holds it; the boundaries get their tick
    // marks on the way.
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

    // Widen by one slot, so the range runs from the smaller edge to the end of the slot of
    // the larger one, whichever way the pointer moved.
    TRect range;
    if (FDragRect.Right > FDragRect.Left) {
        FDragRect.Right += slotWidth;
        range = {FDragRect.Left, FDragRect.Top + 1, FDragRect.Right, FDragRect.Bottom - 1};
    } else {
        FDragRect.Left += slotWidth;
        range = {FDragRect.Right, FDragRect.Top + 1, FDragRect.Left, FDragRect.Bottom - 1};
    }
    int firstDay = range.Left / slotWidth + 1;
    int lastDay = range.Right / slotWidth;

    // The range is clipped to the days the month on show has, on the screen as in the
    // lists, so no impossible date is ever recorded. Both texts are built before the lists
    // change: an unreadable CurrentDate then loses no earlier range, and the repaint shows
    // them again.
    String startText;
    String endText;
    try {
        std::uint16_t year = 0, month = 0, day = 0;
        DecodeDate(StrToDate(CurrentDate()), year, month, day);
        const int monthDays = DaysInMonth(month, year);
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

    const bool rangeInMonth = firstDay <= lastDay;
    if (rangeInMonth && range.Left < range.Right)
        FillSelection(range);
    if (!ctrlHeld) {
        SelectedStartDate()->Clear();
        SelectedEndDate()->Clear();
    }
    if (rangeInMonth) {
        SelectedStartDate()->Add(startText);
        SelectedEndDate()->Add(endText);
    }
    PaintTickMarks();
}
