# SPDX-License-Identifier: MIT
"""Reading a program as a screen reader does, through the AT-SPI client library: finding an
accessible by role and name, its states, its children, and the events it sends. Import it
only once the session's bus address is in the environment."""

import time

import pyatspi
from gi.repository import GLib

from atspi_session import Failure, wait_for


def pump():
    """Delivers the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def find(root, role, name=None, depth=6):
    """The first accessible under root with that role (and name), breadth first."""
    level = [root]
    for _ in range(depth):
        below = []
        for accessible in level:
            for child in children(accessible):
                if child is None:
                    continue
                if child.getRoleName() == role and (name is None or child.name == name):
                    return child
                below.append(child)
        level = below
    return None


def application(name, timeout=15.0):
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == name:
                return app
        return None

    return wait_for(f"the application {name} on the AT-SPI bus", look, timeout)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def press(accessible, action_name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        raise Failure(f"'{accessible.name}' has no action {action_name}: {names}")
    action.doAction(names.index(action_name))


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


class EventLog:
    """The events of some types, as they arrive: (type, source name, detail1)."""

    def __init__(self, *types):
        self.events = []
        self.types = types
        pyatspi.Registry.registerEventListener(self._heard, *types)

    def _heard(self, event):
        try:
            name = event.source.name
        except Exception:
            name = None
        self.events.append((str(event.type), name, event.detail1))

    def clear(self):
        pump()
        self.events = []

    def wait(self, what, predicate, timeout=10.0):
        def look():
            pump()
            return predicate(self.events)

        try:
            return wait_for(what, look, timeout)
        except Failure as failure:
            raise Failure(f"{failure}; heard {self.events}") from None

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._heard, *self.types)


def check(condition, message):
    if not condition:
        raise Failure(message)


def settle(seconds=0.2):
    """Lets the program and the bus take in what was just done."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        time.sleep(0.02)
