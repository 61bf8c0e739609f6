#!/usr/bin/python3
"""accessible_tree.py LINE...: prints the tree of every application on the desktop's
accessibility bus (AT-SPI), one "role: name" line per object, with "[labelled by NAME]" where
a label names it, and fails unless each LINE is among them. Waits up to 30 s for an
application to show its window."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def described(node):
    line = f"{node.get_role_name()}: {node.get_name() or ''}"
    for relation in node.get_relation_set() or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            line += f" [labelled by {relation.get_target(0).get_name()}]"
    return line


def walk(node, depth, lines):
    lines.append(("  " * depth, described(node)))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, lines)


def tree():
    lines = []
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None:
            walk(app, 0, lines)
    return lines


def main(expected):
    # The bus and its registry start on first use; on a loaded machine they answer late.
    Atspi.set_timeout(10000, 30000)
    deadline = time.time() + 30
    lines = tree()
    while not any(line.startswith("frame: ") for _, line in lines) and time.time() < deadline:
        time.sleep(0.2)
        lines = tree()
    for indent, line in lines:
        print(indent + line)
    missing = [e for e in expected if e not in {line for _, line in lines}]
    for e in missing:
        print(f"missing: {e}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
