// SPDX-License-Identifier: MIT
// The scenario runner's script reader and commands on any script, against the demonstration
// form on Qt's offscreen platform, line by line as the runner carries a script out.
//
// Input: the script. A store writes to /dev/null; a shot takes its picture as the runner
// does but encodes no PNG (Qt's encoder cost more than all the rest of a script with a
// shot of the form).
//
// A line is carried out, or stops the script with TScriptError as the runner's exit 1
// would; nothing else leaves a command. What the application raises goes to its error
// handling, and the state dump at the end is one line of valid JSON in plain ASCII.
//
// One form serves every input (TRepeatedRuns): before each it is put back as it was built.
//
// The form's windowed controls (memos, buttons, label) hold their state and lay out their
// texts as ever, but Qt does not paint them: their painting is Qt's alone (no code of ours
// runs in it, and nothing the runner reports comes from it), and Qt hands every fill taller
// than a few dozen rows to its thread pool and waits for it. Painting the memos took two
// fifths of the target's time, and the whole form painted again after a script closed it
// a quarter of such a run. The strip, ours, is painted as ever.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sanitizer/lsan_interface.h>
#include <string>
#include <vector>

#include "demo/Unit1.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QtApplication.h"
#include "platform/forms/Application.h"
#include "platform/forms/QtAccess.h"
#include "tools/scenario/Dump.h"
#include "tools/scenario/RepeatedRuns.h"

namespace {

std::vector<std::string> Errors;
std::unique_ptr<TRepeatedRuns> Runs;

bool IsPlainAsciiLine(const std::string& text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Qt, fontconfig and the form set up caches that live as long as the program, some of
    // them out of LeakSanitizer's sight: that happens here, with leak checking off.
    __lsan::ScopedDisabler toolkitSetUp;
    StartQtApplication((*argv)[0],
                       TExceptionEvent([](TObject*, const std::string& message) { Errors.push_back(message); }));
    Form1 = new TForm1(Application);
    Form1->Show();
    Application->ProcessMessages();
    for (TComponent* component : Form1->Components()) {
        if (auto* control = dynamic_cast<TWinControl*>(component))
            WidgetOf(*control)->setUpdatesEnabled(false);
    }
    Runs = std::make_unique<TRepeatedRuns>(*Form1, Errors);
    Runs->Scenario().FileSink = "/dev/null";
    Runs->Scenario().OnShot = [](const QImage&) {};
    Runs->Run("press 65 40\nmove 130 40 left\nrelease 130 40\nclick Button2\nclick Button1\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Runs->Run(std::string_view(reinterpret_cast<const char*>(data), size));

    std::string dump = DumpState(*Form1, Errors);
    Expect(IsPlainAsciiLine(dump), "the dump is one line of plain ASCII", dump);
    QJsonParseError error;
    QJsonDocument::fromJson(QByteArray::fromStdString(dump), &error);
    Expect(error.error == QJsonParseError::NoError, "the dump is valid JSON", dump);
    return 0;
}
