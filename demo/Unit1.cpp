// SPDX-License-Identifier: MIT
#include "demo/Unit1.h"

#include <functional>

#include "demo/Unit1Form.h"
#include "platform/vcl/storage/PropertyHelpers.h"

// Builds the form by binding its fields and handlers, by name, to a text description, then carries
// dates both ways. A mouse release on the strip shows its two lists in the memos, and Button2
// assigns the memos' lines back to the lists.
TForm1* Form1 = nullptr;

static void RegisterClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterCalstrip();
    RegisterAbstractClass("TForm1", "TForm", {});
}

TForm1::TForm1(TComponent* AOwner)
    : TForm1(AOwner, Form1Description)
{
}

TForm1::TForm1(TComponent* AOwner, std::string_view description)
    : TForm(AOwner)
{
    RegisterClasses();
    // ReadDescription looks names up in these tables, so renaming a component or handler means
    // changing both the description and its entry here.
    TFieldTable fields;
    fields.Add("Memo1", Memo1);
    fields.Add("Memo2", Memo2);
    fields.Add("Button1", Button1);
    fields.Add("Calstrip1", Calstrip1);
    fields.Add("Button2", Button2);
    fields.Add("Label1", Label1);
    THandlerTable handlers;
    handlers.Add<TMouseEvent>("Calstrip1MouseUp", std::bind_front(&TForm1::Calstrip1MouseUp, this));
    handlers.Add<TNotifyEvent>("Button1Click", std::bind_front(&TForm1::Button1Click, this));
    handlers.Add<TNotifyEvent>("Button2Click", std::bind_front(&TForm1::Button2Click, this));
    ReadDescription(description, fields, handlers);
}

void TForm1::Calstrip1MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    // Each memo has its own TListInMemo, because the counters kept there describe one pair of list
    // and memo.
    FStartsInMemo1.Show(*Calstrip1->SelectedStartDate(), *Memo1);
    FEndsInMemo2.Show(*Calstrip1->SelectedEndDate(), *Memo2);
}

void TForm1::Button1Click(TObject*) { Close(); }

void TForm1::Button2Click(TObject*)
{
    Calstrip1->SelectedStartDate()->Assign(Memo1->Lines());
    Calstrip1->SelectedEndDate()->Assign(Memo2->Lines());
    Calstrip1->Invalidate();
}
