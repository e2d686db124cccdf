// SPDX-License-Identifier: MIT
// Drags under profiles that put the day or the year first: the entries the strip records
// name the days that were dragged over, and the next repaint shows exactly those days.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/calstrip/SelectionFixture.h"

namespace {

struct ProfileCase {
    const char* name;
    const char* profile;
    const char* currentDate;  // 3 July 1996 in the profile's short date format
    const char* fourth;  // the entries of 4, 7, 11 and 13 July 1996
    const char* seventh;
    const char* eleventh;
    const char* thirteenth;
};

const ProfileCase profileCases[] = {
    {"DayFirst", "[intl]\nsShortDate=d/m/yyyy\n", "3/7/1996", "4/7/1996", "7/7/1996", "11/7/1996", "13/7/1996"},
    {"YearFirst", "[intl]\nsShortDate=yyyy-mm-dd\nsDate=-\n", "1996-07-03", "1996-7-4", "1996-7-7", "1996-7-11",
     "1996-7-13"},
    {"MonthFirst", "", "7/3/96", "7/4/1996", "7/7/1996", "7/11/1996", "7/13/1996"},
};

void PrintTo(const ProfileCase& c, std::ostream* out) { *out << c.name; }

class DragUnderAProfile : public SelectionFixture, public ::testing::WithParamInterface<ProfileCase> {
protected:
    DragUnderAProfile()
    {
        std::string warning;
        SetRegional(ParseProfile(GetParam().profile, warning));
        EXPECT_EQ(warning, "");
        Strip.SetCurrentDate(GetParam().currentDate);
        ProcessPending();
    }

    // The days of July whose slot the last paint filled with the selection colour.
    std::vector<int> PaintedDays()
    {
        Strip.Invalidate();
        ProcessPending();
        std::vector<int> days;
        for (int day = 1; day <= 31; ++day) {
            if (Pixel(20 * day - 8, BandY) == ColorToPixel(Strip.SelectedColor()))
                days.push_back(day);
        }
        return days;
    }
};

TEST_P(DragUnderAProfile, RecordsTheDraggedDaysAndRepaintsThem)
{
    const ProfileCase& c = GetParam();
    Drag(65, 130);
    EXPECT_EQ(Starts(), Strings{c.fourth});
    EXPECT_EQ(Ends(), Strings{c.seventh});
    EXPECT_EQ(PaintedDays(), (std::vector<int>{4, 5, 6, 7}));

    Drag(250, 210, ssCtrl);
    EXPECT_EQ(Starts(), (Strings{c.fourth, c.eleventh}));
    EXPECT_EQ(Ends(), (Strings{c.seventh, c.thirteenth}));
    EXPECT_EQ(PaintedDays(), (std::vector<int>{4, 5, 6, 7, 11, 12, 13}));
}

INSTANTIATE_TEST_SUITE_P(Profiles, DragUnderAProfile, ::testing::ValuesIn(profileCases),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
