#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A strip as Orca, the GNOME screen reader, speaks it, read from Orca's debug log: entering
the strip's window speaks the focus day (today) once with "today", not every day of the
month; an arrow key speaks one full date with whether the day is selected; Space's
selection is heard, and a day whose selection Delete removed says so when the focus comes
back to it. Orca runs with its default settings and no speech server, so it only logs what
it says.

    orca_speech.py PATH_TO_ONE_STRIP

Exits 0 when every check passes, 1 when one fails, 77 when Orca or a tool is missing."""

import calendar
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_session import Failure, Session, main, missing_tools

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")
STARTED = "ORCA: Startup complete"
FULL_DATE = re.compile(r"^[A-Z][a-z]+day, [A-Z][a-z]+ \d{1,2}, \d{4}$")

# Orca's preferences may hold Python that it runs at start. This one makes its debug log
# line-buffered, so that the test reads each utterance as it is spoken, and leaves Orca with
# no speech server to start: it speaks to its log alone, and starts no daemon of its own.
CUSTOMIZATIONS = """import orca.debug
import orca.settings
orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
"""


def full_name(day):
    return f"{day:%A}, {day:%B} {day.day}, {day.year}"


class OrcaSpeech:
    """What Orca said, in order, from its debug log, without the full stop it ends each
    phrase with."""

    def __init__(self, log, orca):
        self.log = log
        self.orca = orca

    def said(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, errors="replace") as log:
            return [match.group(1).rstrip(". ") for match in map(SPOKEN.search, log) if match]

    def wait_started(self, timeout=40.0):
        """Until Orca has started and listens to the desktop's events."""

        def started():
            if not os.path.exists(self.log):
                return False
            with open(self.log, errors="replace") as log:
                return any(STARTED in line for line in log)

        self._wait("Orca to start", started, timeout)

    def wait(self, what, since, predicate, timeout=10.0):
        """The utterances from index since on, once predicate holds of them."""
        heard = []

        def spoken():
            heard[:] = self.said()[since:]
            return predicate(heard)

        self._wait(what, spoken, timeout, lambda: f"; Orca said {heard}")
        return heard

    def _wait(self, what, check, timeout, told=lambda: ""):
        deadline = time.monotonic() + timeout
        while not check():
            if self.orca.poll() is not None:
                raise Failure(f"Orca ended (status {self.orca.returncode}) waiting for {what}{told()}")
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}{told()}")
            time.sleep(0.05)


def start_orca(session, folder):
    prefs = os.path.join(folder, "prefs")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
        customizations.write(CUSTOMIZATIONS)
    log = os.path.join(folder, "orca.log")
    # Its settings and caches in the test's own folder, never in the user's.
    session.env.update(HOME=folder, XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder, XDG_CACHE_HOME=folder,
                       XDG_RUNTIME_DIR=folder)
    orca = session._spawn(["orca", "--user-prefs", prefs, "--debug-file", log],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return OrcaSpeech(log, orca)


def dates_in(heard):
    return [phrase for phrase in heard if FULL_DATE.match(phrase)]


def run(program):
    today = datetime.date.today()
    with tempfile.TemporaryDirectory() as folder, Session(program, {"LC_ALL": "C", "LANG": "C"}) as session:
        speech = start_orca(session, folder)
        speech.wait_started()
        window = session.xdotool_output("search", "--sync", "--name", "^One strip$").split()[0]

        since = len(speech.said())
        session.xdotool("windowfocus", "--sync", window)
        # The cell's description comes after whatever Orca reads of the row it enters.
        heard = speech.wait("the focus day on entering", since, lambda heard: "today, not selected" in heard)
        if dates_in(heard) != [full_name(today)]:
            raise Failure(f"entering the strip spoke {dates_in(heard)}, not today alone: {heard}")

        last_day = calendar.monthrange(today.year, today.month)[1]
        forth, back = ("Right", "Left") if today.day < last_day else ("Left", "Right")
        other = today + datetime.timedelta(days=1 if forth == "Right" else -1)

        def step(key, day, state):
            since = len(speech.said())
            session.xdotool("key", key)
            heard = speech.wait(f"{key} to speak {full_name(day)}", since, lambda heard: state in heard)
            if dates_in(heard) != [full_name(day)]:
                raise Failure(f"{key} spoke {dates_in(heard)}, not {full_name(day)} alone: {heard}")

        step(forth, other, "not selected")

        since = len(speech.said())
        session.xdotool("key", "space")
        speech.wait("Space's selection heard", since, lambda heard: "selected" in heard)
        # The day tells its state whenever the focus comes to it.
        step(back, today, "today, not selected")
        step(forth, other, "selected")

        # Orca says nothing of Delete's removal itself (see the README); the day tells it.
        session.xdotool("key", "Delete")
        step(back, today, "today, not selected")
        step(forth, other, "not selected")

if __name__ == "__main__":
    sys.exit(main(run, "Orca speaks the focus day on entering, one date a step, and the selection's changes",
                  missing_tools(client=False) + [tool for tool in ("xdotool", "orca") if shutil.which(tool) is None]))
