# SPDX-License-Identifier: MIT
"""A private desktop for a screen reader test: a D-Bus session with the AT-SPI bus and its
registry, a virtual X server on a free display, and the program under test with Qt's
accessibility bridge on. Everything it starts is stopped when the session closes."""

import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Skip(Exception):
    """A tool the test needs is not installed."""


class Failure(Exception):
    """A check failed."""


def missing_tools(client=True):
    """The tools of the desktop that are not installed, and with client those of a test that
    drives and reads the program from outside."""
    tools = ("dbus-daemon", "dbus-send", "Xvfb") + (("xdotool",) if client else ())
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    if client and importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


def wait_for(what, check, timeout=10.0, interval=0.05):
    """Polls check until it returns a true value, which it returns; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


def read_line(pipe, what, timeout=10.0):
    """The first line a child writes on a pipe of its own, within timeout."""
    deadline = time.monotonic() + timeout
    text = b""
    os.set_blocking(pipe, False)
    while b"\n" not in text:
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        try:
            chunk = os.read(pipe, 256)
        except BlockingIOError:
            time.sleep(0.02)
            continue
        if not chunk:
            raise Failure(f"{what}: the process ended")
        text += chunk
    return text.split(b"\n")[0].decode().strip()


class Session:
    def __init__(self, program, environment=None, arguments=()):
        self.program = program
        self.extra = environment or {}
        self.arguments = list(arguments)
        self.children = []
        self.env = dict(os.environ)

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _spawn(self, arguments, pass_fds=(), **kwargs):
        child = subprocess.Popen(arguments, env=self.env, pass_fds=pass_fds, stdin=subprocess.DEVNULL,
                                 start_new_session=True, **kwargs)
        self.children.append(child)
        return child

    def _start(self):
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                    pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read_end, "the D-Bus session")
        os.close(read_end)

        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.env["DISPLAY"] = ":" + read_line(read_end, "Xvfb")
        os.close(read_end)

        self._spawn([BUS_LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL)
        # The client library reads the session's address when it is first imported.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        wait_for("the AT-SPI bus", self._bus_up)

        program_env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                           QT_QPA_PLATFORM="xcb", CALSTRIP_PROFILE="/nonexistent", **self.extra)
        child = subprocess.Popen([self.program, *self.arguments], env=program_env, stdin=subprocess.DEVNULL,
                                 start_new_session=True)
        self.children.append(child)
        self.app = child

    def _bus_up(self):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                 "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True)
        return result.returncode == 0

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True, timeout=10)

    def xdotool_output(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True, timeout=10,
                              capture_output=True, text=True).stdout

    def close(self):
        for child in reversed(self.children):
            if child.poll() is None:
                try:
                    os.killpg(child.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for child in reversed(self.children):
            try:
                child.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(child.pid, signal.SIGKILL)
                child.wait()
        self.children = []


def main(run, what, missing=None):
    """Runs run(program) for the program named on the command line: exits 0 when every check
    passes, 1 when one fails, 77 with one line when a tool is missing (missing_tools(), unless
    the test names its own)."""
    if len(sys.argv) != 2:
        print(f"usage: {os.path.basename(sys.argv[0])} PROGRAM", file=sys.stderr)
        return 2
    if missing is None:
        missing = missing_tools()
    if missing:
        print(f"access: skipped, not installed: {', '.join(missing)}")
        return SKIP
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"access: FAILED: {failure}")
        return 1
    print(f"access: {what}")
    return 0
