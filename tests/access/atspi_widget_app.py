#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The widget example as a screen reader hears it: the strip is a table named by its month
whose cells are the days by their full names, today's cell says so, and "Next month" steps
the month through its press action. Then the keyboard: Tab to the strip, Shift+Right twice
and Enter with xdotool; the reader hears the focus move day by day and the three days
become selected.

    atspi_widget_app.py PATH_TO_WIDGET_APP

Exits 0 when every check passes, 1 when one fails, 77 when a tool is missing."""

import datetime
import sys

from atspi_session import Session, main, wait_for


def full_name(day):
    return f"{day:%A}, {day:%B} {day.day}, {day.year}"


def caption(day):
    return f"{day:%B} {day.year}"


def run(program):
    # English month names in the caption, as the full names of the cells are.
    with Session(program, {"LC_ALL": "C", "LANG": "C"}) as session:
        import screen_reader as sr

        today = datetime.date.today()
        app = sr.application("widget-app")
        strip = wait_for("the strip as a table", lambda: sr.find(app, "table", caption(today), depth=8))
        sr.check("multiselectable" in sr.states(strip), f"the strip is not multi-selectable: {sr.states(strip)}")
        kids = sr.children(strip)
        sr.check([k.name for k in kids[:2]] == ["Previous month", "Next month"], "the arrow buttons")
        cells = kids[2:]
        first = today.replace(day=1)
        sr.check(cells[0].name == full_name(first), f"first cell: {cells[0].name}")
        mine = cells[today.day - 1]
        sr.check(mine.name == full_name(today) and mine.description == "today, not selected",
                 f"today's cell: {mine.name} / {mine.description}")
        sr.check({"selectable", "focusable"} <= sr.states(mine), f"today's cell: {sr.states(mine)}")
        sr.check(sr.actions(mine) == ["Toggle"], f"today's cell's actions: {sr.actions(mine)}")

        log = sr.EventLog("object:property-change:accessible-name", "object:state-changed:selected",
                          "object:state-changed:focused", "focus:")
        sr.press(kids[1], "Press")
        next_month = (first + datetime.timedelta(days=32)).replace(day=1)
        log.wait("the name change", lambda events: any(
            e[0].startswith("object:property-change:accessible-name") and e[1] == caption(next_month) for e in events))
        sr.press(sr.children(strip)[0], "Press")
        wait_for("the month back", lambda: strip.name == caption(today))

        # The keyboard, as the window system delivers it.
        window = session.xdotool_output("search", "--sync", "--name", "^Date strip$").split()[0]
        session.xdotool("windowfocus", "--sync", window)

        def focused_cell():
            sr.pump()
            for cell in sr.children(strip)[2:]:
                if "focused" in sr.states(cell):
                    return cell.name
            return None

        for _ in range(6):
            if "focused" in sr.states(strip) or focused_cell():
                break
            session.xdotool("key", "Tab")
            sr.settle(0.2)
        wait_for("the focus on today's cell", lambda: focused_cell() == full_name(today))

        log.clear()
        session.xdotool("key", "shift+Right", "shift+Right")
        last = today + datetime.timedelta(days=2)
        wait_for("the focus two days on", lambda: focused_cell() == full_name(last))
        log.wait("the focus heard on each day", lambda events: [
            e[1] for e in events if e[0] == "object:state-changed:focused" and e[2] == 1] == [
            full_name(today + datetime.timedelta(days=1)), full_name(last)])
        sr.check(not any(e[0] == "object:state-changed:selected" for e in log.events),
                 f"a pending range is not yet selected: {log.events}")

        session.xdotool("key", "Return")
        days = [today + datetime.timedelta(days=i) for i in range(3)]
        shown = {full_name(d) for d in days if d.month == last.month}
        log.wait("the range's days selected", lambda events: {
            e[1] for e in events if e[0] == "object:state-changed:selected" and e[2] == 1} == shown)
        selected = {c.name for c in sr.children(strip)[2:] if "selected" in sr.states(c)}
        sr.check(selected == shown, f"selected cells: {selected}")
        log.close()


if __name__ == "__main__":
    sys.exit(main(run, "the widget example read and driven as a screen reader user would"))
