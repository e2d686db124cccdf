// SPDX-License-Identifier: MIT
#pragma once
// What the fuzz targets on Qt share: the offscreen platform, no regional profile, the clock
// at noon on 3 July 1996, Qt's own messages silenced, and the application object with the
// given exception handler.

#include <QtGlobal>
#include <chrono>
#include <cstdlib>

#include "platform/forms/Application.h"
#include "platform/rtl/Clock.h"

inline void StartQtApplication(char* programName, TExceptionEvent onException)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("CALSTRIP_PROFILE", "/nonexistent", 1);
    FixClock(ClockReading{std::chrono::year{1996} / 7 / 3, std::chrono::hours{12}});
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    new TApplication(argc, argv);
    Application->SetOnException(std::move(onException));
}
