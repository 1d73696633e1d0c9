#!/usr/bin/env python3
"""Prints what a screen reader meets in the running Molvana window over
AT-SPI: each object's role, name, description and labels; then presses Down
in the focused list and prints the change events the drawing area sends."""
import subprocess
import sys

import pyatspi
from gi.repository import GLib


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == name.lower():
            return app
    return None


def related(node, relation_type):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == relation_type:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def dump(node, depth=0, max_depth=6):
    role = node.getRoleName()
    line = f"{'  ' * depth}[{role}] \"{node.name}\""
    if node.description:
        line += f" — {node.description}"
    for relation_type, word in ((pyatspi.RELATION_LABELLED_BY, "labelled by"),
                                (pyatspi.RELATION_LABEL_FOR, "label for")):
        names = related(node, relation_type)
        if names:
            line += f" ({word}: {', '.join(names)})"
    if role == "list":
        line += f" ({node.childCount} items)"
    print(line)
    if role in ("list", "list item", "table", "text") or depth >= max_depth:
        return
    for child in node:
        if child is not None:
            dump(child, depth + 1, max_depth)


def main():
    app = find_application(sys.argv[1] if len(sys.argv) > 1 else "molvana")
    if app is None:
        print("no Molvana on the accessibility bus", file=sys.stderr)
        return 1
    dump(app)

    events = []

    def on_event(event):
        if event.source is not None and event.source.getRoleName() in ("image", "canvas"):
            events.append(f"{event.type}: {event.source.name} — {event.source.description}")

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description")
    GLib.timeout_add(500, lambda: subprocess.run(["xdotool", "key", "Down"]) and False)
    GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    print("after Down in the focused list:")
    for event in events or ["(no change event)"]:
        print("  " + event)
    return 0


if __name__ == "__main__":
    sys.exit(main())
