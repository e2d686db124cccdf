// SPDX-License-Identifier: MIT
#pragma once
// A form: a top-level window whose client area holds the controls parented to it. Left,
// Top, Width and Height are the window's outer bounds; the client area lies inside a
// frame of FrameWidth pixels and a caption of CaptionHeight pixels. A form is built from
// its stored description by the constructor of its class, and it starts hidden.

#include <string_view>

#include "platform/forms/WinControl.h"
#include "platform/rtl/ShortString.h"
#include "platform/vcl/storage/BindingTables.h"

class TForm : public TWinControl {
public:
    static constexpr int FrameWidth = 4;
    static constexpr int CaptionHeight = 19;

    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    const char* ClassName() const override { return "TForm"; }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value);
    // The screen resolution and the text height the layout was made for; stored with the
    // form, and the layout is used as it stands.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

    int ClientWidth() const;
    int ClientHeight() const;

    // Places the controls on the window and shows it.
    void Show();
    // Hides the window; closing the application's main form ends the application.
    void Close();

protected:
    // Builds the form from its stored description: creates the components it lists with
    // their stored properties, sets the fields named like them and binds events to the
    // handlers by name. Raises EReadError for a description that does not fit the form.
    void ReadDescription(std::string_view description, const TFieldTable& fields, const THandlerTable& handlers);

    void UpdateWidget() override;

private:
    friend class TFormWindow;
    void WindowClosed();

    String FCaption;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
};
