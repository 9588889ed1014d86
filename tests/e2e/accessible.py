#!/usr/bin/python3
"""Reads the program's windows as a screen reader does, through the AT-SPI accessibility bus.

Usage: accessible.py PID ROLE NAME WHAT
  PID   the program's process id
  ROLE  an AT-SPI role name, such as "push button", "text", "alert", "frame"
  NAME  the accessible name it must have exactly
  WHAT  what to print of the first such object, breadth first:
        centre       the middle of its extents, from its window's top left corner, "x y"
        near-left    a point near its left end, at mid-height, the same way
        text         its text
        description  its description
        enabled      "yes" when it takes input, else "no"
        showing      "yes" when it is shown on the screen, else "no"
        order        whether its text is laid out in reading order: "in order", or the first
                     two characters, left to right on one line, that stand the other way round
Ends with status 1 when no such object is there (yet).
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name):
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node.get_role_name() == role and node.get_name() == name:
            return node
        queue.extend(
            child
            for child in (node.get_child_at_index(i) for i in range(node.get_child_count()))
            if child is not None
        )
    return None


def in_window(node):
    """Its extents from its window's top left corner. Both are read on the screen, as Qt does
    not give extents in window coordinates."""
    window = node
    while window.get_parent() is not None and window.get_parent().get_role() != Atspi.Role.APPLICATION:
        window = window.get_parent()
    box, corner = (n.get_extents(Atspi.CoordType.SCREEN) for n in (node, window))
    return box.x - corner.x, box.y - corner.y, box.width, box.height


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


FIRST_STRONG_ISOLATE, POP_DIRECTIONAL_ISOLATE = "\u2068", "\u2069"


def order(node):
    """The program's own characters, left to right where they share a line; the quoted input,
    isolated, may keep its own order, but between its quotes."""
    content = text_of(node)
    places = [
        Atspi.Text.get_character_extents(node, index, Atspi.CoordType.SCREEN)
        for index in range(len(content))
    ]
    opening, closing = content.find(FIRST_STRONG_ISOLATE), content.rfind(POP_DIRECTIONAL_ISOLATE)
    quoted = range(opening + 1, closing) if 0 <= opening < closing else range(0)
    drawn = [index for index in range(len(content)) if places[index].width > 0]

    def stands_left(left, right):
        a, b = places[left], places[right]
        return a.y != b.y or a.x < b.x

    own = [index for index in drawn if index not in quoted]
    for left, right in zip(own, own[1:]):
        if not stands_left(left, right):
            return f"{content[left]!r} at x = {places[left].x} stands right of {content[right]!r} at x = {places[right].x}"
    before = [index for index in own if index < opening]
    after = [index for index in own if index > closing]
    for index in (index for index in drawn if index in quoted):
        if before and not stands_left(before[-1], index):
            return f"the input's {content[index]!r} stands left of the opening {content[before[-1]]!r}"
        if after and not stands_left(index, after[0]):
            return f"the input's {content[index]!r} stands right of the closing {content[after[0]]!r}"
    return "in order"


def main(pid, role, name, what):
    app = application(int(pid))
    node = find(app, role, name) if app is not None else None
    if node is None:
        return 1
    if what == "centre":
        x, y, width, height = in_window(node)
        print(x + width // 2, y + height // 2)
    elif what == "near-left":
        x, y, width, height = in_window(node)
        print(x + min(10, width // 4), y + height // 2)
    elif what == "text":
        print(text_of(node))
    elif what == "enabled":
        print("yes" if node.get_state_set().contains(Atspi.StateType.ENABLED) else "no")
    elif what == "showing":
        print("yes" if node.get_state_set().contains(Atspi.StateType.SHOWING) else "no")
    elif what == "description":
        print(node.get_description())
    elif what == "order":
        print(order(node))
    else:
        raise SystemExit(f"unknown WHAT: {what}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
