// SPDX-License-Identifier: MIT
#include "platform/forms/DisplayProbe.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/rtl/InputExcerpt.h"

namespace {

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Whether the X display of that name accepts a connection within `patience`. The
// connection is made in a child process, so that a server that never answers cannot hold
// the caller past the time given; the child reports through a pipe, so that the answer
// is taken the moment it comes.
bool XDisplayOpens(const std::string& name, std::chrono::milliseconds patience)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return true;  // no way to try it here: leave it to the toolkit, as before
    pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return true;
    }
    if (child == 0) {
        xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
        char opened = xcb_connection_has_error(connection) ? 0 : 1;
        _exit(write(ends[1], &opened, 1) == 1 ? 0 : 1);
    }
    close(ends[1]);
    pollfd answer{ends[0], POLLIN, 0};
    int ready;
    do
        ready = poll(&answer, 1, static_cast<int>(patience.count()));
    while (ready < 0 && errno == EINTR);
    char opened = 0;
    bool answered = ready > 0 && read(ends[0], &opened, 1) == 1;
    close(ends[0]);
    if (!answered)
        kill(child, SIGKILL);
    // Reaps the child; with SIGCHLD ignored it is reaped already and this returns at once.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    return answered && opened == 1;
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
