// SPDX-License-Identifier: MIT
// The classic strip in the system colours of a profile's [colors] section.

#include <gtest/gtest.h>

#include "platform/vcl/SystemColors.h"
#include "tests/calstrip/paint_fixture.h"

using SystemColorStrip = StripFixture;

TEST_F(SystemColorStrip, AColorsProfileChangesTheFaceAndTheSelection)
{
    std::string warning;
    SetSystemColors(ParseSystemColors("[colors]\nButtonFace=40 44 52\nHilight=200 120 0\n", warning));
    ApplyDemoValues();
    Strip.SelectedStartDate()->Add("7/2/1996");
    Strip.SelectedEndDate()->Add("7/3/1996");
    Host.ProcessUntilIdle();
    SetSystemColors(ClassicSystemColors());

    // The face under the selection band's empty slots, and the middle of day 2's slot.
    const int slot = Strip.Width() / Strip.DateSlots();
    EXPECT_EQ(Pixel(2 + 10 * slot + slot / 2, 57), 0x282C34u);
    EXPECT_EQ(Pixel(2 + slot + slot / 2, 57), 0xC87800u);
}
