// SPDX-License-Identifier: MIT
#include "platform/forms/DisplayProbe.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/rtl/InputExcerpt.h"

namespace {

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The child's status, or -1 when it has not ended yet.
int EndedStatus(pid_t child)
{
    int status = 0;
    pid_t ended;
    do
        ended = waitpid(child, &status, WNOHANG);
    while (ended < 0 && errno == EINTR);
    if (ended == 0)
        return -1;
    return ended == child && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Whether the X display of that name accepts a connection within `patience`. The
// connection is made in a child process, so that a server that never answers cannot hold
// the caller past the time given.
bool XDisplayOpens(const std::string& name, std::chrono::milliseconds patience)
{
    pid_t child = fork();
    if (child < 0)
        return true;  // no way to try it here: leave it to the toolkit, as before
    if (child == 0) {
        xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
        _exit(xcb_connection_has_error(connection) ? 1 : 0);
    }
    auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        int status = EndedStatus(child);
        if (status >= 0)
            return status == 0;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    return false;
}

}  // namespace

std::optional<std::string> DisplayProblem(std::chrono::milliseconds patience)
{
    const char* platform = Variable("QT_QPA_PLATFORM");
    bool x11 = !platform || std::string_view(platform).starts_with("xcb");
    if (platform && !x11 && !std::string_view(platform).starts_with("wayland"))
        return std::nullopt;  // a platform that needs no display
    const char* display = Variable("DISPLAY");
    if (!display && !Variable("WAYLAND_DISPLAY"))
        return "no display to open a window on";
    if (x11 && display && !XDisplayOpens(display, patience))
        return "cannot open display " + InputExcerpt(display);
    return std::nullopt;
}
