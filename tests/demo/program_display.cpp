// SPDX-License-Identifier: MIT
// The program started with a display it cannot open: one line on standard error naming the
// display, status 1, and soon, whatever the display does.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <netinet/in.h>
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

void ExpectOneLineNaming(const Outcome& outcome, const std::string& display)
{
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Errors,
              "PROJECT1: cannot open display " + display
                  + "; run it under xvfb-run, or drive the form headless with build/bin/scenario\n");
    EXPECT_LT(outcome.Time, std::chrono::seconds{5});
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

}  // namespace
