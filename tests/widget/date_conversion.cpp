// SPDX-License-Identifier: MIT
// QDate and the model's days: the same day either way over the whole domain, a date beyond
// it just beyond its nearer end, and no day for an invalid date.
#include <gtest/gtest.h>

#include "../../widget/DateConversion.h"

using namespace std::chrono;
using calstrip::FirstDomainDay;
using calstrip::LastDomainDay;
using calstrip::toQDate;
using calstrip::toSysDays;

namespace {

TEST(DateConversion, TakesEachDayToTheSameDayAndBack)
{
    const struct {
        QDate date;
        year_month_day day;
    } cases[] = {
        {QDate(1, 1, 1), year{1} / 1 / 1},
        {QDate(9999, 12, 31), year{9999} / 12 / 31},
        {QDate(1970, 1, 1), year{1970} / 1 / 1},
        {QDate(1969, 12, 31), year{1969} / 12 / 31},
        {QDate(2000, 2, 29), year{2000} / 2 / 29},
        // Both count in the Gregorian calendar before its adoption too.
        {QDate(1582, 10, 10), year{1582} / 10 / 10},
    };
    for (const auto& c : cases) {
        const std::string name = c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(toSysDays(c.date), sys_days{c.day}) << name;
        EXPECT_EQ(toQDate(c.day), c.date) << name;
    }
    EXPECT_EQ(toSysDays(QDate(1, 1, 1)), FirstDomainDay);
    EXPECT_EQ(toSysDays(QDate(9999, 12, 31)), LastDomainDay);
}

// QDate has no year 0: its year -1 is the model's year 0, the year before the domain.
TEST(DateConversion, ADateBeyondTheDomainComesJustBeyondItsNearerEnd)
{
    const sys_days before = FirstDomainDay - days{1};
    const sys_days after = LastDomainDay + days{1};
    EXPECT_EQ(toSysDays(QDate(-1, 12, 31)), before);
    EXPECT_EQ(toQDate(before), QDate(-1, 12, 31));
    EXPECT_EQ(toSysDays(QDate(-4000, 3, 1)), before);
    EXPECT_EQ(toSysDays(QDate(-2000000, 1, 1)), before);
    EXPECT_EQ(toSysDays(QDate(10000, 1, 1)), after);
    EXPECT_EQ(toQDate(after), QDate(10000, 1, 1));
    EXPECT_EQ(toSysDays(QDate(2000000, 12, 31)), after);
}

TEST(DateConversion, AnInvalidDateHasNoDay)
{
    EXPECT_EQ(toSysDays(QDate()), std::nullopt);
    EXPECT_EQ(toSysDays(QDate(2026, 2, 30)), std::nullopt);
    EXPECT_EQ(toSysDays(QDate(2026, 13, 1)), std::nullopt);
}

}  // namespace
