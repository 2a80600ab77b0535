"""The small noises that effects are put together from. `rng` is a seeded random source."""

import math

from .synth import (BELL, WOOD, crackle, curve, glide, hertz, mix, noise, pluck, scatter, struck,
                    swell, tone, wander, wobble)


def snap(pitch, rng, decay=0.004):
    """The instant at which two things touch."""
    return noise(8 * decay, rng).bandpass(pitch) * pluck(decay, 0.0003)


def thump(pitch, decay):
    return tone(6 * decay, glide(pitch * 1.8, pitch, decay), (1, 0.35, 0.15)) * pluck(decay, 0.002)


def knock(pitch, rng, decay=0.018):
    return struck(WOOD, pitch, decay) + snap(pitch * 4, rng) * 1.5


def pop(low, high, rng):
    """A cork, or a finger out of a cheek."""
    hollow = tone(0.14, glide(low, high, 0.05), (1, 0.2)) * pluck(0.024, 0.002)
    return hollow + snap(high * 2, rng) * 0.6


def air(seconds, pitch, rng, crest=0.5, q=2.5):
    return noise(seconds, rng).bandpass(pitch, q).lowpass(4500) * swell(seconds, crest)


def crunch(seconds, pitch, rng):
    splinters = crackle(seconds, glide(2500, 200, seconds), rng)
    body = splinters.bandpass(pitch, 1.5) + splinters.bandpass(pitch / 2.6, 2) * 1.3
    return body * pluck(seconds / 2.5, 0.004)


def squelch(seconds, low, high, rng):
    """Something thick and wet being pushed aside."""
    mouth = curve((0, low), (seconds * 0.45, high), (seconds, low))
    wet = noise(seconds, rng).bandpass(mouth, 4).lowpass(3500) * wander(0.2, 1, 55, seconds, rng)
    sticky = crackle(seconds, 260, rng).bandpass(wander(1400, 3400, 40, seconds, rng), 7)
    return (wet + sticky * 0.6) * swell(seconds, 0.4)


def run_of(notes, material, step, decay):
    """Notes struck one after another. All are in the music's key, C major."""
    strikes = (struck(material, hertz(note), decay) for note in notes.split())
    return mix(strike.at(i * step) for i, strike in enumerate(strikes))


def glitter(count, seconds, rng):
    def glint():
        return struck(BELL, hertz(rng.choice(("C7", "D7", "E7", "G7", "A7", "C8"))), 0.05)

    return scatter(count, seconds, rng, glint) * curve((0, 1), (seconds, 0.3))


def spring(seconds, pitch):
    """A twanged spring: the pitch and the timbre both shiver, then settle."""
    shiver = wobble(pitch, lambda t: 0.22 * math.exp(-t * 3.5), 15)
    twang = tone(seconds, shiver, [1 / n for n in range(1, 9)])
    return twang.lowpass(wobble(glide(2400, 700, seconds), 0.35, 15), 3) * pluck(seconds / 4, 0.006)
