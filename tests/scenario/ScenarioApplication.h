// SPDX-License-Identifier: MIT
#pragma once
// The application of the scenario engine's tests: one for each test suite, on Qt's
// offscreen platform, made before its first test and freed after its last (while Qt is
// still whole: an application left to the end of the program is freed after Qt's own).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/forms/Application.h"

class ScenarioApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "tests_scenario";
        static char* argv[] = {name, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        Started = std::make_unique<TApplication>(argc, argv);
    }
    static void TearDownTestSuite() { Started.reset(); }

private:
    static inline std::unique_ptr<TApplication> Started;
};
