// SPDX-License-Identifier: MIT
#pragma once
// The root the headless form targets read descriptions into: a paint box that stands in for
// a form, offering the handlers Calstrip1MouseUp and Button1Click and binding a field
// Calstrip1.

#include <chrono>
#include <exception>
#include <string>
#include <string_view>

#include "calstrip/Calstrip.h"
#include "fuzz/FuzzInput.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/storage/FormReader.h"
#include "platform/vcl/storage/FormWriter.h"
#include "platform/vcl/storage/VclClasses.h"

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

// What root writes reads back, and a description read back is stable after one round: a text
// the strip left empty is not stored, so the first reading may differ from root (it holds the
// text from construction); from then on nothing changes.
inline void ExpectStableRoundTrip(const TComponent& root)
{
    const std::string written = WriteComponent(root);
    StandInForm again;
    try {
        again.Read(written);
    } catch (const std::exception& error) {
        FuzzFailure("a written description reads back", std::string(error.what()) + "\n" + written);
    }
    const std::string rewritten = WriteComponent(again.Root);
    if (rewritten != written) {
        StandInForm third;
        third.Read(rewritten);
        const std::string thirdText = WriteComponent(third.Root);
        Expect(thirdText == rewritten, "a description read back is stable after one round",
               rewritten + "\n----\n" + thirdText);
    }
}

// What the form targets set up once: the clock at 3 July 1996, the default regional settings,
// the classes of the platform and the strip.
inline void SetUpFormTargets()
{
    FixClock(ClockReading{std::chrono::year{1996} / 7 / 3, std::chrono::hours{12}});
    SetRegional(RegionalSettings{});
    RegisterVclClasses();
    RegisterCalstrip();
}
