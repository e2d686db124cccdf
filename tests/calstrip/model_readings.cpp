// SPDX-License-Identifier: MIT
// The strip's model: texts are read when they are written, never while the strip paints,
// follows the pointer, steps the month or records a range.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/rtl/DateTime.h"
#include "tests/calstrip/SelectionFixture.h"

using namespace std::chrono;

namespace {

std::uint64_t Readings(const std::function<void()>& action)
{
    const std::uint64_t before = DateTextReadings();
    action();
    return DateTextReadings() - before;
}

}  // namespace

using ModelReadings = SelectionFixture;

TEST_F(ModelReadings, PaintsMovesStepsAndCommitsReadNoMonthText)
{
    for (int i = 0; i < 1000; ++i) {
        Strip.SelectedStartDate()->Add(i % 2 ? "7/4/1996" : "8/4/1996");
        Strip.SelectedEndDate()->Add("7/9/1996");
    }
    ProcessPending();
    EXPECT_EQ(Readings([&] {
                  Strip.Repaint();
                  Strip.Invalidate();
                  ProcessPending();
              }),
              0u);

    Host.Press(mbLeft, ssLeft, 65, BandY);
    EXPECT_EQ(Readings([&] {
                  for (int x = 70; x < 300; x += 10)
                      Host.Move(ssLeft, x, BandY);
              }),
              0u);
    // The commit reads only the two entries it adds, as any edit of a list reads its entry.
    EXPECT_EQ(Readings([&] { Host.Release(mbLeft, ssCtrl, 300, BandY); }), 2u);

    const TRect next = Strip.NextButtonRect();
    EXPECT_EQ(Readings([&] {
                  Host.Press(mbLeft, ssLeft, next.Left + 5, next.Top + 5);
                  Host.Release(mbLeft, 0, next.Left + 5, next.Top + 5);
                  ProcessPending();
              }),
              0u);
    EXPECT_EQ(Strip.MonthCaption(), "August 1996");
}

TEST_F(ModelReadings, AListIsReadOnceWhenAssignedAndEntryByEntryWhenAdded)
{
    TStringList lines;
    for (int i = 0; i < 500; ++i)
        lines.Add("7/4/1996");
    EXPECT_EQ(Readings([&] { Strip.SetSelectedStartDate(&lines); }), 500u);
    EXPECT_EQ(Readings([&] { Strip.SelectedStartDate()->Add("7/5/1996"); }), 1u);
    EXPECT_EQ(Readings([&] { Strip.SelectedStartDate()->Clear(); }), 0u);
}
