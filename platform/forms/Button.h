// SPDX-License-Identifier: MIT
#pragma once
// A push button. Clicking it runs OnClick. A Default button is drawn with the default
// frame, and Enter clicks it while it has the focus (in a memo Enter starts a new line).

#include "platform/forms/WinControl.h"
#include "platform/rtl/ShortString.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    const char* ClassName() const override { return "TButton"; }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value);
    bool Default() const { return FDefault; }
    void SetDefault(bool value);

    // Runs OnClick, as a click of the user does.
    virtual void Click();

protected:
    void UpdateWidget() override;

private:
    String FCaption;
    bool FDefault = false;
};
