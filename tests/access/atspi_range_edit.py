#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The widget example's report period as a screen reader meets it: an editable text named
by its label that holds the period, its button "Choose dates", and, once Alt+Down opened the
popup (with xdotool, as the window system delivers it), the list of presets by their names
beside a table of the month the period begins in. Escape closes the popup and the period
stays; a click on the button opens it and a second one closes it.

    atspi_range_edit.py PATH_TO_WIDGET_APP

Exits 0 when every check passes, 1 when one fails, 77 when a tool is missing."""

import datetime
import sys

from atspi_session import Session, main, wait_for

PRESETS = ["Today", "Yesterday", "This week", "Last week", "Last 7 days", "This month", "Last month",
           "Last 30 days", "This year"]


def short_date(day):
    """A date in the short format of en_US, M/d/yy."""
    return f"{day.month}/{day.day}/{day.year % 100:02d}"


def period_text(first, last):
    return short_date(first) if first == last else f"{short_date(first)} \u2013 {short_date(last)}"


def named(sr, root, name, depth=10):
    """The first accessible under root with that name, of any role, breadth first."""
    level = [root]
    for _ in range(depth):
        below = []
        for accessible in level:
            for child in sr.children(accessible):
                if child is None:
                    continue
                if child.name == name:
                    return child
                below.append(child)
        level = below
    return None


class FocusSources:
    """The accessibles that took the focus, as they did."""

    def __init__(self):
        import pyatspi

        self.sources = []
        self.registry = pyatspi.Registry
        self.registry.registerEventListener(self._heard, "object:state-changed:focused")

    def _heard(self, event):
        if event.detail1 == 1:
            self.sources.append(event.source)

    def table(self):
        """The table that took the focus or holds the cell that did."""
        for source in self.sources:
            if source.getRoleName() == "table":
                return source
            if source.getRoleName() == "table cell" and source.parent.getRoleName() == "table":
                return source.parent
        return None

    def close(self):
        self.registry.deregisterEventListener(self._heard, "object:state-changed:focused")


def run(program):
    # en_US, so that the field shows the short dates M/d/yy and the words are English.
    with Session(program, {"LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8"}) as session:
        import screen_reader as sr

        today = datetime.date.today()
        first = today.replace(day=1)
        app = sr.application("widget-app")
        # An editable text, named as its label is.
        field = wait_for("the report period", lambda: sr.find(app, "text", "Report period", depth=10))
        sr.check("editable" in sr.states(field), f"the field is not editable: {sr.states(field)}")
        text = field.queryText()
        shown = text.getText(0, text.characterCount)
        sr.check(shown == period_text(first, today), f"the field's text: {shown!r}")
        button = named(sr, field.parent, "Choose dates", depth=1)
        sr.check(button is not None and button.getRoleName() == "push button",
                 f"the field's button: {button and button.getRoleName()}")

        window = session.xdotool_output("search", "--sync", "--name", "^Date strip$").split()[0]
        session.xdotool("windowfocus", "--sync", window)
        field.queryComponent().grabFocus()
        wait_for("the focus in the field", lambda: sr.pump() or "focused" in sr.states(field))
        # A popup is no child of the application: a screen reader comes to it with the focus.
        focused = FocusSources()
        session.xdotool("key", "alt+Down")
        caption = f"{first:%B} {first.year}"
        next_month = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1)
        table = wait_for("the focus in the popup's table", lambda: sr.pump() or focused.table())
        focused.close()
        sr.check(table.name == caption, f"the popup's table: {table.name}")
        # The popup's strip shows two months: the arrows and a table a month.
        strip = table.parent
        months = [t.name for t in sr.children(strip) if t.getRoleName() == "table"]
        sr.check(months == [caption, f"{next_month:%B} {next_month.year}"], f"the popup's months: {months}")
        popup = strip.parent
        presets = sr.find(popup, "list", "Presets", depth=4)
        sr.check(presets is not None, "no list of presets in the popup")
        names = [item.name for item in sr.children(presets)]
        sr.check(names == PRESETS, f"the presets: {names}")
        cells = [c for c in sr.children(table) if c.getRoleName() == "table cell"]
        selected = [c.name for c in cells if "selected" in sr.states(c)]
        sr.check(len(selected) == today.day, f"the period's days selected in the popup: {selected}")

        session.xdotool("key", "Escape")
        wait_for("the popup closed", lambda: sr.pump() or "showing" not in sr.states(presets))
        shown = text.getText(0, text.characterCount)
        sr.check(shown == period_text(first, today), f"the field's text after Escape: {shown!r}")

        # The button opens the popup, and a second click on it closes it for good: the press
        # that closes a popup does not reach the button again.
        x, y, width, height = sr.extents(button)
        session.xdotool("mousemove", "--sync", x + width // 2, y + height // 2)
        session.xdotool("click", "1")
        wait_for("the popup opened by the button", lambda: sr.pump() or "showing" in sr.states(presets))
        session.xdotool("click", "1")
        wait_for("the popup closed by the button", lambda: sr.pump() or "showing" not in sr.states(presets))
        sr.settle(0.5)
        sr.check("showing" not in sr.states(presets), "the second click on the button opened the popup again")


if __name__ == "__main__":
    sys.exit(main(run, "the report period field and its popup read as a screen reader reads them"))
