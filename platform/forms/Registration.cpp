// SPDX-License-Identifier: MIT
#include "platform/forms/Registration.h"

#include "platform/forms/Button.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Memo.h"
#include "platform/vcl/storage/VclClasses.h"

// Describes the form classes to the form storage, each by its name, its parent's name and the
// accessors of its published properties. The whole list runs inside RegisterOnce, parents before
// the classes that name them.
void RegisterFormClasses()
{
    RegisterOnce([] {
        // TComponent and TControl are named as parents below but not registered here, so the class
        // library has to come first.
        RegisterVclClasses();

        // A form publishes a list of its own, in the order forms are stored; the reader never
        // creates one, a form's class builds itself.
        RegisterAbstractClass(
            "TForm", "TComponent",
            {
                IntegerProperty<TForm>("Left", &TForm::Left, &TForm::SetLeft),
                IntegerProperty<TForm>("Top", &TForm::Top, &TForm::SetTop),
                IntegerProperty<TForm>("Width", &TForm::Width, &TForm::SetWidth),
                IntegerProperty<TForm>("Height", &TForm::Height, &TForm::SetHeight),
                TextProperty<TForm>("Caption", &TForm::Caption, &TForm::SetCaption),
                ObjectProperty<TControl>("Font", &TControl::Font),
                IntegerProperty<TForm>("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch),
                IntegerProperty<TForm>("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight),
            });

        // Abstract because its constructor is protected: it adds no properties and serves as the
        // parent of the three controls below.
        RegisterAbstractClass("TWinControl", "TControl", {});
        // The TabOrder default of -1 is the value FTabOrder starts with in TWinControl; change the
        // two together, here and for TButton.
        RegisterComponentClass<TMemo>(
            "TMemo", "TWinControl",
            {
                StringsProperty<TMemo>("Lines", &TMemo::Lines),
                IntegerProperty<TMemo>("TabOrder", &TMemo::TabOrder, &TMemo::SetTabOrder, DefaultValue{-1}),
            });
        RegisterComponentClass<TButton>(
            "TButton", "TWinControl",
            {
                TextProperty<TButton>("Caption", &TButton::Caption, &TButton::SetCaption, StoredNotEmpty),
                BooleanProperty<TButton>("Default", &TButton::Default, &TButton::SetDefault, DefaultValue{false}),
                IntegerProperty<TButton>("TabOrder", &TButton::TabOrder, &TButton::SetTabOrder, DefaultValue{-1}),
            });
        // TabOrder is listed per class, not on TWinControl, so a label publishes none although it
        // inherits the accessors.
        RegisterComponentClass<TLabel>(
            "TLabel", "TWinControl",
            {
                TextProperty<TLabel>("Caption", &TLabel::Caption, &TLabel::SetCaption, StoredNotEmpty),
            });
    });
}
