// SPDX-License-Identifier: MIT
#pragma once
// The start of a benchmark program: the toolkit's application object of the given class (on
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise), then every benchmark asked
// for on the command line. Benchmarks that depend on the application (its screen's pixel
// ratio) are registered by registerMore once it exists.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "QtWarnings.h"

template <typename Application> int RunBenchmarks(int argc, char** argv, void (*registerMore)() = nullptr)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(DropQtWarnings);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Application application(argc, argv);
    if (registerMore)
        registerMore();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
