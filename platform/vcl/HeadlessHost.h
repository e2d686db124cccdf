#pragma once
// A host with no window system, for tests, benchmarks and the renderer. It hosts one
// graphic control, paints it into its own surface when pending work is processed, and takes
// mouse events in the control's client coordinates.

#include <cstdint>
#include <exception>
#include <functional>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Host.h"
#include "platform/vcl/Surface.h"

class THeadlessHost : public TControlHost {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    // Hosts the control (which must be a TGraphicControl) from now on; the surface takes
    // its size. Without an error handler an exception leaving a handler is rethrown.
    explicit THeadlessHost(TGraphicControl& control, ErrorHandler onError = {});
    ~THeadlessHost() override;

    TSurface& Surface() { return FSurface; }
    // Runs the paint that an invalidate asked for, if any.
    void ProcessPending();
    bool PaintPending() const { return FPaintPending; }

    // Delivery of events under the delivery rule; coordinates are signed 16-bit.
    void Press(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y);
    void Move(TShiftState shift, std::int16_t x, std::int16_t y);
    void Release(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y);

    int Paints() const { return FPaints; }
    int Invalidates() const { return FInvalidates; }

    void InvalidateControl(TControl& control) override;
    void RepaintControl(TControl& control) override;
    void ControlResized(TControl& control) override;
    void ControlDestroyed(TControl& control) override;

private:
    TGraphicControl* FControl;
    ErrorHandler FOnError;
    TSurface FSurface;
    bool FPaintPending = false;
    bool FCaptured = false;
    int FPaints = 0;
    int FInvalidates = 0;
};
