// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Loads the process's fontconfig configuration on a thread of its own, so that a program can
// open its display and start the toolkit meanwhile: the first text drawn, the toolkit's or
// the strip's, then finds it loaded. fontconfig loads it once for the process, for whoever
// asks first, from any thread. Wait() before the first text: a caller that finds it not yet
// loaded would load a second one of its own.
class TFontPreparation {
public:
    TFontPreparation();
    ~TFontPreparation();
    TFontPreparation(const TFontPreparation&) = delete;
    TFontPreparation& operator=(const TFontPreparation&) = delete;

    void Wait();

private:
    std::thread FLoading;
};
