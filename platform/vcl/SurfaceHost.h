// SPDX-License-Identifier: MIT
#pragma once
// The part every host shares: it owns the control's surface and points the control's canvas
// at it, turns invalidates into one pending paint, paints at once on a repaint, and delivers
// presses, moves and releases under the delivery rule. A host built on it adds how it shows
// the surface and where its events come from, by extending the TControlHost calls.

#include <cstdint>
#include <exception>
#include <functional>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Host.h"
#include "platform/vcl/Surface.h"
#include "platform/vcl/raster/Scale.h"

class TSurfaceHost : public TControlHost {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    // Hosts the control from now on; the surface takes its size and its canvas draws on
    // it. An exception leaving a paint or mouse handler goes to onError; without one it is
    // rethrown to the caller.
    explicit TSurfaceHost(TGraphicControl& control, ErrorHandler onError = {});
    ~TSurfaceHost() override;
    TSurfaceHost(const TSurfaceHost&) = delete;
    TSurfaceHost& operator=(const TSurfaceHost&) = delete;

    // The hosted control, or null once it is destroyed.
    TGraphicControl* Control() const { return FControl; }
    // The surface holds the control at the device pixel ratio of where it is shown:
    // round(Width * ratio) by round(Height * ratio) pixels, which its canvas draws on at that
    // scale (1 until set). A new ratio resizes the surface and asks for a paint.
    void SetScale(double ratio);
    double Scale() const { return FScale.Ratio(); }
    const DeviceScale& DevicePixels() const { return FScale; }

    TSurface& Surface() { return FSurface; }
    const TSurface& Surface() const { return FSurface; }
    bool PaintPending() const { return FPaintPending; }
    bool Captured() const { return FCaptured; }

    // Runs of the paint handler, InvalidateControl calls and RepaintControl calls.
    int Paints() const { return FPaints; }
    int Invalidates() const { return FInvalidates; }
    int Repaints() const { return FRepaints; }

    void InvalidateControl(TControl& control) override;
    void RepaintControl(TControl& control) override;
    void ControlResized(TControl& control) override;
    void ControlDestroyed(TControl& control) override;
    void ControlDrew(TControl& control, const TRect& box) override;

protected:
    // Lets go of the control hosted so far, as when the host is destroyed, and hosts this
    // one from now on, as if made for it: the surface takes its size (keeping its buffer
    // where the size fits), nothing is pending and the counts go on.
    void Host(TGraphicControl& control);

    // Asks for the first paint before any invalidate, for a host that shows the control
    // as soon as it is shown itself.
    void AskForPaint() { FPaintPending = true; }
    // Runs the one paint that any number of invalidates asked for. A paint that
    // invalidates again leaves a paint pending; a paint that raised leaves none. An
    // invisible control is not painted.
    void ProcessPending();

    // Delivery under the delivery rule: from a delivered left-button press to the
    // left-button release, every event reaches the control wherever the pointer is;
    // otherwise only while 0 <= x < Width and 0 <= y < Height. A disabled or invisible
    // control receives nothing. Each returns whether the event reached the control; a
    // handler may have freed the host by then, so the caller checks before touching it.
    bool Press(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y);
    bool Move(TShiftState shift, std::int16_t x, std::int16_t y);
    bool Release(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y);
    // The part of the control that the last delivered event changed, in logical pixels:
    // the boxes its handlers reported drawing, or the whole surface when they reported none
    // or when a paint ran. Empty when nothing changed that the host must show.
    TRect Changed() const;

private:
    void LetGo();
    void Paint();
    void FitSurface();
    TRect LogicalBox() const { return {0, 0, FLogicalWidth, FLogicalHeight}; }
    bool Receives(std::int16_t x, std::int16_t y) const;
    template <typename Delivery> void Deliver(Delivery delivery);

    TGraphicControl* FControl;
    ErrorHandler FOnError;
    TSurface FSurface;
    DeviceScale FScale;
    int FLogicalWidth = 0;
    int FLogicalHeight = 0;
    bool FPaintPending = false;
    bool FPainting = false;
    bool FCaptured = false;
    // The boxes that the handlers of the event delivered last reported drawing into, and
    // whether they reported any (a paint reports the whole surface).
    TRect FChanged;
    bool FDrawingReported = false;
    int FPaints = 0;
    int FInvalidates = 0;
    int FRepaints = 0;
};
