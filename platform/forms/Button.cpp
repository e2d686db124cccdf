// SPDX-License-Identifier: MIT
#include "platform/forms/Button.h"

#include <QPushButton>

#include "platform/forms/Application.h"
#include "platform/forms/QtAccess.h"
#include "platform/forms/QtText.h"

// Wraps a QPushButton, which the constructor creates, so the cast here holds. Setters store a
// value and UpdateWidget copies it to the widget. Clicks travel the other way, from the widget to
// OnClick.
static QPushButton& PushButton(const TButton& button) { return *static_cast<QPushButton*>(WidgetOf(button)); }

TButton::TButton(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<TNativeWidget>(new QPushButton))
{
    // Click is virtual, so a derived override runs too; CallHandler keeps its exceptions out of
    // Qt's event loop.
    QObject::connect(&PushButton(*this), &QPushButton::clicked, [this] { CallHandler([this] { Click(); }); });
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const String& value)
{
    FCaption = value;
    UpdateWidget();
}

void TButton::SetDefault(bool value)
{
    FDefault = value;
    UpdateWidget();
}

void TButton::Click() { OnClick()(this); }

void TButton::UpdateWidget()
{
    // The platform marks a mnemonic with '&' as Qt does.
    PushButton(*this).setText(ToQString(FCaption));
    PushButton(*this).setDefault(FDefault);
    TWinControl::UpdateWidget();
}
