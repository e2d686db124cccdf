// SPDX-License-Identifier: MIT
// The program started with a display it cannot open, or with a screen the display does not
// have: one line on standard error naming the display, status 1, and soon, whatever the
// display does.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Outcome {
    int Status = -1;
    std::string Errors;
    std::chrono::milliseconds Time{};
};

// Runs PROJECT1 with DISPLAY set to display and no other way to a window.
Outcome RunWithDisplay(const std::string& display)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
        setenv("DISPLAY", display.c_str(), 1);
        execl(PROJECT1_PATH, "PROJECT1", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.Errors.append(buffer, static_cast<std::size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.Time = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

// A TCP listener on the loopback port of an X display number; -1 when none is free.
struct Listener {
    int Socket = -1;
    int Display = -1;

    Listener()
    {
        for (int display = 150; display < 250 && Socket < 0; ++display) {
            int candidate = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + display));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(candidate, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                && listen(candidate, 4) == 0) {
                Socket = candidate;
                Display = display;
            } else {
                close(candidate);
            }
        }
    }
    ~Listener()
    {
        if (Socket >= 0)
            close(Socket);
    }
    std::string Name() const { return "127.0.0.1:" + std::to_string(Display); }
};

// A real X server of one screen on a display it picks itself, stopped when it goes.
struct VirtualServer {
    pid_t Process = -1;
    std::string Display;
    bool Installed = true;

    VirtualServer()
    {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            return;
        Process = fork();
        if (Process == 0) {
            int report = dup(pipeEnds[1]);  // without O_CLOEXEC, for the server to write to
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            std::string reportFd = std::to_string(report);
            execlp("Xvfb", "Xvfb", "-displayfd", reportFd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string number;
        pollfd wait{pipeEnds[0], POLLIN, 0};
        char digit = 0;
        while (poll(&wait, 1, 15000) > 0 && read(pipeEnds[0], &digit, 1) == 1 && digit != '\n')
            number += digit;
        close(pipeEnds[0]);
        if (digit == '\n' && !number.empty()) {
            Display = ":" + number;
            return;
        }
        int status = 0;
        if (Process > 0 && waitpid(Process, &status, WNOHANG) == Process) {
            Installed = !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
            Process = -1;
        }
    }
    ~VirtualServer()
    {
        if (Process <= 0)
            return;
        kill(Process, SIGTERM);
        waitpid(Process, nullptr, 0);
    }
};

void ExpectOneLine(const Outcome& outcome, const std::string& problem)
{
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Errors,
              "PROJECT1: " + problem + "; run it under xvfb-run, or drive the form headless with build/bin/scenario\n");
    EXPECT_LT(outcome.Time, std::chrono::seconds{5});
}

void ExpectOneLineNaming(const Outcome& outcome, const std::string& display)
{
    ExpectOneLine(outcome, "cannot open display " + display);
}

TEST(ProgramDisplay, ADisplayThatDoesNotExist) { ExpectOneLineNaming(RunWithDisplay(":99999"), ":99999"); }

TEST(ProgramDisplay, ADisplayThatRefusesTheConnection)
{
    Listener server;
    ASSERT_GE(server.Socket, 0) << "no free port for a display";
    // The server takes the connection and closes it at once, as one refusing a client does.
    std::thread refuse([&] {
        int client = accept(server.Socket, nullptr, nullptr);
        if (client >= 0)
            close(client);
    });
    ExpectOneLineNaming(RunWithDisplay(server.Name()), server.Name());
    shutdown(server.Socket, SHUT_RDWR);
    refuse.join();
}

TEST(ProgramDisplay, ADisplayThatNeverAnswers)
{
    Listener server;
    ASSERT_GE(server.Socket, 0) << "no free port for a display";
    // The connection is queued by the kernel and never answered.
    ExpectOneLineNaming(RunWithDisplay(server.Name()), server.Name());
}

TEST(ProgramDisplay, AScreenTheDisplayDoesNotHave)
{
    VirtualServer server;
    if (!server.Installed)
        GTEST_SKIP() << "Xvfb is not installed (packages.txt, set e2e)";
    ASSERT_FALSE(server.Display.empty()) << "Xvfb did not report its display";
    // The server has screen 0 only; the last number wraps to a negative one as X reads it.
    for (const char* screen : {".1", ".99", ".-1", ".2147483648"}) {
        std::string display = server.Display + screen;
        SCOPED_TRACE(display);
        ExpectOneLine(RunWithDisplay(display), "display " + display + " has no such screen");
    }
}

}  // namespace
