// SPDX-License-Identifier: MIT
#pragma once
// A host with no window system, for tests, benchmarks and the renderer. It hosts one
// graphic control, paints it into its own surface when pending work is processed, and takes
// mouse events in the control's client coordinates.

#include "platform/vcl/SurfaceHost.h"

class THeadlessHost : public TSurfaceHost {
public:
    // Hosts the control from now on. An exception leaving a paint or mouse handler goes to
    // onError; without one it is rethrown to the caller.
    explicit THeadlessHost(TGraphicControl& control, ErrorHandler onError = {});

    // One host for many controls in turn: the control hosted so far is let go, and this
    // one is hosted as by a new host, in the surface kept (whose pixels it paints over).
    using TSurfaceHost::Host;

    using TSurfaceHost::ProcessPending;
    // Processes pending work until none is left, for at most maxRounds rounds; returns
    // whether the host ended idle.
    bool ProcessUntilIdle(int maxRounds = 8);

    // Mouse events in client coordinates, signed 16-bit, with the caller's shift state as
    // given.
    using TSurfaceHost::Move;
    using TSurfaceHost::Press;
    using TSurfaceHost::Release;
};
