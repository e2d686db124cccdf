// SPDX-License-Identifier: MIT
#include "platform/vcl/SurfaceHost.h"

namespace {

// Hands the exception being handled to the error handling, or rethrows it when there is none.
void Report(const TSurfaceHost::ErrorHandler& onError)
{
    // Works only while a catch block is running: the bare throw rethrows the exception being
    // handled, and with none in flight it would end the program.
    if (!onError)
        throw;
    onError(std::current_exception());
}

}  // namespace

TSurfaceHost::TSurfaceHost(TGraphicControl& control, ErrorHandler onError)
    : FControl(nullptr)
    , FOnError(std::move(onError))
{
    // FControl must already be null here, since Host begins with LetGo, which would otherwise
    // follow an unset pointer.
    Host(control);
}

// A control that outlives the host must not keep pointers to it or to its surface.
TSurfaceHost::~TSurfaceHost() { LetGo(); }

void TSurfaceHost::Host(TGraphicControl& control)
{
    LetGo();
    FControl = &control;
    FLogicalWidth = control.Width();
    FLogicalHeight = control.Height();
    FitSurface();
    FPaintPending = false;
    FCaptured = false;
    FChanged = {};
    FDrawingReported = false;
    control.SetHost(this);
    control.Canvas()->SetSurface(&FSurface);
    control.Canvas()->SetScale(FScale.Ratio());
}

void TSurfaceHost::LetGo()
{
    if (!FControl)
        return;
    // Undoes what Host set on the control, which goes back to no host, no surface and scale 1.
    // After ControlDestroyed there is nothing to undo, as FControl is null.
    FControl->SetHost(nullptr);
    FControl->Canvas()->SetSurface(nullptr);
    FControl->Canvas()->SetScale(1);
    FControl = nullptr;
}

void TSurfaceHost::SetScale(double ratio)
{
    const DeviceScale scale(ratio);
    if (scale == FScale)
        return;
    FScale = scale;
    if (FControl)
        FControl->Canvas()->SetScale(ratio);
    FitSurface();
    FPaintPending = true;
}

void TSurfaceHost::FitSurface()
{
    // With a ratio of 1.5, a control of 100 by 20 gets a surface of 150 by 30; mouse events and
    // reported boxes stay in the logical 100 by 20.
    FSurface.Resize(static_cast<int>(FScale.Edge(FLogicalWidth)), static_cast<int>(FScale.Edge(FLogicalHeight)));
}

void TSurfaceHost::ProcessPending()
{
    if (!FPaintPending)
        return;
    // Cleared before the paint, so that an invalidate made by the paint handler survives as the
    // next pending paint.
    FPaintPending = false;
    Paint();
}

void TSurfaceHost::Paint()
{
    if (!FControl || !FControl->Visible())
        return;
    ++FPaints;
    FPainting = true;
    // A paint counts as drawing the whole control, so a repaint from inside a mouse handler makes
    // Changed return the full box, and boxes reported later cannot shrink it.
    FChanged = LogicalBox();
    FDrawingReported = true;
    try {
        FControl->PerformPaint();
    } catch (...) {
        FPainting = false;
        // Drops even an invalidate made before the exception, so a handler that keeps raising is
        // not run again by each ProcessPending.
        FPaintPending = false;
        Report(FOnError);
        return;
    }
    FPainting = false;
}

bool TSurfaceHost::Receives(std::int16_t x, std::int16_t y) const
{
    if (!FControl || !FControl->Enabled() || !FControl->Visible())
        return false;
    if (FCaptured)
        return true;
    return FControl->ClientRect().Contains(x, y);
}

template <typename Delivery> void TSurfaceHost::Deliver(Delivery delivery)
{
    // A handler may free what holds this host, and the host with it: the error handling
    // must not be reached through it afterwards.
    ErrorHandler onError = FOnError;
    // Only what happens before the handler returns is noted: the host may be gone after.
    FChanged = {};
    FDrawingReported = false;
    try {
        // Callers check Receives first, which guarantees that FControl is not null.
        delivery(*FControl);
    } catch (...) {
        Report(onError);
    }
}

TRect TSurfaceHost::Changed() const { return FDrawingReported ? FChanged : LogicalBox(); }

bool TSurfaceHost::Press(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y)
{
    if (!Receives(x, y))
        return false;
    // Set before delivery because the handler may free the host. Other buttons do not capture.
    if (button == mbLeft)
        FCaptured = true;
    Deliver([&](TControl& control) { control.PerformMouseDown(button, shift, x, y); });
    return true;
}

bool TSurfaceHost::Move(TShiftState shift, std::int16_t x, std::int16_t y)
{
    if (!Receives(x, y))
        return false;
    Deliver([&](TControl& control) { control.PerformMouseMove(shift, x, y); });
    return true;
}

bool TSurfaceHost::Release(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y)
{
    // Read before the capture ends, so a left release outside the control still reaches it. The
    // capture ends even when a disabled or hidden control misses the release.
    bool receives = Receives(x, y);
    if (button == mbLeft)
        FCaptured = false;
    if (!receives)
        return false;
    Deliver([&](TControl& control) { control.PerformMouseUp(button, shift, x, y); });
    return true;
}

void TSurfaceHost::InvalidateControl(TControl&)
{
    ++FInvalidates;
    FPaintPending = true;
}

void TSurfaceHost::RepaintControl(TControl&)
{
    ++FRepaints;
    // A repaint asked for by the paint handler itself is put off, not nested, which would recurse.
    if (FPainting) {
        FPaintPending = true;
        return;
    }
    FPaintPending = false;
    Paint();
}

void TSurfaceHost::ControlResized(TControl& control)
{
    FLogicalWidth = control.Width();
    FLogicalHeight = control.Height();
    FitSurface();
}

void TSurfaceHost::ControlDrew(TControl&, const TRect& box)
{
    FDrawingReported = true;
    // Keeps one bounding box: {0, 0, 10, 10} and {20, 5, 30, 15} give {0, 0, 30, 15}. A box wholly
    // outside adds nothing but still counts as reported.
    FChanged = FChanged.United(box.Intersected(LogicalBox()));
}

void TSurfaceHost::ControlDestroyed(TControl&)
{
    FControl = nullptr;
    FCaptured = false;
    FPaintPending = false;
}
