// SPDX-License-Identifier: MIT
#pragma once
// The start of a benchmark program: the toolkit's application object of the given class (on
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise), then every benchmark asked
// for on the command line. Benchmarks that depend on the application (its screen's pixel
// ratio) are registered by registerMore once it exists.

#include <benchmark/benchmark.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

// The offscreen platform warns about window features it lacks; that is noise in the tables.
inline void DropQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + '\n'), stderr);
}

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
