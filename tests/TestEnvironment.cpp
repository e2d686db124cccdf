// SPDX-License-Identifier: MIT
// Part of every test program: the environment the tests were written for reaches them.
// Run by hand, a test program needs the same: QT_QPA_PLATFORM=offscreen
// CALSTRIP_PROFILE=/nonexistent.

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "(not set)";
}

TEST(TestEnvironment, IsOffscreenUnderNoRegionalProfile)
{
    EXPECT_EQ(Variable("QT_QPA_PLATFORM"), "offscreen");
    EXPECT_EQ(Variable("CALSTRIP_PROFILE"), "/nonexistent") << "a test would read the regional profile of the user";
}

}  // namespace
