// SPDX-License-Identifier: MIT
// The demonstration program: one form with a date strip. It takes no command line.

#include <cstdio>

#include "access/classic/ClassicAccessibility.h"
#include "demo/Unit1.h"

int main(int argc, char* argv[])
{
    if (argc > 1) {
        std::fprintf(stderr, "PROJECT1 takes no command line\n");
        return 2;
    }
    if (!TApplication::DisplayAvailable()) {
        std::fprintf(stderr,
                     "PROJECT1: no display to open a window on; run it under xvfb-run, "
                     "or drive the form headless with build/bin/scenario\n");
        return 1;
    }
    TApplication application(argc, argv);
    calstrip::access::InstallClassicAccessibility();
    Application->CreateForm(Form1);
    return Application->Run();
}
