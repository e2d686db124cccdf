// SPDX-License-Identifier: MIT
// The demonstration program's start with its file calls and its font loads failing one by
// one: each start runs in a child process (faces, once opened, stay open for a process's
// life), on Qt's offscreen platform, with a regional profile to read. The start reports a
// profile it cannot read with one warning and goes on with the defaults; a font that does
// not load draws in another face, with a warning; the form is built and shown every time.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "demo/Unit1.h"
#include "platform/rtl/Faults.h"
#include "platform/rtl/RegionalSettings.h"

namespace {

// Exit statuses of a start.
constexpr int Shown = 0;
constexpr int NotBuilt = 1;
constexpr int NoFault = 3;

int Start(TFault kind, std::int64_t nth)
{
    Faults::Arm(kind, nth);
    // The settings are read at the start, as the program's first date text reads them.
    Regional();
    int argc = 1;
    char name[] = "PROJECT1";
    char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    Application->SetOnException(TExceptionEvent(
        [](TObject*, const std::string& message) { std::fprintf(stderr, "error box: %s\n", message.c_str()); }));
    Application->CreateForm(Form1);
    if (!Form1)
        return NotBuilt;
    Form1->Show();
    Application->ProcessMessages();
    return Faults::Fired(kind) ? Shown : NoFault;
}

class DemoStart : public ::testing::Test {
protected:
    DemoStart()
    {
        char pattern[] = "/tmp/calstrip-profile-XXXXXX";
        int descriptor = mkstemp(pattern);
        close(descriptor);
        Profile = pattern;
        std::ofstream(Profile) << "[intl]\nsShortDate=m/d/yy\nsDate=/\n";
    }
    ~DemoStart() override { unlink(Profile.c_str()); }

    // Starts in children with the 1st, 2nd, ... call of kind failing until a start meets no
    // armed call; every start must show the form, and its standard error hold the warning.
    // Returns how many starts met the fault.
    int Sweep(TFault kind, const std::string& warning)
    {
        for (std::int64_t nth = 1; nth < 200; ++nth) {
            std::string errors = Profile + ".stderr";
            pid_t child = fork();
            if (child == 0) {
                setenv("QT_QPA_PLATFORM", "offscreen", 1);
                setenv("CALSTRIP_PROFILE", Profile.c_str(), 1);
                if (!std::freopen(errors.c_str(), "w", stderr))
                    _exit(NotBuilt);
                int result = Start(kind, nth);
                std::fflush(nullptr);
                _exit(result);
            }
            int status = 0;
            waitpid(child, &status, 0);
            std::ifstream file(errors);
            std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            unlink(errors.c_str());
            if (WIFEXITED(status) && WEXITSTATUS(status) == Shown) {
                EXPECT_NE(text.find(warning), std::string::npos) << "call " << nth << ":\n" << text;
            }
            EXPECT_TRUE(WIFEXITED(status)) << "the start with call " << nth << " failing ended by a signal";
            if (!WIFEXITED(status))
                return static_cast<int>(nth);
            if (WEXITSTATUS(status) == NoFault)
                return static_cast<int>(nth - 1);
            EXPECT_EQ(WEXITSTATUS(status), Shown) << "the start with call " << nth << " failing built no form";
        }
        ADD_FAILURE() << "the start makes more calls than the sweep tries";
        return 0;
    }

    std::string Profile;
};

TEST_F(DemoStart, FileFailuresLeaveTheDefaultsAndAWarning)
{
    std::string warning = "calstrip: " + Profile + ": cannot read the profile (";
    EXPECT_GE(Sweep(TFault::FileOpen, warning), 1);
    EXPECT_GE(Sweep(TFault::FileRead, warning), 1);
}

TEST_F(DemoStart, FontFailuresDrawInAnotherFace)
{
    EXPECT_GE(Sweep(TFault::FontLoad, "calstrip: cannot load the font "), 1);
}

}  // namespace
