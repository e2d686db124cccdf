// SPDX-License-Identifier: MIT
#pragma once
// What shows a windowless control and delivers its events: it owns the surface the
// control's canvas draws on, turns invalidates into later paints, shows drawing done outside
// a paint, and delivers presses, moves and releases under the delivery rule: from a
// left-button press to its release every move and the release reach the control, also
// outside it; otherwise only while the pointer is over it. An exception that leaves a
// handler goes to the error handling once.
//
// What a host shows again after an event: the whole surface, unless the event's handlers
// reported where they drew (ControlDrew); then only the boxes reported.

#include <exception>

#include "platform/vcl/Types.h"

class TControl;

class TControlHost {
public:
    virtual ~TControlHost() = default;
    // The control asks for a paint later.
    virtual void InvalidateControl(TControl& control) = 0;
    // The control asks for a paint now.
    virtual void RepaintControl(TControl& control) = 0;
    // The control's size changed: the surface follows it.
    virtual void ControlResized(TControl& control) = 0;
    // The control's position changed; a host that places it on screen follows it.
    virtual void ControlMoved(TControl&) { }
    // The control is going away.
    virtual void ControlDestroyed(TControl& control) = 0;
    // The control drew into box (client coordinates, Right and Bottom outside) while
    // handling an event, outside a paint. A control that reports any drawing of an event
    // reports all of it: the host shows only the boxes reported.
    virtual void ControlDrew(TControl&, const TRect&) { }
};
