#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A strip of three months as a screen reader reads it: the two arrow buttons and a table a
month, each named by its month, with its days as rows of one column, by their full names and
in their months' boxes; "Next month" steps the months by one and every table is named anew;
a day's toggle selects it in its own month's table, and the keys move the focus across a
month's end in the months' tables.

    atspi_three_months.py PATH_TO_THREE_MONTHS

Exits 0 when every check passes, 1 when one fails, 77 when a tool is missing."""

import sys

from atspi_session import Session, main, wait_for

LENGTHS = {"June": 30, "July": 31, "August": 31, "September": 30, "October": 31}


def run(program):
    with Session(program, {"LC_ALL": "C", "LANG": "C"}) as session:
        import screen_reader as sr

        app = sr.application("three-months")
        july = wait_for("July's table", lambda: sr.find(app, "table", "July 1996", depth=8))
        strip = july.parent
        kids = sr.children(strip)
        sr.check([k.name for k in kids] == ["Previous month", "Next month", "July 1996", "August 1996",
                                            "September 1996"], f"the strip's children: {[k.name for k in kids]}")
        tables = kids[2:]
        sr.check(all(t.getRoleName() == "table" for t in tables), "a month that is no table")
        for table, month in zip(tables, ["July", "August", "September"]):
            grid = table.queryTable()
            sr.check((grid.nRows, grid.nColumns) == (LENGTHS[month], 1),
                     f"{table.name}: {grid.nRows} rows, {grid.nColumns} columns")
            cells = sr.children(table)
            sr.check(len(cells) == LENGTHS[month], f"{table.name}: {len(cells)} cells")
            sr.check(cells[0].name.endswith(f"{month} 1, 1996"), f"{table.name}'s first cell: {cells[0].name}")
            sr.check(grid.getAccessibleAt(2, 0).name == cells[2].name, f"{table.name}'s third row")
        # The months' boxes follow each other from the left.
        lefts = [sr.extents(t)[0] for t in tables]
        sr.check(lefts == sorted(lefts) and len(set(lefts)) == 3, f"the tables' boxes: {lefts}")
        august_5 = sr.children(tables[1])[4]
        sr.check(sr.extents(august_5)[0] > sr.extents(sr.children(tables[0])[-1])[0],
                 "August 5 is not right of July 31")

        log = sr.EventLog("object:state-changed:selected")
        sr.press(august_5, "Toggle")
        log.wait("August 5 selected", lambda events: any(e[1] == august_5.name and e[2] == 1 for e in events))
        sr.check("selected" in sr.states(august_5), f"August 5: {sr.states(august_5)}")
        log.close()

        # The keyboard: from September's first day back across August's end, heard in
        # August's table.
        window = session.xdotool_output("search", "--sync", "--name", "^Three months$").split()[0]
        session.xdotool("windowfocus", "--sync", window)
        sr.settle(0.3)
        log = sr.EventLog("object:state-changed:focused")
        session.xdotool("key", "Home", "Left")
        log.wait("the focus on August 31", lambda events: any(
            e[1] == "Saturday, August 31, 1996" and e[2] == 1 for e in events))
        august_31 = sr.children(tables[1])[30]
        sr.check("focused" in sr.states(august_31), f"August 31: {sr.states(august_31)}")
        sr.check(august_31.parent.name == "August 1996", f"August 31 is in {august_31.parent.name}")
        sr.check([t.name for t in sr.children(strip)[2:]] == ["July 1996", "August 1996", "September 1996"],
                 "the keys stepped the months")
        log.close()

        sr.press(kids[1], "Press")
        wait_for("the months stepped by one",
                 lambda: [t.name for t in sr.children(strip)[2:]] == ["August 1996", "September 1996", "October 1996"])
        october = sr.children(strip)[4]
        sr.check(october.queryTable().nRows == 31, f"October's rows: {october.queryTable().nRows}")
        sr.press(sr.children(strip)[0], "Press")
        sr.press(sr.children(strip)[0], "Press")
        wait_for("two months back",
                 lambda: [t.name for t in sr.children(strip)[2:]] == ["June 1996", "July 1996", "August 1996"])


if __name__ == "__main__":
    sys.exit(main(run, "a strip of three months read as a table a month"))
