// SPDX-License-Identifier: MIT
// The start of the benchmarks that need the forms: the platform's application object, then
// every benchmark asked for.

#include "RunBenchmarks.h"
#include "platform/forms/Application.h"

int main(int argc, char** argv) { return RunBenchmarks<TApplication>(argc, argv); }
