// SPDX-License-Identifier: MIT
// Allocation and font failures swept over the strip's headless paths: reading a stored
// description, storing it, a repaint, a drag and its commit. Each failure is reported (an
// exception to the caller or to the host's handler) or degrades; nothing crashes, a failed
// reading keeps no component, a failed store keeps the old file, and a failed commit leaves
// both lists as they were.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calstrip/Calstrip.h"
#include "platform/rtl/AtomicFile.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/vcl/Beep.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/HeadlessHost.h"
#include "platform/vcl/storage/FormReader.h"
#include "platform/vcl/storage/FormWriter.h"
#include "platform/vcl/storage/VclClasses.h"
#include "tests/faults/FaultSweep.h"

namespace {

const char* const Description = R"(object Form1: TPaintBox
  object Calstrip1: TCalstrip
    Left = 8
    Width = 624
    Height = 70
    SelectedStartDate.Strings = (
      '7/10/1996')
    SelectedEndDate.Strings = (
      '7/12/1996')
    CurrentDate = '7/3/96'
    StartDate = '7/1/96'
    EndDate = '12/1/96'
  end
end
)";

std::vector<std::string> Lines(const TStrings& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Get(i).str());
    return lines;
}

class HeadlessSweeps : public ::testing::Test {
protected:
    HeadlessSweeps()
    {
        FixClock(ClockReading{std::chrono::year{1996} / 7 / 3, std::chrono::hours{12}});
        SetRegional(RegionalSettings{});
        RegisterVclClasses();
        RegisterCalstrip();
        PreviousBeep = SetBeepHandler([](unsigned) {});
        // Fonts, registries and caches that live as long as the program come into being here,
        // outside the sweeps.
        TCalstrip strip(nullptr);
        THeadlessHost host(strip);
        strip.Invalidate();
        host.ProcessUntilIdle();
    }
    ~HeadlessSweeps() override
    {
        Faults::DisarmAll();
        SetBeepHandler(std::move(PreviousBeep));
        FixClock(std::nullopt);
    }

    TBeepHandler PreviousBeep;
};

// A root standing in for a form, with the strip's field bound.
struct StandIn {
    StandIn() { Fields.Add("Calstrip1", Calstrip1); }
    TPaintBox Root{nullptr};
    TCalstrip* Calstrip1 = nullptr;
    TFieldTable Fields;
};

TEST_F(HeadlessSweeps, ReadingAndStoringADescription)
{
    char pattern[] = "/tmp/calstrip-sweep-XXXXXX";
    std::filesystem::path folder = mkdtemp(pattern);
    std::filesystem::path path = folder / "form.txt";
    const std::string old = "the old description\n";
    std::ofstream(path) << old;

    std::string stored;
    std::int64_t failed = SweepFaults(
        TFault::Allocation,
        [&](std::int64_t nth) {
            stored.clear();
            try {
                StandIn form;
                try {
                    ReadComponent(Description, form.Root, {.Fields = &form.Fields, .OnValueRejected = {}});
                } catch (...) {
                    EXPECT_TRUE(form.Root.Components().empty()) << "allocation " << nth;
                    EXPECT_EQ(form.Calstrip1, nullptr) << "allocation " << nth;
                    throw;
                }
                std::string text = WriteComponent(form.Root);
                WriteFileAtomically(path, text);
                stored = std::move(text);
            } catch (const std::bad_alloc&) {
            } catch (const EInOutError& error) {
                EXPECT_EQ(std::string(error.what()), "cannot write " + path.string() + ": Cannot allocate memory");
            }
        },
        [&](std::int64_t nth, bool) {
            std::ifstream file(path);
            std::ostringstream text;
            text << file.rdbuf();
            EXPECT_EQ(text.str(), stored.empty() ? old : stored) << "allocation " << nth;
            std::ofstream(path) << old;
        });
    EXPECT_GT(failed, 100);
    std::filesystem::remove_all(folder);
}

TEST_F(HeadlessSweeps, ARepaintADragAndItsCommit)
{
    for (TFault kind : {TFault::Allocation, TFault::FontLoad}) {
        SweepFaults(kind, [&](std::int64_t nth) {
            std::vector<std::string> starts, ends;
            try {
                TCalstrip strip(nullptr);
                strip.SetWidth(624);
                strip.SetHeight(70);
                strip.SelectedStartDate()->Add("7/10/1996");
                strip.SelectedEndDate()->Add("7/12/1996");
                starts = Lines(*strip.SelectedStartDate());
                ends = Lines(*strip.SelectedEndDate());
                bool failedInHandler = false;
                THeadlessHost host(strip, [&](std::exception_ptr error) {
                    failedInHandler = true;
                    try {
                        std::rethrow_exception(error);
                    } catch (const std::bad_alloc&) {
                    }
                });
                strip.Invalidate();
                host.ProcessUntilIdle();
                host.Press(mbLeft, ssLeft, 65, 40);
                host.Move(ssLeft, 130, 40);
                host.Release(mbLeft, ssCtrl, 130, 40);
                host.ProcessUntilIdle();
                std::vector<std::string> after = Lines(*strip.SelectedStartDate());
                std::vector<std::string> afterEnds = Lines(*strip.SelectedEndDate());
                if (after == starts) {
                    EXPECT_EQ(afterEnds, ends) << "allocation " << nth << ": the lists came apart";
                } else {
                    EXPECT_EQ(after, (std::vector<std::string>{"7/10/1996", "7/4/1996"})) << nth;
                    EXPECT_EQ(afterEnds, (std::vector<std::string>{"7/12/1996", "7/7/1996"})) << nth;
                }
                (void)failedInHandler;
            } catch (const std::bad_alloc&) {
                // Failed while the strip was made or filled, before the drag.
            }
        });
    }
}

}  // namespace
