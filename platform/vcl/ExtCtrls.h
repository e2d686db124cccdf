// SPDX-License-Identifier: MIT
#pragma once
// The paint box: a graphic control whose painting is its OnPaint event.

#include "platform/vcl/Controls.h"

class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* AOwner);
    const char* ClassName() const override { return "TPaintBox"; }

    const TNotifyEvent& OnPaint() const { return FOnPaint; }
    void SetOnPaint(TNotifyEvent value) { FOnPaint = std::move(value); }

protected:
    // Copies Font into the canvas, then raises OnPaint.
    void Paint() override;

private:
    TNotifyEvent FOnPaint;
};
