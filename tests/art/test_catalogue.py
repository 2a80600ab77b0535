"""The baked folder against the lists in art/lists of what the game loads.

DESSERT_ASSETS names the baked folder.
"""

import os
import plistlib
import struct
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ART = Path(__file__).resolve().parents[2] / "art"
sys.path.insert(0, str(ART))

from assets import expand

ASSETS = Path(os.environ["DESSERT_ASSETS"])


def entries(listing, ending=""):
    """(file names, measure, note) for each line of a list that names files."""
    for line in (ART / "lists" / listing).read_text().splitlines():
        if line.startswith("#") or "|" not in line:
            continue
        pattern, measure, note = (part.strip() for part in line.split("|", 2))
        yield [name + ending for name, _ in expand(pattern)], measure, note


def listed():
    pictures = [name for names, _, _ in entries("pictures.txt", ".png") for name in names]
    sounds = [name for names, _, _ in entries("sounds.txt", ".mp3") for name in names]
    others = [name for names, _, _ in entries("others.txt") for name in names]
    return pictures + sounds + others


def needed_by(name):
    """The files that a baked file names inside itself."""
    path = ASSETS / name
    if name.endswith(".plist"):
        return [plistlib.loads(path.read_bytes())["texture"]]
    if name.endswith(".atlas"):
        return [path.read_text().split("\n", 1)[0].strip()]
    return []


def canvas(name):
    return struct.unpack(">II", (ASSETS / name).read_bytes()[16:24])


class Catalogue(unittest.TestCase):
    def test_every_listed_file_is_baked(self):
        missing = [name for name in listed() if not (ASSETS / name).is_file()]
        self.assertEqual(missing, [])

    def test_every_picture_has_its_listed_canvas(self):
        for names, size, _ in entries("pictures.txt", ".png"):
            width, height = map(int, size.split("x"))
            for name in names:
                with self.subTest(name):
                    self.assertEqual(canvas(name), (width, height))

    def test_nothing_is_baked_that_the_game_does_not_load(self):
        wanted = set(listed())
        wanted |= {need for name in list(wanted) for need in needed_by(name)}
        fonts = [name for name in wanted if name.lower().endswith(".ttf")]
        licences = {path.name for path in ASSETS.glob("LICENSE-*.txt")}
        self.assertEqual(len(licences), len(fonts), "each font comes with its licence")
        self.assertEqual(sorted(path.name for path in ASSETS.iterdir()), sorted(wanted | licences))

    def test_textures_named_inside_files_are_baked(self):
        for name in listed():
            for need in needed_by(name):
                with self.subTest(name):
                    self.assertTrue((ASSETS / need).is_file(), need)


if __name__ == "__main__":
    unittest.main()
