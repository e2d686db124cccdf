// SPDX-License-Identifier: MIT
// The demonstration program: one form with a date strip. It takes no command line.

#include <malloc.h>

#include <cstdio>

#include "access/classic/ClassicAccessibility.h"
#include "demo/Unit1.h"
#include "platform/forms/DisplayProbe.h"
#include "platform/vcl/text/FontPreparation.h"

int main(int argc, char* argv[])
{
    if (argc > 1) {
        std::fprintf(stderr, "PROJECT1 takes no command line\n");
        return 2;
    }
    // The program's threads (the font loading below, the display check, the toolkit's event
    // reader and bus) allocate little: one memory arena for all lets each reuse what another
    // freed, where an arena a thread would start keeps pages of its own.
    mallopt(M_ARENA_MAX, 1);
    // The font configuration, which the first frame needs, loads while the display answers
    // and the toolkit starts.
    TFontPreparation fonts;
    TDisplayCheck display;
    if (display.Problem()) {
        std::fprintf(stderr,
                     "PROJECT1: %s; run it under xvfb-run, or drive the form headless with build/bin/scenario\n",
                     display.Problem()->c_str());
        return 1;
    }
    TApplication application(argc, argv);
    display.Release();
    fonts.Wait();
    calstrip::access::InstallClassicAccessibility();
    Application->CreateForm(Form1);
    return Application->Run();
}
