// SPDX-License-Identifier: MIT
// The scenario runner: the demonstration form on Qt's offscreen platform, driven by a
// script. See docs/README-demo.md for the commands.

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "demo/Unit1.h"
#include "platform/rtl/Clock.h"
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

bool ReadScript(const std::string& name, std::string& script)
{
    std::ostringstream text;
    if (name == "-") {
        text << std::cin.rdbuf();
        script = text.str();
        return !std::cin.bad();
    }
    std::ifstream file(name, std::ios::binary);
    if (!file)
        return false;
    text << file.rdbuf();
    script = text.str();
    return !file.bad();
}

}  // namespace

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
        moment.timeOfDay = options.Now.value_or(std::chrono::hours(12));
        FixClock(moment);
    }

    qInstallMessageHandler(QuietQtMessages);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int toolkitArgc = 1;
    TApplication application(toolkitArgc, argv);

    int lineNumber = 0;
    std::vector<std::string> errors;
    Application->SetOnException(TExceptionEvent([&](TObject*, const std::string& message) {
        if (lineNumber)
            std::fprintf(stderr, "scenario: line %d: error box: %s\n", lineNumber, message.c_str());
        else
            std::fprintf(stderr, "scenario: at start: error box: %s\n", message.c_str());
        errors.push_back(message);
    }));

    Application->CreateForm(Form1);
    if (!Form1) {
        std::fprintf(stderr, "scenario: Form1 could not be built\n");
        return 1;
    }
    TScenario run(*Form1, errors);
    Form1->Show();
    Application->ProcessMessages();

    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            std::vector<TWord> words = SplitWords(line);
            if (words.empty())
                continue;
            run.Run(words);
        } catch (const TScriptError& error) {
            std::fprintf(stderr, "scenario: line %d: %s\n", lineNumber, error.what());
            return 1;
        }
        Application->ProcessMessages();
    }
    return 0;
}
