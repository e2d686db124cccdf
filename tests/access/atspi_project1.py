#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""PROJECT1 as a screen reader hears it: the strip is a table named by its month, its cells
are the days by their full names with their selected state, and its "Next month" button
steps the month through its press action. A drag with the mouse selects days, and the
reader hears each one become selected.

    atspi_project1.py PATH_TO_PROJECT1

Exits 0 when every check passes, 1 when one fails, 77 when a tool is missing."""

import sys

from atspi_session import Session, main, wait_for


def run(program):
    with Session(program) as session:
        import screen_reader as sr

        app = sr.application("PROJECT1")
        strip = wait_for("the strip as a table", lambda: sr.find(app, "table", "July 1996"))
        sr.check("multiselectable" in sr.states(strip), f"the strip is not multi-selectable: {sr.states(strip)}")
        table = strip.queryTable()
        sr.check((table.nRows, table.nColumns) == (1, 31), f"table of {table.nRows} x {table.nColumns}")

        kids = sr.children(strip)
        sr.check([(k.getRoleName(), k.name) for k in kids[:2]]
                 == [("push button", "Previous month"), ("push button", "Next month")],
                 f"the buttons: {[(k.getRoleName(), k.name) for k in kids[:2]]}")
        cells = kids[2:]
        sr.check(len(cells) == 31 and all(c.getRoleName() == "table cell" for c in cells), "31 day cells")
        sr.check(cells[0].name == "Monday, July 1, 1996", f"first cell: {cells[0].name}")
        sr.check(cells[2].name == "Wednesday, July 3, 1996", f"third cell: {cells[2].name}")
        sr.check(table.getAccessibleAt(0, 30).name == "Wednesday, July 31, 1996", "the cell at column 30")
        for cell in cells:
            cell_states = sr.states(cell)
            sr.check("selectable" in cell_states and "selected" not in cell_states, f"{cell.name}: {cell_states}")
            sr.check("focusable" not in cell_states, f"{cell.name} takes the focus")
            sr.check(sr.actions(cell) == [], f"{cell.name} has actions {sr.actions(cell)}")

        # The cells lie side by side inside the strip, 20 pixels a day from its third pixel.
        x, y, _, height = sr.extents(strip)
        for index in (0, 2, 30):
            cx, cy, cwidth, cheight = sr.extents(cells[index])
            sr.check((cx, cwidth) == (x + 2 + 20 * index, 20) and y < cy < y + height,
                     f"cell {index} at {(cx, cy, cwidth, cheight)} in a strip at {(x, y)}")

        log = sr.EventLog("object:property-change:accessible-name", "object:state-changed:selected")
        sr.press(kids[1], "Press")
        log.wait("the name change", lambda events: any(e[0].startswith("object:property-change:accessible-name")
                                                       and e[1] == "August 1996" for e in events))
        sr.check(strip.name == "August 1996", f"the strip's name after Next month: {strip.name}")
        cells = sr.children(strip)[2:]
        sr.check(cells[0].name == "Thursday, August 1, 1996", f"first cell in August: {cells[0].name}")

        # Drag from the 4th to the 6th of August on the day band.
        log.clear()
        day_y = sr.extents(cells[3])[1] + 10
        session.xdotool("mousemove", x + 2 + 20 * 3 + 5, day_y)
        session.xdotool("mousedown", 1)
        session.xdotool("mousemove", x + 2 + 20 * 5 + 5, day_y)
        session.xdotool("mouseup", 1)
        log.wait("three days selected", lambda events: {e[1] for e in events if e[2] == 1} == {
            "Sunday, August 4, 1996", "Monday, August 5, 1996", "Tuesday, August 6, 1996"})
        selected = [c.name for c in sr.children(strip)[2:] if "selected" in sr.states(c)]
        sr.check(selected == ["Sunday, August 4, 1996", "Monday, August 5, 1996", "Tuesday, August 6, 1996"],
                 f"selected cells: {selected}")
        log.close()


if __name__ == "__main__":
    sys.exit(main(run, "PROJECT1 read as a screen reader reads it"))
