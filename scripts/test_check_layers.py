#!/usr/bin/env python3
"""The layer check run over small planted source trees: each wrong-way include is caught
and named by file and line; includes that run down or stay put pass."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# Headers every planted include can point at.
HEADERS = [
    "engine/Node.h",
    "services/Text.h",
    "table/rules/Cards.h",
    "players/PlayerTable.h",
    "table/GameTable.h",
    "table/boosters/Boosters.h",
    "menus/TopMenu.h",
    "tutorial/Zibs.h",
    "Game.h",
]

# (including file, include line, whether it runs up)
CASES = [
    ("table/Bulle.cpp", '#include "menus/TopMenu.h"', True),
    ("players/Seat.cpp", '#include "table/GameTable.h"', True),
    ("table/rules/Deck.cpp", '#include "table/GameTable.h"', True),
    ("table/rules/Deck.cpp", '#include "../GameTable.h"', True),
    ("table/rules/Deck.cpp", '#include "table/boosters/Boosters.h"', True),
    ("engine/Label.cpp", '#include "services/Text.h"', True),
    ("services/Audio.cpp", "#include <table/rules/Cards.h>", True),
    ("menus/Recap.cpp", '  #  include "tutorial/Zibs.h"', True),
    ("tutorial/Step.cpp", '#include "Game.h"', True),
    ("table/Bulle.cpp", '#include "players/PlayerTable.h"', False),
    ("table/boosters/Boost.cpp", '#include "table/GameTable.h"', False),
    ("table/GameTable.cpp", '#include "boosters/Boosters.h"', False),
    ("players/Seat.cpp", '#include "table/rules/Cards.h"', False),
    ("tutorial/Step.cpp", '#include "menus/TopMenu.h"', False),
    ("Game.cpp", '#include "tutorial/Zibs.h"', False),
    ("table/Bulle.cpp", "#include <vector>", False),
    ("table/Bulle.cpp", '#include "assets/PictureNames.h"', False),
    ("table/Bulle.cpp", '// #include "menus/TopMenu.h"', False),
]


class PlantedTree:
    def __init__(self):
        self.dir = tempfile.TemporaryDirectory()
        for header in HEADERS:
            self.write(header, "#pragma once\n")

    def write(self, rel, text):
        path = os.path.join(self.dir.name, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)

    def run(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_layers.main(["check_layers.py", self.dir.name])
        return status, out.getvalue()


class CheckLayersTest(unittest.TestCase):
    def plant(self):
        tree = PlantedTree()
        self.addCleanup(tree.dir.cleanup)
        return tree

    def test_each_case(self):
        for including, line, runs_up in CASES:
            with self.subTest(including=including, line=line):
                tree = self.plant()
                tree.write(including, "#pragma once\n\n" + line + "\n")
                status, out = tree.run()
                self.assertEqual(status, 1 if runs_up else 0, out)
                if runs_up:
                    self.assertIn(f"src/{including}:3: {line.strip()}", out)

    def test_every_wrong_way_line_is_listed(self):
        tree = self.plant()
        tree.write(
            "table/Popup.cpp",
            '#include "table/GameTable.h"\n#include "menus/TopMenu.h"\n'
            '#include "players/PlayerTable.h"\n#include "tutorial/Zibs.h"\n',
        )
        status, out = tree.run()
        self.assertEqual(status, 1)
        self.assertIn("src/table/Popup.cpp:2:", out)
        self.assertIn("src/table/Popup.cpp:4:", out)
        self.assertIn("2 include(s) run up", out)
        self.assertNotIn(":1:", out)
        self.assertNotIn(":3:", out)

    def test_missing_source_folder_is_an_error_not_a_pass(self):
        with tempfile.TemporaryDirectory() as empty:
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                status = check_layers.main(["check_layers.py", os.path.join(empty, "src")])
        self.assertEqual(status, 2)


if __name__ == "__main__":
    unittest.main()
