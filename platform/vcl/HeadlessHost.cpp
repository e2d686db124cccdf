#include "platform/vcl/HeadlessHost.h"

THeadlessHost::THeadlessHost(TGraphicControl& control, ErrorHandler onError)
    : FControl(&control)
    , FOnError(std::move(onError))
    , FSurface(control.Width(), control.Height())
{
    control.SetHost(this);
    control.Canvas()->SetSurface(&FSurface);
}

THeadlessHost::~THeadlessHost()
{
    if (!FControl)
        return;
    FControl->SetHost(nullptr);
    FControl->Canvas()->SetSurface(nullptr);
}

void THeadlessHost::ProcessPending()
{
    if (!FPaintPending)
        return;
    FPaintPending = false;
    Paint();
}

bool THeadlessHost::ProcessUntilIdle(int maxRounds)
{
    for (int round = 0; round < maxRounds && FPaintPending; ++round)
        ProcessPending();
    return !FPaintPending;
}

void THeadlessHost::Paint()
{
    if (!FControl || !FControl->Visible())
        return;
    ++FPaints;
    FPainting = true;
    try {
        FControl->PerformPaint();
    } catch (...) {
        FPainting = false;
        FPaintPending = false;
        if (!FOnError)
            throw;
        FOnError(std::current_exception());
        return;
    }
    FPainting = false;
}

bool THeadlessHost::Receives(std::int16_t x, std::int16_t y) const
{
    if (!FControl || !FControl->Enabled() || !FControl->Visible())
        return false;
    if (FCaptured)
        return true;
    return x >= 0 && y >= 0 && x < FControl->Width() && y < FControl->Height();
}

template <typename Delivery>
void THeadlessHost::Deliver(Delivery delivery)
{
    try {
        delivery(*FControl);
    } catch (...) {
        if (!FOnError)
            throw;
        FOnError(std::current_exception());
    }
}

void THeadlessHost::Press(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y)
{
    if (!Receives(x, y))
        return;
    if (button == mbLeft)
        FCaptured = true;
    Deliver([&](TControl& control) { control.PerformMouseDown(button, shift, x, y); });
}

void THeadlessHost::Move(TShiftState shift, std::int16_t x, std::int16_t y)
{
    if (!Receives(x, y))
        return;
    Deliver([&](TControl& control) { control.PerformMouseMove(shift, x, y); });
}

void THeadlessHost::Release(TMouseButton button, TShiftState shift, std::int16_t x, std::int16_t y)
{
    bool receives = Receives(x, y);
    if (button == mbLeft)
        FCaptured = false;
    if (!receives)
        return;
    Deliver([&](TControl& control) { control.PerformMouseUp(button, shift, x, y); });
}

void THeadlessHost::InvalidateControl(TControl&)
{
    ++FInvalidates;
    FPaintPending = true;
}

void THeadlessHost::RepaintControl(TControl&)
{
    ++FRepaints;
    if (FPainting) {
        FPaintPending = true;
        return;
    }
    FPaintPending = false;
    Paint();
}

void THeadlessHost::ControlResized(TControl& control)
{
    FSurface.Resize(control.Width(), control.Height());
}

void THeadlessHost::ControlDestroyed(TControl&)
{
    FControl = nullptr;
    FCaptured = false;
    FPaintPending = false;
}
