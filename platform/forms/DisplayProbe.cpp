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

}  // namespace

// One connection attempt, shared by the thread that makes it and the check that waits for
// it. A connection that comes after the check has given up is closed by the thread.
struct TDisplayCheck::Attempt {
    std::mutex Lock;
    std::condition_variable Done;
    bool Finished = false;
    bool Abandoned = false;
    xcb_connection_t* Connection = nullptr;
    // The screen the display name asks for, as the toolkit will read it from the same name.
    int Screen = 0;
};

void TDisplayCheck::Disconnect::operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }

TDisplayCheck::TDisplayCheck(std::chrono::milliseconds patience)
    : FDeadline(std::chrono::steady_clock::now() + patience)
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
    FDisplay = display;
    // The attempt runs on a thread of its own, so that a server that never answers cannot
    // hold the program past the time given; such a thread is left behind, blocked, as the
    // program ends.
    FAttempt = std::make_shared<Attempt>();
    std::thread([attempt = FAttempt, name = FDisplay] {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(name.c_str(), &screen);
        std::lock_guard hold(attempt->Lock);
        if (attempt->Abandoned) {
            xcb_disconnect(connection);
            return;
        }
        attempt->Connection = connection;
        attempt->Screen = screen;
        attempt->Finished = true;
        attempt->Done.notify_one();
    }).detach();
}

TDisplayCheck::~TDisplayCheck() { Settle(); }

void TDisplayCheck::Settle()
{
    if (!FAttempt)
        return;
    std::shared_ptr<Attempt> attempt = std::move(FAttempt);
    std::unique_lock hold(attempt->Lock);
    if (!attempt->Done.wait_until(hold, FDeadline, [&] { return attempt->Finished; })) {
        attempt->Abandoned = true;
        FProblem = "cannot open display " + InputExcerpt(FDisplay);
        return;
    }
    FConnection.reset(attempt->Connection);
    int error = xcb_connection_has_error(FConnection.get());
    // The connection refuses a screen number past the server's last screen itself, but takes
    // a negative one (":0.-1"), with which the toolkit would read before the list of screens.
    if (!error && (attempt->Screen < 0 || attempt->Screen >= xcb_setup_roots_length(xcb_get_setup(FConnection.get()))))
        error = XCB_CONN_CLOSED_INVALID_SCREEN;
    if (!error)
        return;
    FConnection.reset();
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
        FProblem = "display " + InputExcerpt(FDisplay) + " has no such screen";
    else
        FProblem = "cannot open display " + InputExcerpt(FDisplay);
}

const std::optional<std::string>& TDisplayCheck::Problem()
{
    Settle();
    return FProblem;
}

void TDisplayCheck::Release()
{
    Settle();
    FConnection.reset();
}
