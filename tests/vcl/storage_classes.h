// SPDX-License-Identifier: MIT
#pragma once
// Classes of the storage tests: a form-like root that holds controls, offers handlers and
// fields, and a panel with a caption, a list of lines and a colour of its own.

#include <functional>
#include <string_view>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/storage/FormReader.h"
#include "platform/vcl/storage/VclClasses.h"

// Provides the classes that the storage tests read into: a root form and a panel whose properties
// are registered by name. RegisterTestClasses has to run before a description is read.
// TTestForm::Read then passes the description to ReadComponent along with the form's handler and
// field tables, which connect names in the text to its methods and pointers. Counters and
// last-seen values on both classes record what happened.
class TTestPanel : public TControl {
public:
    // The list starts with one line, so a test can tell whether reading replaced the contents or
    // added to them.
    explicit TTestPanel(TComponent* owner)
        : TControl(owner)
    {
        FLines.Add("made by the constructor");
    }
    const char* ClassName() const override { return "TTestPanel"; }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value) { FCaption = value; }
    // Gives access to the list itself; changes made through this pointer do not raise LinesWrites.
    TStringList* Lines() { return &FLines; }
    void SetLines(const TStrings* value)
    {
        // Counted before Assign, so a call that throws is counted too.
        ++LinesWrites;
        FLines.Assign(value);
    }
    TColor Color() const { return FColor; }
    // Changes this field alone: no parent flag is cleared and no repaint is requested.
    void SetColor(TColor value) { FColor = value; }

    int LinesWrites = 0;

private:
    String FCaption;
    TStringList FLines;
    TColor FColor = clWhite;
};

class TTestForm : public TControl {
public:
    // Both tables refer to this particular form, so it must stay at its address while they are in
    // use.
    TTestForm()
        : TControl(nullptr)
    {
        // Binding this leaves a callable with the five arguments of a mouse event.
        Handlers.Add<TMouseEvent>("PaintBox1MouseUp", std::bind_front(&TTestForm::PaintBox1MouseUp, this));
        Handlers.Add<TNotifyEvent>("PaintBox1Paint", [this](TObject*) { ++Paints; });
        Fields.Add("PaintBox1", PaintBox1);
        Fields.Add("Panel1", Panel1);
    }
    const char* ClassName() const override { return "TTestForm"; }

    void Read(std::string_view description)
    {
        // The options only point to the form's own tables, which outlive the call.
        TReadOptions options;
        options.Handlers = &Handlers;
        options.Fields = &Fields;
        ReadComponent(description, *this, options);
    }

    void PaintBox1MouseUp(TObject* sender, TMouseButton, TShiftState, int x, int)
    {
        LastSender = sender;
        LastX = x;
    }

    TPaintBox* PaintBox1 = nullptr;
    TTestPanel* Panel1 = nullptr;
    THandlerTable Handlers;
    TFieldTable Fields;
    // Set by the mouse handler and not owned; it is valid only as long as the sender lives.
    TObject* LastSender = nullptr;
    int LastX = 0;
    int Paints = 0;
};

inline void RegisterTestClasses()
{
    // Comes first because both test classes name TControl as their parent.
    RegisterVclClasses();
    // Registered as abstract, since the root is an existing form passed to ReadComponent, not one
    // created by name.
    RegisterAbstractClass("TTestForm", "TControl", {});
    RegisterComponentClass<TTestPanel>(
        "TTestPanel", "TControl",
        {
            TextProperty<TTestPanel>("Caption", &TTestPanel::Caption, &TTestPanel::SetCaption, StoredNotEmpty),
            StringsProperty<TTestPanel>("Lines", &TTestPanel::Lines),
            ColorProperty<TTestPanel>("Color", &TTestPanel::Color, &TTestPanel::SetColor),
        });
}
