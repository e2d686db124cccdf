// SPDX-License-Identifier: MIT
#include "platform/vcl/text/FontPreparation.h"

#include <fontconfig/fontconfig.h>

// Starts FcInit on its own thread, joined once, by Wait() or else by the destructor.
TFontPreparation::TFontPreparation()
    : FLoading([] { FcInit(); })
{
}

TFontPreparation::~TFontPreparation() { Wait(); }

void TFontPreparation::Wait()
{
    if (FLoading.joinable())
        FLoading.join();
}
