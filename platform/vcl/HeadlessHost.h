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

    // Hosts the control from now on; the surface takes its size and its canvas draws on
    // it. An exception leaving a paint or mouse handler goes to onError; without one it is
    // rethrown to the caller.
    explicit THeadlessHost(TGraphicControl& control, ErrorHandler onError = {});
    ~THeadlessHost() override;
    THeadlessHost(const THeadlessHost&) = delete;
    THeadlessHost& operator=(const THeadlessHost&) = delete;

    TSurface& Surface() { return FSurface; }
    // Runs the one paint that any number of invalidates asked for. A paint that
    // invalidates again leaves a paint pending for the next call; a paint that raised
    // leaves none. An invisible control is not painted.
    void ProcessPending();
    // Processes pending work until none is left, for at most maxRounds rounds; returns
    // whether the host ended idle.
    bool ProcessUntilIdle(int maxRounds = 8);
    bool PaintPending() const { return FPaintPending; }

    // Delivery under the delivery rule: from a delivered left-button press to the
    // left-button release, every event reaches the control wherever the pointer is;
    // otherwise only while 0 <= x < Width and 0 <= y < Height. A disabled or invisible
    // control receives nothing. Coordinates are signed 16-bit, the shift state the
    // caller's as given.
    void Press(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y);
    void Move(TShiftState shift, std::int16_t x, std::int16_t y);
    void Release(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y);
    bool Captured() const { return FCaptured; }

    // Runs of the paint handler, InvalidateControl calls and RepaintControl calls.
    int Paints() const { return FPaints; }
    int Invalidates() const { return FInvalidates; }
    int Repaints() const { return FRepaints; }

    void InvalidateControl(TControl& control) override;
    void RepaintControl(TControl& control) override;
    void ControlResized(TControl& control) override;
    void ControlDestroyed(TControl& control) override;

private:
    void Paint();
    bool Receives(std::int16_t x, std::int16_t y) const;
    template <typename Delivery>
    void Deliver(Delivery delivery);

    TGraphicControl* FControl;
    ErrorHandler FOnError;
    TSurface FSurface;
    bool FPaintPending = false;
    bool FPainting = false;
    bool FCaptured = false;
    int FPaints = 0;
    int FInvalidates = 0;
    int FRepaints = 0;
};
