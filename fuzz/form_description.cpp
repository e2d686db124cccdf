// SPDX-License-Identifier: MIT
// The demonstration form's description, changed at will: the form storage's reader with the
// forms' classes (form, memos, buttons, label, strip) on Qt's offscreen platform, then the form
// read shown and its pending events run.
//
// Input: the description, as a whole (its root block must be "object <Name>: TForm1").
//
// Reading ends, or fails with an exception of the platform (EReadError, or what a writer
// raised); nothing else. A failed reading leaves the form owning no component and every
// field null. A description that was read is written, read into a new form and written
// again; from the second writing on the texts are the same.

#include <chrono>
#include <cstdlib>
#include <sanitizer/lsan_interface.h>
#include <string>

#include "demo/Unit1.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QtApplication.h"
#include "platform/forms/Application.h"
#include "platform/vcl/storage/FormWriter.h"

namespace {

// A form of class TForm1 with TForm1's fields and handlers, built from any description.
class TDescribedForm : public TForm {
public:
    explicit TDescribedForm(TComponent* owner)
        : TForm(owner)
    {
        FFields.Add("Memo1", Memo1);
        FFields.Add("Memo2", Memo2);
        FFields.Add("Button1", Button1);
        FFields.Add("Calstrip1", Calstrip1);
        FFields.Add("Button2", Button2);
        FFields.Add("Label1", Label1);
        FHandlers.Add<TMouseEvent>("Calstrip1MouseUp", [](TObject*, TMouseButton, TShiftState, int, int) {});
        FHandlers.Add<TNotifyEvent>("Button1Click", [](TObject*) {});
        FHandlers.Add<TNotifyEvent>("Button2Click", [](TObject*) {});
    }
    const char* ClassName() const override { return "TForm1"; }

    void Read(std::string_view description) { ReadDescription(description, FFields, FHandlers); }
    bool FieldsEmpty() const { return !Memo1 && !Memo2 && !Button1 && !Calstrip1 && !Button2 && !Label1; }

    TMemo* Memo1 = nullptr;
    TMemo* Memo2 = nullptr;
    TButton* Button1 = nullptr;
    TCalstrip* Calstrip1 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label1 = nullptr;

private:
    TFieldTable FFields;
    THandlerTable FHandlers;
};

// Whether the form and each of its controls has at most a few million pixels. A larger
// surface (the platform takes up to 2^24 pixels) costs the run its allocation and its page
// faults, which tell nothing new after the first: such a form is read, written and read back,
// but not shown. The surface's limits have tests of their own.
bool OfAPaintableSize(const TDescribedForm& form)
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
    TDescribedForm form(nullptr);
    bool failed = true;
    try {
        form.Read(description);
        failed = false;
    } catch (const Exception&) {
    }
    // A failed reading keeps nothing half-built that showing could use; a form read whole is
    // shown and painted. (Showing the empty form of each failed input cost more than half of
    // the target's time.)
    if (failed) {
        Expect(form.Components().empty() && form.FieldsEmpty(), "a failed reading keeps no component");
        return 0;
    }
    if (OfAPaintableSize(form)) {
        form.Show();
        Application->ProcessMessages();
    }

    std::string written = WriteComponent(form);
    TDescribedForm again(nullptr);
    try {
        again.Read(written);
    } catch (const std::exception& error) {
        FuzzFailure("a written description reads back", std::string(error.what()) + "\n" + written);
    }
    // A text the strip left empty is not stored, so the first reading back may differ from
    // the root (it holds the text from construction); from then on the text is stable.
    std::string rewritten = WriteComponent(again);
    if (rewritten != written) {
        TDescribedForm third(nullptr);
        third.Read(rewritten);
        std::string thirdText = WriteComponent(third);
        Expect(thirdText == rewritten, "a description read back is stable after one round",
               rewritten + "\n----\n" + thirdText);
    }
    return 0;
}
