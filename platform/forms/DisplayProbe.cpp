// SPDX-License-Identifier: MIT
#include "platform/forms/DisplayProbe.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <xcb/xcb.h>

#include "platform/rtl/InputExcerpt.h"

namespace {

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// One connection attempt, shared by the thread that makes it and the caller that waits.
struct Attempt {
    std::mutex Lock;
    std::condition_variable Done;
    bool Finished = false;
    xcb_connection_t* Connection = nullptr;
};

// The X display's connection, or null when it cannot be had within `patience`. The attempt
// runs on a thread of its own, so that a server that never answers cannot hold the caller
// past the time given; such a thread is left behind, blocked, as the program ends.
xcb_connection_t* ConnectWithin(const std::string& name, std::chrono::milliseconds patience)
{
    auto attempt = std::make_shared<Attempt>();
    std::thread([attempt, name] {
        xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
        std::lock_guard hold(attempt->Lock);
        attempt->Connection = connection;
        attempt->Finished = true;
        attempt->Done.notify_one();
    }).detach();
    std::unique_lock hold(attempt->Lock);
    if (!attempt->Done.wait_for(hold, patience, [&] { return attempt->Finished; }))
        return nullptr;
    if (xcb_connection_has_error(attempt->Connection)) {
        xcb_disconnect(attempt->Connection);
        return nullptr;
    }
    return attempt->Connection;
}

}  // namespace

void TDisplayCheck::Disconnect::operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }

TDisplayCheck::TDisplayCheck(std::chrono::milliseconds patience)
{
    const char* platform = Variable("QT_QPA_PLATFORM");
    bool x11 = !platform || std::string_view(platform).starts_with("xcb");
    if (platform && !x11 && !std::string_view(platform).starts_with("wayland"))
        return;  // a platform that needs no display
    const char* display = Variable("DISPLAY");
    if (!display && !Variable("WAYLAND_DISPLAY")) {
        FProblem = "no display to open a window on";
        return;
    }
    if (!x11 || !display)
        return;
    FConnection.reset(ConnectWithin(display, patience));
    if (!FConnection)
        FProblem = "cannot open display " + InputExcerpt(display);
}
