// SPDX-License-Identifier: MIT
// The scenario runner: the demonstration form on Qt's offscreen platform, driven by a
// script. See README.md for the commands.

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "demo/Unit1.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/FileSystem.h"
#include "tools/scenario/Options.h"
#include "tools/scenario/Scenario.h"

namespace {

// Qt's own notes (missing runtime directories and the like) would mix with the runner's
// error lines; only its critical messages pass.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// A name of "-" takes the script from standard input; a file that raises EInOutError becomes
// false, which main reports.
bool ReadScript(const std::string& name, std::string& script)
{
    if (name == "-") {
        std::ostringstream text;
        // Empty input sets the fail bit on text, not on std::cin, so it still counts as a script
        // that was read.
        text << std::cin.rdbuf();
        script = text.str();
        return !std::cin.bad();
    }
    try {
        script = FileSystem::ReadFile(name);
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}

}  // namespace

// The exit status is 2 for bad options or an unreadable script, 1 when the form cannot be built or
// the script stops, and 0 otherwise.
int main(int argc, char* argv[])
{
    TOptions options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "scenario: %s\n%s", error.what(), Usage);
        return 2;
    }
    if (options.Help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    std::string script;
    if (!ReadScript(options.Script, script)) {
        std::fprintf(stderr, "scenario: cannot read the script %s\n", options.Script.c_str());
        return 2;
    }
    if (options.Today || options.Now) {
        ClockReading moment = ReadClock();
        if (options.Today)
            moment.date = *options.Today;
        // With only a day given the time becomes noon; with only a time given the day stays the
        // one just read.
        moment.timeOfDay = options.Now.value_or(std::chrono::hours(12));
        FixClock(moment);
    }

    qInstallMessageHandler(QuietQtMessages);
    // Qt reads this variable when its application object is made, so it is set first; the final 1
    // replaces a value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A count of 1 passes on the program name alone, keeping the runner's own options from the
    // toolkit.
    int toolkitArgc = 1;
    TApplication application(toolkitArgc, argv);

    std::vector<std::string> errors;
    // Null until the scenario exists: the handler below captures it by reference and so can tell
    // an error while the form is built from one at a script line.
    const TScenario* run = nullptr;
    Application->SetOnException(TExceptionEvent([&](TObject*, const std::string& message) {
        if (run && run->Line())
            std::fprintf(stderr, "scenario: line %d: error box: %s\n", run->Line(), message.c_str());
        else
            std::fprintf(stderr, "scenario: at start: error box: %s\n", message.c_str());
        errors.push_back(message);
    }));

    Application->CreateForm(Form1);
    if (!Form1) {
        std::fprintf(stderr, "scenario: Form1 could not be built\n");
        return 1;
    }
    TScenario scenario(*Form1, errors);
    run = &scenario;
    Form1->Show();
    Application->ProcessMessages();

    if (std::optional<TScriptStop> stop = scenario.RunScript(script)) {
        std::fprintf(stderr, "scenario: line %d: %s\n", stop->Line, stop->Reason.c_str());
        return 1;
    }
    return 0;
}
