#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs a test program on the private desktop of the screen reader tests, with Qt's AT-SPI
bridge on, and exits with its status: for tests that record, inside the program, what the
bridge is sent.

    in_session.py PROGRAM [ARGUMENT ...]

Exits 77 with one line when a tool is missing, 1 when the program does not end in time."""

import os
import subprocess
import sys

from atspi_session import SKIP, Session, missing_tools

TIMEOUT = 90


def run():
    if len(sys.argv) < 2:
        print(f"usage: {os.path.basename(sys.argv[0])} PROGRAM [ARGUMENT ...]", file=sys.stderr)
        return 2
    missing = missing_tools(client=False)
    if missing:
        print(f"access: skipped, not installed: {', '.join(missing)}")
        return SKIP
    with Session(sys.argv[1], arguments=sys.argv[2:]) as session:
        try:
            return session.app.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            print(f"access: FAILED: {sys.argv[1]} did not end within {TIMEOUT} seconds")
            return 1


if __name__ == "__main__":
    sys.exit(run())
