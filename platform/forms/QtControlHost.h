// SPDX-License-Identifier: MIT
#pragma once
// The Qt host of a windowless control: a child widget at the control's place that shows
// the control's surface and feeds it Qt's mouse events. Any Qt widget can hold a graphic
// control through it:
//     auto* strip = new TCalstrip(nullptr);
//     new TQtControlHost(*strip, parentWidget);
//
// Painting: an invalidate asks Qt for an update, and the paint event runs the control's
// paint handler once for any number of invalidates before it shows the surface; a repaint
// runs the handler at once. An uncovered widget only shows the surface again, so a paint
// that raised is reported once and never repeats by itself. Drawing done outside a paint
// (in a mouse handler) is shown right after each mouse event: only the boxes the handler
// reported drawing (TControlHost::ControlDrew), or the whole surface when it reported none.
//
// Mouse delivery: Qt grabs the mouse from any press to the release of all buttons; the
// host narrows that to the platform's rule: from a left-button press to the left-button
// release every event reaches the control wherever the pointer is, otherwise only while
// the pointer is over it. A double click arrives as a press with ssDouble, moves without
// a button come through mouse tracking, and Ctrl, Shift and Alt become the shift state.
//
// Scale: the surface is drawn at the widget's device pixel ratio and shown as an image of
// that ratio, so that nothing is resampled; it follows the ratio as the widget moves to
// another screen or the screen's ratio changes.
//
// The control's Hint shows as a tooltip while its ShowHint holds. An exception that leaves
// a handler goes to the error handler (by default the application's handling) and never
// into Qt's event loop.

#include <QImage>
#include <QWidget>

#include "platform/vcl/SurfaceHost.h"

class TQtControlHost : public QWidget, public TSurfaceHost {
public:
    // Hosts the control from now on, at its Left and Top within parent; its first paint
    // comes with the first paint event.
    TQtControlHost(TGraphicControl& control, QWidget* parent, ErrorHandler onError = {});

    // The Qt host of a control, or null when it has none.
    static TQtControlHost* Of(const TControl& control);

    // The surface as last drawn.
    QImage Image() const;

    void InvalidateControl(TControl& control) override;
    void RepaintControl(TControl& control) override;
    void ControlResized(TControl& control) override;
    void ControlMoved(TControl& control) override;
    void ControlDestroyed(TControl& control) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PressEvent(QMouseEvent* event, TShiftState extra);
    // Shows at once what the last delivered mouse event changed on the surface.
    void ShowChanged();
    // Takes the widget's device pixel ratio for the surface; true when it changed.
    bool FollowScreen();

    // The surface's pixels as an image of the surface's ratio, without a copy; made again
    // when the surface's size changes, and with it where its pixels are.
    QImage FView;
    // The widget's device pixel ratio as the image is shown at.
    double FShownRatio = 1;
};
