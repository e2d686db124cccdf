// SPDX-License-Identifier: MIT
// The start of the benchmarks that need the forms: the application object on Qt's
// offscreen platform (unless QT_QPA_PLATFORM says otherwise), then every benchmark asked for.

#include <benchmark/benchmark.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/Application.h"

namespace {

// The offscreen platform warns about window features it lacks; that is noise in the tables.
void DropWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + '\n'), stderr);
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(DropWarnings);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
