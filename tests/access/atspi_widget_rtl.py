#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The widget example laid out right to left (-reverse), pointed at as a screen reader user
explores by touch or with the mouse: the days run from the right in their boxes too, a
click in the middle of a day's box selects that day, and one in the middle of the "Previous
month" box shows the previous month.

    atspi_widget_rtl.py PATH_TO_WIDGET_APP

Exits 0 when every check passes, 1 when one fails, 77 when a tool is missing."""

import datetime
import sys

from atspi_session import Session, main, wait_for


def caption(day):
    return f"{day:%B} {day.year}"


def run(program):
    with Session(program, {"LC_ALL": "C", "LANG": "C"}, ["-reverse"]) as session:
        import screen_reader as sr

        today = datetime.date.today()
        app = sr.application("widget-app")
        strip = wait_for("the strip as a table", lambda: sr.find(app, "table", caption(today), depth=8))
        window = session.xdotool_output("search", "--sync", "--name", "^Date strip$").split()[0]
        session.xdotool("windowfocus", "--sync", window)
        sr.settle(0.3)

        def centre(accessible):
            x, y, width, height = sr.extents(accessible)
            return x + width // 2, y + height // 2

        cells = sr.children(strip)[2:]
        sr.check(sr.extents(cells[0])[0] > sr.extents(cells[1])[0] > sr.extents(cells[-1])[0],
                 f"the days do not run from the right: {[sr.extents(c) for c in cells[:2]]}")

        log = sr.EventLog("object:state-changed:selected")
        target = cells[9]
        session.xdotool("mousemove", *centre(target), "click", "1")
        log.wait(f"a click in the middle of {target.name} selecting it", lambda events: any(
            e[2] == 1 for e in events))
        selected = [c.name for c in sr.children(strip)[2:] if "selected" in sr.states(c)]
        sr.check(selected == [target.name], f"a click in the middle of {target.name} selected {selected}")
        log.close()

        previous = sr.children(strip)[0]
        session.xdotool("mousemove", *centre(previous), "click", "1")
        earlier = today.replace(day=1) - datetime.timedelta(days=1)
        wait_for(f"a click in the middle of {previous.name} showing {caption(earlier)}",
                 lambda: strip.name == caption(earlier))


if __name__ == "__main__":
    sys.exit(main(run, "the right-to-left widget example pointed at where its boxes say"))
