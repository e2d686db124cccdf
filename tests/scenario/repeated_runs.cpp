// SPDX-License-Identifier: MIT
// One form for many scripts: each script leaves the same state whatever ran before it on
// that form, the same as on a form just built.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "demo/Unit1.h"
#include "platform/rtl/Clock.h"
#include "tests/scenario/ScenarioApplication.h"
#include "tools/scenario/Dump.h"
#include "tools/scenario/RepeatedRuns.h"

namespace {

// Scripts that change what a script can change: a drag left held, a range kept, the month
// stepped, properties of the strip, of its fonts and of the form, both memos, the lists
// through their writers, errors and a beep, and the form closed.
const char* const Scripts[] = {
    "press 65 40\nmove 130 40 left\nrelease 130 40\npress 250 60\nmove 210 60 left\n",
    "press 612 12\nrelease 612 12\nset Calstrip1.DateSlots 20\nset Calstrip1.CenterDay True\n"
    "set Calstrip1.DateTextFont.Height -20\nset Form1.Width 300\nset Calstrip1.Color clRed\n",
    "lines Memo1 7/4/96 7/9/96\nlines Memo2 7/6/96 7/20/96\nclick Button2\n"
    "set Calstrip1.CurrentDate \"not a date\"\nassign Calstrip1.About one two\n",
    "set Calstrip1.StartDate 8/1/96\nset Calstrip1.EndDate 8/31/96\nassign Calstrip1.SelectedDay 8/2/96\n"
    "set Memo1.Left 5\nclick Button1\n",
};

class RepeatedRuns : public ScenarioApplicationTest {
protected:
    static void SetUpTestSuite()
    {
        FixClock(ClockReading{std::chrono::year{1996} / 7 / 3, std::chrono::hours{12}});
        ScenarioApplicationTest::SetUpTestSuite();
        Application->SetOnException(
            TExceptionEvent([](TObject*, const std::string& message) { Errors->push_back(message); }));
    }
    RepeatedRuns() { Errors = &FErrors; }
    ~RepeatedRuns() override { Errors = nullptr; }

    // A form built and shown, as the program starts it.
    static std::unique_ptr<TForm1> BuiltForm()
    {
        auto form = std::make_unique<TForm1>(nullptr);
        form->Show();
        Application->ProcessMessages();
        return form;
    }

    // The dump without what counts from the start of the program.
    static std::string StateOf(const TForm1& form, const std::vector<std::string>& errors)
    {
        QJsonObject state = QJsonDocument::fromJson(QByteArray::fromStdString(DumpState(form, errors))).object();
        QJsonObject strip = state["Calstrip1"].toObject();
        strip.remove("paints");
        strip.remove("invalidates");
        state["Calstrip1"] = strip;
        state.remove("beeps");
        state.remove("closed");
        return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
    }

    // The state a script leaves on a form just built.
    std::string Alone(const char* script)
    {
        std::unique_ptr<TForm1> form = BuiltForm();
        TRepeatedRuns runs(*form, FErrors);
        runs.Run(script);
        return StateOf(*form, FErrors);
    }

    static inline std::vector<std::string>* Errors = nullptr;
    std::vector<std::string> FErrors;
};

TEST_F(RepeatedRuns, EachScriptLeavesTheStateItLeavesOnAFormJustBuilt)
{
    std::vector<std::string> alone;
    for (const char* script : Scripts)
        alone.push_back(Alone(script));
    for (std::size_t i = 0; i < alone.size(); ++i) {
        for (std::size_t j = 0; j < alone.size(); ++j)
            EXPECT_NE(i == j, alone[i] != alone[j]) << "scripts " << i << " and " << j << " leave other states";
    }

    std::unique_ptr<TForm1> form = BuiltForm();
    TRepeatedRuns runs(*form, FErrors);
    // Every script after every other one, in both orders.
    for (std::size_t first = 0; first < alone.size(); ++first) {
        for (std::size_t second = 0; second < alone.size(); ++second) {
            runs.Run(Scripts[first]);
            EXPECT_EQ(StateOf(*form, FErrors), alone[first]) << "script " << first;
            runs.Run(Scripts[second]);
            EXPECT_EQ(StateOf(*form, FErrors), alone[second]) << "script " << second << " after " << first;
        }
    }
}

}  // namespace
