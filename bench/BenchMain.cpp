// SPDX-License-Identifier: MIT
// The benchmark program's start: Qt's application object, which the calendar widget needs,
// then every benchmark asked for.

#include <QApplication>

#include "RunBenchmarks.h"

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
