// SPDX-License-Identifier: MIT
#include "platform/vcl/HeadlessHost.h"

THeadlessHost::THeadlessHost(TGraphicControl& control, ErrorHandler onError)
    : TSurfaceHost(control, std::move(onError))
{
}

bool THeadlessHost::ProcessUntilIdle(int maxRounds)
{
    // A paint that invalidates again leaves another pending, so maxRounds stops a control that
    // always does so.
    for (int round = 0; round < maxRounds && PaintPending(); ++round)
        ProcessPending();
    return !PaintPending();
}
