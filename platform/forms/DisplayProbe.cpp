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

enum class Ended { Not, Opened, Failed, Unknown };

// Whether the child has ended, and how; Unknown when its status cannot be had.
Ended ChildEnded(pid_t child)
{
    int status = 0;
    pid_t ended;
    do
        ended = waitpid(child, &status, WNOHANG);
    while (ended < 0 && errno == EINTR);
    if (ended == 0)
        return Ended::Not;
    if (ended != child)
        return Ended::Unknown;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ended::Opened : Ended::Failed;
}

// Keeps SIGCHLD at its default while it lives, so that the child's status can be waited
// for even when the program was started with SIGCHLD ignored.
class DefaultChildSignal {
public:
    DefaultChildSignal()
    {
        struct sigaction standard { };
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        sigaction(SIGCHLD, &standard, &FPrevious);
    }
    ~DefaultChildSignal() { sigaction(SIGCHLD, &FPrevious, nullptr); }
    DefaultChildSignal(const DefaultChildSignal&) = delete;
    DefaultChildSignal& operator=(const DefaultChildSignal&) = delete;

private:
    struct sigaction FPrevious { };
};

// Whether the X display of that name accepts a connection within `patience`. The
// connection is made in a child process, so that a server that never answers cannot hold
// the caller past the time given.
bool XDisplayOpens(const std::string& name, std::chrono::milliseconds patience)
{
    DefaultChildSignal waitable;
    pid_t child = fork();
    if (child < 0)
        return true;  // no way to try it here: leave it to the toolkit, as before
    if (child == 0) {
        xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
        _exit(xcb_connection_has_error(connection) ? 1 : 0);
    }
    auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        Ended ended = ChildEnded(child);
        if (ended != Ended::Not)
            return ended != Ended::Failed;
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
