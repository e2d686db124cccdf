// SPDX-License-Identifier: MIT
// The scenario engine as a library: a script carried out on the demonstration form, stopped
// at the first command that cannot be carried out, and its stores written whole.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "demo/Unit1.h"
#include "platform/vcl/storage/FormWriter.h"
#include "tests/scenario/ScenarioApplication.h"
#include "tools/scenario/Scenario.h"

namespace {

// Runs short scripts against a real form and checks both the returned stop and what the form, a
// file or the shot callback holds afterwards. The suite shares one application, while each test
// gets its own form through the global Form1, shown and with its messages processed before the
// first script.
class ScriptRuns : public ScenarioApplicationTest {
protected:
    ScriptRuns()
    {
        Application->CreateForm(Form1);
        Form1->Show();
        Application->ProcessMessages();
    }
    ~ScriptRuns() override
    {
        // The form goes before the suite's application does, and the global is cleared so no
        // dangling pointer outlives the test.
        delete Form1;
        Form1 = nullptr;
    }

    std::vector<std::string> Errors;
};

TEST_F(ScriptRuns, StopsAtTheFirstLineThatCannotBeCarriedOut)
{
    TScenario run(*Form1, Errors);
    std::optional<TScriptStop> stop
        = run.RunScript("# a comment\r\n\nset Calstrip1.DateSlots 20\nfrob\nset Calstrip1.DateSlots 5\n");
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->Line, 4);
    EXPECT_EQ(stop->Reason, "unknown command 'frob'");
    EXPECT_EQ(Form1->Calstrip1->DateSlots(), 20);
    EXPECT_FALSE(run.RunScript("set Calstrip1.DateSlots +7\n").has_value());
    EXPECT_EQ(Form1->Calstrip1->DateSlots(), 7);
}

TEST_F(ScriptRuns, AStoreReplacesTheFileWithTheFormsDescription)
{
    std::filesystem::path path = std::filesystem::temp_directory_path() / "calstrip-scenario-store.txt";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the store runs.
    std::ofstream(path) << "old";
    TScenario run(*Form1, Errors);
    EXPECT_FALSE(run.RunScript("set Calstrip1.CenterDay True\nstore " + path.string() + "\n").has_value());
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), WriteComponent(*Form1));
    EXPECT_NE(text.str().find("    CenterDay = True\n"), std::string::npos);
    std::filesystem::remove(path);
}

// A surface holds 2^24 pixels: 32740 x 512 fit, one row more does not.
TEST_F(ScriptRuns, AShotOfTheStripIsItsWholeSizeOrFails)
{
    TScenario run(*Form1, Errors);
    QImage shot;
    run.OnShot = [&](const QImage& image) { shot = image; };
    EXPECT_FALSE(run.RunScript("set Calstrip1.Width 32740\nset Calstrip1.Height 512\nshot Calstrip1 strip.png\n"));
    EXPECT_EQ(shot.size(), QSize(32740, 512));

    // Emptied so that a callback from the failing shot would show. The width stays 32740 from the
    // first script: 32740 x 513 is 16795620, over 16777216, while 512 rows gave 16762880.
    shot = QImage();
    std::optional<TScriptStop> stop = run.RunScript("set Calstrip1.Height 513\nshot Calstrip1 strip.png\n");
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->Line, 2);
    EXPECT_EQ(stop->Reason,
              "cannot take a shot of Calstrip1: 32740 x 513 pixels are more than the 16777216 a surface holds");
    EXPECT_TRUE(shot.isNull());
}

}  // namespace
