// SPDX-License-Identifier: MIT
#pragma once
// The root the headless form targets read descriptions into: a paint box that stands in for
// a form, offering the handlers Calstrip1MouseUp and Button1Click and binding a field
// Calstrip1.

#include <string_view>

#include "calstrip/Calstrip.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/storage/FormReader.h"

struct StandInForm {
    TPaintBox Root{nullptr};
    TCalstrip* Calstrip1 = nullptr;
    THandlerTable Handlers;
    TFieldTable Fields;

    StandInForm()
    {
        Handlers.Add<TMouseEvent>("Calstrip1MouseUp", [](TObject*, TMouseButton, TShiftState, int, int) {});
        Handlers.Add<TNotifyEvent>("Button1Click", [](TObject*) {});
        Fields.Add("Calstrip1", Calstrip1);
    }

    void Read(std::string_view description)
    {
        ReadComponent(description, Root, {.Handlers = &Handlers, .Fields = &Fields});
    }
};
