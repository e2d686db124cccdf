// SPDX-License-Identifier: MIT
// The demonstration form's description, changed at will: the form storage's reader with the
// forms' classes (form, memos, buttons, label, strip) on Qt's offscreen platform, then the form
// read shown and its pending events run.
//
// Input: the description, as a whole (its root block must be "object <Name>: TForm1").
//
// The form is the demonstration form itself, read from the input instead of its own
// description. Reading ends, or fails with an exception of the platform (EReadError, or
// what a writer raised); nothing else, and nothing built is left behind. A description
// that was read is written, read into a new form and written again; from the second
// writing on the texts are the same.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sanitizer/lsan_interface.h>
#include <string>

#include "demo/Unit1.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QtApplication.h"
#include "platform/forms/Application.h"
#include "platform/vcl/storage/FormWriter.h"

namespace {

// Whether the form and each of its controls has at most a few million pixels. A larger
// surface (the platform takes up to 2^24 pixels) costs the run its allocation and its page
// faults, which tell nothing new after the first: such a form is read, written and read back,
// but not shown. The surface's limits have tests of their own.
bool OfAPaintableSize(const TForm1& form)
{
    constexpr std::int64_t most = std::int64_t{1} << 21;
    auto area = [](const TControl& control) { return std::int64_t{control.Width()} * control.Height(); };
    if (area(form) > most)
        return false;
    for (const TComponent* component : form.Components()) {
        const auto* control = dynamic_cast<const TControl*>(component);
        if (control && area(*control) > most)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Qt, fontconfig and the first form set up caches that live as long as the program, some
    // of them out of LeakSanitizer's sight: that happens here, with leak checking off. The
    // demonstration form registers the classes.
    __lsan::ScopedDisabler toolkitSetUp;
    StartQtApplication((*argv)[0], TExceptionEvent([](TObject*, const std::string&) {}));
    auto* form = new TForm1(Application);
    form->Show();
    Application->ProcessMessages();
    delete form;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view description(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(nullptr, description);
    } catch (const Exception&) {
        // A failed reading frees what it built (LeakSanitizer checks at the end of the run);
        // showing the empty form of each failed input cost more than half of the target's time.
        return 0;
    }
    if (OfAPaintableSize(*form)) {
        form->Show();
        Application->ProcessMessages();
    }

    std::string written = WriteComponent(*form);
    std::unique_ptr<TForm1> again;
    try {
        again = std::make_unique<TForm1>(nullptr, written);
    } catch (const std::exception& error) {
        FuzzFailure("a written description reads back", std::string(error.what()) + "\n" + written);
    }
    // A text the strip left empty is not stored, so the first reading back may differ from
    // the root (it holds the text from construction); from then on the text is stable.
    std::string rewritten = WriteComponent(*again);
    if (rewritten != written) {
        TForm1 third(nullptr, rewritten);
        std::string thirdText = WriteComponent(third);
        Expect(thirdText == rewritten, "a description read back is stable after one round",
               rewritten + "\n----\n" + thirdText);
    }
    return 0;
}
