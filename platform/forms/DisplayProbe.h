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
    // Tries the display the toolkit will open: none is set (no DISPLAY or WAYLAND_DISPLAY,
    // and no platform that needs none, such as QT_QPA_PLATFORM=offscreen), or the X display
    // DISPLAY names does not accept a connection within `patience` (it does not exist,
    // refuses the connection or does not answer).
    explicit TDisplayCheck(std::chrono::milliseconds patience = std::chrono::seconds{3});

    // Why no window can be opened, in a few words, or nullopt when one can.
    const std::optional<std::string>& Problem() const { return FProblem; }

    // Closes the check's own connection; call it once the toolkit has opened its own. An X
    // server whose last client leaves starts over, and the toolkit's connection would wait
    // for that.
    void Release() { FConnection.reset(); }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };

    std::optional<std::string> FProblem;
    std::unique_ptr<xcb_connection_t, Disconnect> FConnection;
};
