// SPDX-License-Identifier: MIT
#pragma once
// The demonstration form: a date strip across the top, two memos that show its two date
// lists, "Set Date(s)" to push the memos back into the lists, "Done" and a hint.

#include <string_view>

#include "calstrip/Calstrip.h"
#include "demo/ListInMemo.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TForm1 : public TForm {
public:
    // Builds the form from its stored description (Unit1.form).
    explicit TForm1(TComponent* AOwner);
    // Builds the form from another description of it, with the same fields and handlers.
    // Raises EReadError (or what a property's writer raised) for one that does not fit.
    TForm1(TComponent* AOwner, std::string_view description);
    const char* ClassName() const override { return "TForm1"; }

    TMemo* Memo1 = nullptr;
    TMemo* Memo2 = nullptr;
    TButton* Button1 = nullptr;
    TCalstrip* Calstrip1 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label1 = nullptr;

    void Calstrip1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

private:
    TListInMemo FStartsInMemo1;
    TListInMemo FEndsInMemo2;
};

extern TForm1* Form1;
