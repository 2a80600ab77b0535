"""The kitchen's tune: written here as a score, played by fluidsynth."""

import math
import struct
from collections import namedtuple
from itertools import takewhile

from assets import asset

from .levels import MUSIC_CEILING
from .synth import RATE, note_number
from .wav import encode, run, scratch_files, sox

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
BEAT_MICROSECONDS = 540_000
TICKS = 480  # a beat
SWING = 0.58  # the share of a beat that its first half takes

# A bar is the chord of each half, then eight half beats of melody: "-" holds a note and "." rests.
VERSE = """
    C  C  | E5  G5 G5 E5 C5 -  E5  -
    F  F  | F5  A5 A5 F5 C5 -  .   .
    C  Am | E5  G5 G5 E5 C6 -  A5  E5
    Dm G7 | D5  -  E5 F5 D5 -  .   .
    C  C  | E5  G5 G5 E5 C5 -  E5  G5
    F  F  | A5  -  C6 A5 F5 -  G5  A5
    C  G7 | G5  E5 C5 E5 D5 F5 B4  D5
    C  C  | C5  -  E5 -  C5 -  .   .
"""
BRIDGE = """
    F  F  | A5  -  -  G5 F5 -  A5  -
    Em Em | G5  -  -  F5 E5 -  G5  -
    Dm G7 | F5  -  -  E5 D5 E5 F5  A5
    C  C  | G5  -  E5 -  C5 -  .   .
    F  F  | A5  -  -  B5 C6 -  A5  -
    Am Am | C6  -  B5 A5 E5 -  .   .
    D7 D7 | F#5 -  A5 -  D5 E5 F#5 A5
    G7 G7 | G5  -  F5 -  E5 -  D5  -
"""

# The bass's root and fifth, then the notes that are strummed.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
    "D7": "D3 A2 A3 C4 F#4",
    "Em": "E3 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G7": "G2 D3 G3 B3 F4",
    "Am": "A2 E3 A3 C4 E4",
}

Player = namedtuple("Player", "channel program velocity pan transpose", defaults=(64, 0))
MARIMBA = Player(0, 12, 118, pan=58)
GLOCKENSPIEL = Player(1, 9, 84, pan=84, transpose=12)
FLUTE = Player(2, 73, 66, pan=70)
PIZZICATO = Player(3, 45, 86, pan=48, transpose=-12)
GUITAR = Player(4, 24, 58, pan=40)
BASS = Player(5, 32, 76)
DRUMS = Player(9, 0, 66)
SIDE_STICK, MARACAS = 37, 70

# Each section, and who has the melody in it.
FORM = (
    (VERSE, [MARIMBA]),
    (VERSE, [PIZZICATO, GLOCKENSPIEL]),
    (BRIDGE, [FLUTE]),
    (VERSE, [MARIMBA, GLOCKENSPIEL]),
)

# Start and length are in half beats.
Note = namedtuple("Note", "player pitch start length accent", defaults=(1,))


def melody(steps, player):
    for i, step in enumerate(steps):
        if step not in "-.":
            length = 1 + len(list(takewhile(lambda later: later == "-", steps[i + 1:])))
            yield Note(player, note_number(step), i, length - 0.15, 0.85 if i % 2 else 1)


def accompaniment(chords):
    """Oom-pah: the bass on the strong beats and a strum on the weak ones, over a shaker."""
    for half, chord in enumerate(chords):
        root, fifth, *strings = map(note_number, CHORDS[chord].split())
        start = 4 * half
        yield Note(BASS, fifth if half and chord == chords[0] else root, start, 1.7)
        for n, string in enumerate(strings):
            yield Note(GUITAR, string, start + 2 + 0.03 * n, 0.7)
            yield Note(GUITAR, string, start + 3.06 - 0.03 * n, 0.5, 0.7)
        yield Note(DRUMS, SIDE_STICK, start + 2, 0.5, 0.8)
    for i in range(8):
        yield Note(DRUMS, MARACAS, i, 0.5, 0.7 if i % 2 else 1)


def bars():
    """The notes of each bar in turn."""
    for section, leads in FORM:
        for line in section.strip().splitlines():
            chords, steps = (part.split() for part in line.split("|"))
            sung = (note for lead in leads for note in melody(steps, lead))
            yield [*accompaniment(chords), *sung]


def swung_tick(half_beats):
    beat, part = divmod(half_beats, 2)
    return round(TICKS * (beat + min(part, 1) * SWING + max(part - 1, 0) * (1 - SWING)))


def midi_events(score):
    """(tick, message) pairs, in no order."""
    yield 0, b"\xff\x51\x03" + BEAT_MICROSECONDS.to_bytes(3, "big")
    for player in dict.fromkeys(note.player for bar in score for note in bar):
        yield 0, bytes((0xC0 | player.channel, player.program))
        yield 0, bytes((0xB0 | player.channel, 10, player.pan))
        yield 0, bytes((0xB0 | player.channel, 91, 45))  # reverb
    for number, bar in enumerate(score):
        for player, pitch, start, length, accent in bar:
            key, start = pitch + player.transpose, start + 8 * number
            velocity = round(player.velocity * accent)
            yield swung_tick(start), bytes((0x90 | player.channel, key, velocity))
            yield swung_tick(start + length), bytes((0x80 | player.channel, key, 0))
    # The track ends a bar late, so that the last notes ring out.
    yield swung_tick(8 * (len(score) + 1)), b"\xff\x2f\x00"


def midi_file(score):
    track, now = b"", 0
    for tick, message in sorted(midi_events(score), key=lambda event: event[0]):
        wait, now = tick - now, tick
        track += bytes((0x80 | wait >> 7, wait & 0x7F)) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track


@asset("BackgroundMusic.mp3", needs=[SOUND_FONT])
def tune():
    score = list(bars())
    seconds = len(score) * 4 * BEAT_MICROSECONDS / 1e6
    names = "tune.mid", "take.wav", "body.wav", "tail.wav", "loop.wav"
    with scratch_files(*names) as [midi, take, body, tail, loop]:
        midi.write_bytes(midi_file(score))
        run("fluidsynth", "-niq", "-C0", "-r", RATE, "-O", "float", "-F", take, SOUND_FONT, midi)
        # What rings on after the last bar is laid over the first.
        sox(take, body, "trim", 0, seconds)
        sox(take, tail, "trim", seconds)
        sox("--combine", "mix", body, tail, "-b", 16, loop, "norm", 20 * math.log10(MUSIC_CEILING))
        return encode(loop, kilobits=192)
