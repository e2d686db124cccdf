// SPDX-License-Identifier: MIT
#include "platform/vcl/ExtCtrls.h"

TPaintBox::TPaintBox(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 105, 105);
}

void TPaintBox::Paint()
{
    // Copied at each paint, because changing Font does not touch the canvas's font.
    Canvas()->Font().Assign(Font());
    FOnPaint(this);
}
