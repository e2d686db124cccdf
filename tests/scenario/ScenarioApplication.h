// SPDX-License-Identifier: MIT
#pragma once
// The application the scenario engine's tests share: one for the whole test program, on
// Qt's offscreen platform.

#include <cstdlib>

#include "platform/forms/Application.h"

inline void StartScenarioApplication()
{
    static int argc = 1;
    static char name[] = "tests_scenario";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static TApplication application(argc, argv);
}
