// SPDX-License-Identifier: MIT
#pragma once
// A label: a line of text on the form, which takes no focus. Its widget is never narrower
// than the caption, so the text is never cut.

#include "platform/forms/WinControl.h"
#include "platform/rtl/ShortString.h"

class TLabel : public TWinControl {
public:
    explicit TLabel(TComponent* AOwner);
    const char* ClassName() const override { return "TLabel"; }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value);

protected:
    void UpdateWidget() override;

private:
    String FCaption;
};
