"""Runs the real bake and kit over a few tiny sources in a temporary folder."""

import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"

DOTS = """
from kit import *
from .sizes import RADIUS

@picture("dot{1..2}", 20, 16)
def dot(number):
    yield form(blob(10, 8, RADIUS if number == 1 else 4, 4, seed=number), RED)
"""

NOTE = """
from pathlib import Path
from assets import declare

WORDS = Path(__file__).with_name("words.txt")
print("note imported")
declare("note.txt", WORDS.read_text, finish=bytes.upper, needs=[WORDS])
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = self.folder / "art", self.folder / "assets"
        shutil.copytree(ART / "kit", self.art / "kit")
        for name in "assets.py", "bake.py", "sources.py":
            shutil.copy(ART / name, self.art)
        (self.art / "pictures").mkdir()
        self.write("pictures/dots.py", DOTS)
        self.write("pictures/sizes.py", "RADIUS = 5")
        self.write("note.py", NOTE)
        self.write("words.txt", "hello")
        self.bake()

    def write(self, source, text):
        (self.art / source).write_text(text)

    def run_bake(self):
        command = [sys.executable, self.art / "bake.py", self.out]
        return subprocess.run(command, capture_output=True, text=True)

    def bake(self):
        """Returns the names of the files written."""
        before = self.stamps()
        result = self.run_bake()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {name for name, _ in self.stamps() - before}

    def failure(self):
        result = self.run_bake()
        self.assertNotEqual(result.returncode, 0)
        return result.stderr.splitlines()[-1]

    def stamps(self):
        return {(file.name, file.stat().st_mtime_ns) for file in self.out.glob("*")}

    def contents(self):
        return {file.name: file.read_bytes() for file in self.out.iterdir()}

    def test_the_folder_holds_the_assets_and_nothing_else(self):
        files = self.contents()
        self.assertEqual(set(files), {"dot1.png", "dot2.png", "note.txt"})
        self.assertEqual(struct.unpack(">II", files["dot1.png"][16:24]), (20, 16))
        self.assertEqual(files["note.txt"], b"HELLO")

    def test_a_bake_from_nothing_gives_the_same_bytes(self):
        first = self.contents()
        shutil.rmtree(self.out)
        self.bake()
        self.assertEqual(self.contents(), first)

    def test_an_unchanged_source_is_not_even_imported(self):
        self.write("pictures/sizes.py", "RADIUS = 6")
        self.assertNotIn("note imported", self.run_bake().stdout)
        self.write("words.txt", "goodbye")
        self.assertIn("note imported", self.run_bake().stdout)

    def test_only_what_a_change_alters_is_written(self):
        rasteriser = (ART / "kit/raster.py").read_text()
        for source, text, written in [
            ("pictures/dots.py", DOTS + "# a remark", set()),
            ("pictures/sizes.py", "RADIUS = 6", {"dot1.png"}),
            ("words.txt", "goodbye", {"note.txt"}),
            ("kit/raster.py", rasteriser + "# a remark", {"dot1.png", "dot2.png"}),
        ]:
            with self.subTest(source):
                self.write(source, text)
                self.assertEqual(self.bake(), written)

    def test_a_deleted_asset_is_made_again(self):
        (self.out / "dot2.png").unlink()
        self.assertEqual(self.bake(), {"dot2.png"})

    def test_assets_without_a_source_are_removed_but_strangers_are_kept(self):
        (self.out / "mine.txt").touch()
        (self.art / "note.py").unlink()
        self.write("pictures/dots.py", DOTS.replace("{1..2}", "{2..3}"))
        self.bake()
        self.assertEqual(set(self.contents()), {"dot2.png", "dot3.png", "mine.txt"})

    def test_a_broken_source_is_named_every_time_until_it_is_mended(self):
        good = self.contents()
        for fault, text in {
            "syntax": DOTS + "def (",
            "on import": DOTS + "1 / 0",
            "in a recipe": DOTS.replace("RED", "MAUVE"),
            "in the rasteriser": DOTS + "    yield '<g>'",
        }.items():
            with self.subTest(fault):
                self.write("pictures/dots.py", text)
                for _ in range(2):
                    self.assertIn("pictures/dots.py", self.failure())
        self.write("pictures/dots.py", DOTS)
        self.bake()
        self.assertEqual(self.contents(), good)

    def test_undoing_a_half_baked_change_restores_what_it_overwrote(self):
        good = self.contents()
        self.write("pictures/dots.py", DOTS.replace("RED", "BLUE if number == 2 else MAUVE"))
        self.failure()
        self.write("pictures/dots.py", DOTS)
        self.bake()
        self.assertEqual(self.contents(), good)

    def test_two_sources_may_not_make_one_name(self):
        self.write("rival.py", "from assets import declare\ndeclare('dot2.png', str)")
        self.assertRegex(self.failure(), r"dot2\.png .* pictures/dots\.py and rival\.py")

    def test_importing_a_source_does_not_claim_its_assets(self):
        self.write("borrower.py", "from pictures.dots import dot")
        self.assertEqual(self.bake(), set())
