#!/usr/bin/env python3
"""Refuses an include that runs up the game's layers.

The folders under src/ stand in one order, each allowed to include only itself and the
folders below it: the engine, the services, the round's rules, the computer players, the
table's screen, the menus, the tutorial, and at the top the start-up files. A lower folder
that needs something from a higher one gets it through an interface it owns, found at run
time by node path, so a wrong-way include is always a mistake: each one is printed with its
file and line, and the exit status is 1.

    check_layers.py [SOURCE_ROOT]      (the src folder; by default the one beside scripts/)
"""

import os
import re
import sys

# Lowest first. A path belongs to the first entry it starts with, so the rules folder comes
# before the table folder that holds it.
LAYERS = [
    ("engine", "engine/"),
    ("services", "services/"),
    ("rules", "table/rules/"),
    ("players", "players/"),
    ("table", "table/"),
    ("menus", "menus/"),
    ("tutorial", "tutorial/"),
]
TOP = "start-up"

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
FOLDERS = {prefix.split("/")[0] for _, prefix in LAYERS}
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inc")


def layer_of(path):
    """The rank and name of a path relative to the source root; None outside every layer."""
    for rank, (name, prefix) in enumerate(LAYERS):
        if path.startswith(prefix):
            return rank, name
    if "/" not in path:
        return len(LAYERS), TOP
    return None


def included_path(root, including, target, quoted):
    """The included file relative to the source root, or None when it is not one of ours.

    A quoted include is first looked for beside the including file, as the compiler does,
    so that "../GameTable.h" cannot slip past the check."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(including), target))
        if os.path.isfile(os.path.join(root, beside)) and not beside.startswith(".."):
            return beside.replace(os.sep, "/")
    path = os.path.normpath(target).replace(os.sep, "/")
    if path.split("/")[0] in FOLDERS or os.path.isfile(os.path.join(root, path)):
        return path
    return None


def wrong_way_includes(root):
    """Every include that runs up, as (file, line number, line, why), in file order."""
    found = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            own = layer_of(rel)
            if own is None:
                continue
            with open(full, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = included_path(root, rel, match.group(2), match.group(1) == '"')
                    other = layer_of(target) if target else None
                    if other and other[0] > own[0]:
                        why = f"{own[1]} may not include {other[1]}, which stands above it"
                        found.append((rel, number, line.strip(), why))
    return found


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) > 1 else os.path.join(here, os.pardir, "src")
    if not os.path.isdir(root):
        print(f"check_layers: no source folder at {root}")
        return 2
    found = wrong_way_includes(root)
    for rel, number, line, why in found:
        print(f"src/{rel}:{number}: {line}  <- {why}")
    if found:
        order = " <- ".join(name for name, _ in LAYERS)
        print(f"{len(found)} include(s) run up the layers ({order} <- {TOP})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
