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
#include "calstrip/model/DayMask.h"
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
        lines.push_back(list.Get(i));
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

// The demonstration strip with one stored range on the headless host; failures that leave a
// handler go to the host's handler, as in the program.
struct DraggedStrip {
    DraggedStrip()
    {
        Strip.SetWidth(624);
        Strip.SetHeight(70);
        Strip.SelectedStartDate()->Add("7/10/1996");
        Strip.SelectedEndDate()->Add("7/12/1996");
    }
    std::vector<std::string> Starts() const { return Lines(*Strip.SelectedStartDate()); }
    std::vector<std::string> Ends() const { return Lines(*Strip.SelectedEndDate()); }

    TCalstrip Strip{nullptr};
    THeadlessHost Host{Strip, [](std::exception_ptr error) {
                           try {
                               std::rethrow_exception(error);
                           } catch (const std::bad_alloc&) {
                           }
                       }};
};

TEST_F(HeadlessSweeps, ARepaintAndADragReportTheirFailuresAndKeepTheLists)
{
    SweepFaults(TFault::Allocation, [&](std::int64_t nth) {
        try {
            DraggedStrip dragged;
            std::vector<std::string> starts = dragged.Starts(), ends = dragged.Ends();
            dragged.Strip.Invalidate();
            dragged.Host.ProcessUntilIdle();
            dragged.Host.Press(mbLeft, ssLeft, 65, 40);
            dragged.Host.Move(ssLeft, 130, 40);
            dragged.Host.ProcessUntilIdle();
            EXPECT_EQ(dragged.Starts(), starts) << "allocation " << nth;
            EXPECT_EQ(dragged.Ends(), ends) << "allocation " << nth;
        } catch (const std::bad_alloc&) {
            // Failed while the strip or its host was made, before anything was shown.
        }
    });
}

// A commit that runs out of memory leaves both lists, and the days they cover, as they were;
// one that ends adds the pair (with Ctrl) or replaces the lists with it (without).
TEST_F(HeadlessSweeps, AFailedCommitLeavesBothListsAsTheyWere)
{
    for (TShiftState shift : {TShiftState(ssCtrl), TShiftState(0)}) {
        std::vector<std::string> committedStarts = {"7/4/1996"}, committedEnds = {"7/7/1996"};
        calstrip::DayMask keptDays, committedDays;
        keptDays.Add(10, 12);
        committedDays.Add(4, 7);
        if (shift == ssCtrl) {
            committedStarts.insert(committedStarts.begin(), "7/10/1996");
            committedEnds.insert(committedEnds.begin(), "7/12/1996");
            committedDays.Add(10, 12);
        }
        SweepFaults(TFault::Allocation, [&](std::int64_t nth) {
            try {
                DraggedStrip dragged;
                std::vector<std::string> starts = dragged.Starts(), ends = dragged.Ends();
                dragged.Host.Press(mbLeft, ssLeft, 65, 40);
                dragged.Host.Move(ssLeft, 130, 40);
                dragged.Host.Release(mbLeft, shift, 130, 40);
                bool kept = dragged.Starts() == starts && dragged.Ends() == ends;
                bool committed = dragged.Starts() == committedStarts && dragged.Ends() == committedEnds;
                EXPECT_TRUE(kept || committed) << "allocation " << nth << ": the lists came apart";
                EXPECT_EQ(dragged.Strip.SelectedDaysOnShow(), committed ? committedDays : keptDays)
                    << "allocation " << nth << ": the days covered are not the lists'";
            } catch (const std::bad_alloc&) {
            }
        });
    }
}

// A font file that cannot be loaded: the text draws in fontconfig's next match, with one
// warning line naming the file.
TEST_F(HeadlessSweeps, AFontThatFailsToLoadFallsBackWithAWarning)
{
    DraggedStrip dragged;
    dragged.Strip.DateTextFont()->SetName("Liberation Serif");
    dragged.Strip.DateTextFont()->SetStyle(fsBold | fsItalic);
    testing::internal::CaptureStderr();
    Faults::Arm(TFault::FontLoad, 1);
    dragged.Strip.Invalidate();
    dragged.Host.ProcessUntilIdle();
    bool fired = Faults::Fired(TFault::FontLoad);
    Faults::DisarmAll();
    std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(fired) << "the face was opened before";
    EXPECT_NE(warnings.find("calstrip: cannot load the font "), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("; using the next match\n"), std::string::npos) << warnings;
    // The caption is drawn all the same: its band holds pixels of the caption's text colour.
    const TSurface& surface = dragged.Host.Surface();
    std::uint32_t background = surface.Pixel(surface.Width() / 2, 2);
    int inked = 0;
    for (int y = 0; y < 70 / 3; ++y) {
        for (int x = 40; x < surface.Width() - 40; ++x)
            inked += surface.Pixel(x, y) != background;
    }
    EXPECT_GT(inked, 20) << "the caption was not drawn";
}

}  // namespace
