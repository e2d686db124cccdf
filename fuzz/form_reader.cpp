// SPDX-License-Identifier: MIT
// The form storage's reader on any description, with the class library's and the strip's
// classes registered. The root is a paint box that stands in for a form: it offers the
// handlers Calstrip1MouseUp and Button1Click and binds a field Calstrip1.
//
// Input: the description, as a whole (its root block must be "object <Name>: TPaintBox").
//
// Reading ends, or fails with EReadError (malformed or unknown) or the platform exception
// of a writer (EConvertError for a date text); nothing else. A failed reading leaves the root owning no
// component and the field null. A description that was read is written, read into a new
// root and written again, and from the second writing on the texts are the same.

#include <string>

#include "calstrip/Calstrip.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/StandInForm.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/storage/FilerErrors.h"
#include "platform/vcl/storage/FormReader.h"
#include "platform/vcl/storage/FormWriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFormTargets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view description(reinterpret_cast<const char*>(data), size);
    StandInForm form;
    bool failed = true;
    try {
        form.Read(description);
        failed = false;
    } catch (const Exception&) {
        // EReadError, or what a writer raised (EConvertError, EComponentError for a Name).
    }
    if (failed)
        Expect(form.Root.Components().empty() && !form.Calstrip1, "a failed reading keeps no component");
    else if (form.Calstrip1)
        Expect(form.Calstrip1->Owner() == &form.Root, "the bound field holds a component of the root");

    // What the root holds after a failure (the properties applied before it) is stored too.
    ExpectStableRoundTrip(form.Root);
    return 0;
}
