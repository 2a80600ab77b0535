"""The baked sounds, as a decoder hears them. DESSERT_ASSETS names the baked folder."""

import functools
import math
import os
import subprocess
import sys
import unittest
from array import array
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from sounds import loops, music, speech
from sounds.synth import RATE
from test_catalogue import entries

ASSETS = Path(os.environ["DESSERT_ASSETS"])
LINES = speech.INSTRUCTIONS | speech.CHEERS
LOOPS = ["pouring_juice", "add_powder", "knife_cut", "fry_donut", "oven_workingEnd"]
MUSIC = "BackgroundMusic"
FULL_SCALE = 32767


@functools.cache
def decoded(name):
    """Interleaved samples. Like the game's decoder, lame leaves out the encoder's padding."""
    command = ["lame", "--quiet", "--decode", "-t", ASSETS / f"{name}.mp3", "-"]
    return array("h", subprocess.run(command, capture_output=True, check=True).stdout)


def peak(name):
    return max(max(decoded(name)), -min(decoded(name)))


def decibels(samples):
    return 10 * math.log10(sum(s * s for s in samples) / len(samples) / FULL_SCALE**2)


class Sounds(unittest.TestCase):
    def test_a_line_starts_at_once_and_ends_within_its_time(self):
        for name, (longest, _) in LINES.items():
            with self.subTest(name):
                self.assertLessEqual(len(decoded(name)) / RATE, longest)
                self.assertGreater(decibels(decoded(name)[: RATE // 4]), -35)

    def test_every_sound_ends_within_its_listed_time(self):
        for names, seconds, _ in entries("sounds.txt"):
            for name in names:
                with self.subTest(name):
                    channels = 2 if name == MUSIC else 1
                    self.assertLessEqual(len(decoded(name)) / channels / RATE, float(seconds))

    def test_every_line_stands_well_above_the_music(self):
        under = decibels(decoded(MUSIC)[::7])
        for name in LINES:
            with self.subTest(name):
                self.assertGreater(decibels(decoded(name)), under + 9)

    def test_music_a_loop_an_effect_and_a_line_together_do_not_clip(self):
        effects = {file.stem for file in ASSETS.glob("*.mp3")} - {MUSIC, *LOOPS, *LINES}
        loudest = [max(map(peak, kind)) for kind in ([MUSIC], LOOPS, effects, LINES)]
        self.assertLessEqual(sum(loudest), FULL_SCALE)

    def test_a_loop_comes_round_with_no_gap_or_click(self):
        tune_seconds = len(list(music.bars())) * 4 * music.BEAT_MICROSECONDS / 1e6
        cases = [(name, decoded(name), loops.LAP) for name in LOOPS]
        cases += [(MUSIC, decoded(MUSIC)[side::2], tune_seconds) for side in (0, 1)]
        for name, samples, seconds in cases:
            with self.subTest(name):
                self.assertEqual(len(samples), round(seconds * RATE), "padding would be a gap")
                nearby = (samples[-RATE // 100 :], samples[: RATE // 100])
                steepest = max(abs(a - b) for run in nearby for a, b in zip(run, run[1:]))
                self.assertLessEqual(abs(samples[0] - samples[-1]), steepest)


if __name__ == "__main__":
    unittest.main()
