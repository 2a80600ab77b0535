"""Between a Sound and the programs that read and write audio files."""

import subprocess
import tempfile
from array import array
from contextlib import contextmanager
from pathlib import Path

from .synth import RATE, Sound

RAW_FLOATS = ("-t", "f32", "-r", RATE, "-c", 1)


def run(*command, data=None):
    done = subprocess.run(list(map(str, command)), input=data, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def sox(*arguments, data=None):
    # Dither is random, and a bake must give the same bytes every time.
    return run("sox", "--no-dither", *arguments, data=data)


@contextmanager
def scratch_files(*names):
    with tempfile.TemporaryDirectory() as folder:
        yield [Path(folder, name) for name in names]


def read(wav, *effects):
    return Sound(array("f", sox(wav, *RAW_FLOATS, "-", *effects)))


def encode(wav, kilobits):
    # lame notes its own padding in the first frame and the decoder drops it, which keeps a loop
    # whole. It can only go back and write that note in a real file.
    with scratch_files("sound.mp3") as [encoded]:
        quality = "--resample", RATE / 1000, "-b", kilobits
        run("lame", "--quiet", "--noreplaygain", *quality, wav, encoded)
        return encoded.read_bytes()


def mp3(sound):
    with scratch_files("sound.wav") as [wav]:
        sox(*RAW_FLOATS, "-", "-b", 16, wav, data=array("f", sound.samples).tobytes())
        return encode(wav, kilobits=128)
