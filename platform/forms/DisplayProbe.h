// SPDX-License-Identifier: MIT
#pragma once
// Whether the toolkit can open a window here. Qt's X11 platform aborts the program when the
// display it is given cannot be opened, so the display is tried first.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

struct xcb_connection_t;

class TDisplayCheck {
public:
    // Starts trying the display the toolkit will open, on a thread of its own: the program
    // can go on with work that needs no window until it asks for the Problem. The check
    // fails when no display is set (no DISPLAY or WAYLAND_DISPLAY, and no platform that
    // needs none, such as QT_QPA_PLATFORM=offscreen), or when the X display DISPLAY names
    // does not accept a connection within `patience` (it does not exist, refuses the
    // connection or does not answer), or has no screen of the number DISPLAY names (":0.1"
    // on a server of one screen, ":0.-1").
    explicit TDisplayCheck(std::chrono::milliseconds patience = std::chrono::seconds{3});
    ~TDisplayCheck();
    TDisplayCheck(const TDisplayCheck&) = delete;
    TDisplayCheck& operator=(const TDisplayCheck&) = delete;

    // Why no window can be opened, in a few words, or nullopt when one can. Waits for the
    // attempt to end, at most until `patience` after the start.
    const std::optional<std::string>& Problem();

    // Closes the check's own connection; call it once the toolkit has opened its own. An X
    // server whose last client leaves starts over, and the toolkit's connection would wait
    // for that.
    void Release();

private:
    struct Attempt;
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };

    // Waits for the attempt, once.
    void Settle();

    std::shared_ptr<Attempt> FAttempt;
    std::string FDisplay;
    std::chrono::steady_clock::time_point FDeadline;
    std::optional<std::string> FProblem;
    std::unique_ptr<xcb_connection_t, Disconnect> FConnection;
};
