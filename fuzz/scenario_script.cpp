// SPDX-License-Identifier: MIT
// The scenario runner's script reader and commands on any script, against the demonstration
// form on Qt's offscreen platform, line by line as the runner carries a script out.
//
// Input: the script. The commands that write files (shot, store) write to /dev/null.
//
// A line is carried out, or stops the script with TScriptError as the runner's exit 1
// would; nothing else leaves a command. What the application raises goes to its error
// handling, and the state dump at the end is one line of valid JSON in plain ASCII.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <chrono>
#include <cstdlib>
#include <sanitizer/lsan_interface.h>
#include <string>
#include <vector>

#include "demo/Unit1.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QtApplication.h"
#include "platform/forms/Application.h"
#include "tools/scenario/Dump.h"
#include "tools/scenario/Scenario.h"

namespace {

std::vector<std::string> Errors;

bool IsPlainAsciiLine(const std::string& text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

void RunScript(std::string_view script, TForm1& form)
{
    TScenario run(form, Errors);
    run.FileSink = "/dev/null";
    run.RunScript(script);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Qt, fontconfig and the first form set up caches that live as long as the program, some
    // of them out of LeakSanitizer's sight: that happens here, with leak checking off.
    __lsan::ScopedDisabler toolkitSetUp;
    StartQtApplication((*argv)[0],
                       TExceptionEvent([](TObject*, const std::string& message) { Errors.push_back(message); }));
    auto* form = new TForm1(Application);
    form->Show();
    RunScript("press 65 40\nmove 130 40 left\nrelease 130 40\nclick Button2\n", *form);
    delete form;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Errors.clear();
    auto* form = new TForm1(Application);
    Form1 = form;
    form->Show();
    Application->ProcessMessages();
    RunScript(std::string_view(reinterpret_cast<const char*>(data), size), *form);

    std::string dump = DumpState(*form, Errors);
    Expect(IsPlainAsciiLine(dump), "the dump is one line of plain ASCII", dump);
    QJsonParseError error;
    QJsonDocument::fromJson(QByteArray::fromStdString(dump), &error);
    Expect(error.error == QJsonParseError::NoError, "the dump is valid JSON", dump);
    Form1 = nullptr;
    delete form;
    return 0;
}
