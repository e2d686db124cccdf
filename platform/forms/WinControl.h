// SPDX-License-Identifier: MIT
#pragma once
// A windowed control: a control shown by a widget of the toolkit, which paints itself and
// takes its own input (the form's window, memo editing, buttons). The widget is made with
// the control and follows it: its bounds, font, visibility and enabled state. The widgets
// of child controls are placed on the parent's when the form is shown, the graphic ones
// on hosts of their own, in the order of Controls() (the first lowest).

#include <memory>

#include "platform/vcl/Controls.h"

class TNativeWidget;  // the toolkit's widget, see platform/forms/QtAccess.h

class TWinControl : public TControl {
public:
    ~TWinControl() override;
    const char* ClassName() const override { return "TWinControl"; }

    // The place in the parent's tab order: lower first; controls of equal TabOrder in the
    // order they were parented. -1 (the default) comes after all numbered ones.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value);

    // Gives the control the keyboard focus; whether it has it.
    void SetFocus();
    bool Focused() const;

    // A windowed control paints itself: invalidating it brings its widget up to date.
    void Invalidate() override;

    TNativeWidget& Native() const { return *FNative; }

protected:
    TWinControl(TComponent* AOwner, std::unique_ptr<TNativeWidget> native);

    // Brings the widget up to date with the control. A derived class adds its own
    // properties and calls this.
    virtual void UpdateWidget();
    // Places the child controls' widgets on this one, then sets the tab order.
    void PlaceControls();
    void ParentChanged() override;

private:
    void SetTabChain();

    std::unique_ptr<TNativeWidget> FNative;
    int FTabOrder = -1;
};
