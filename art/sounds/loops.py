"""The sound effects that repeat until they are stopped."""

import math
import random

from assets import declare

from .foley import air, crunch, knock, thump
from .levels import LOOP, at_level
from .synth import bubble, crackle, curve, glide, mix, noise, scatter, swell, tone, wander, wobble
from .wav import mp3

LAP = 2.4
OVERLAP = 0.2
BED = LAP + OVERLAP


def loop(name, trim=0):
    """Declares a recipe for one lap. What it lets ring on past the lap is heard at the start."""

    def decorate(recipe):
        def record():
            return mp3(at_level(recipe(random.Random(recipe.__name__)).wrapped(LAP), LOOP, trim))

        declare(f"{name}.mp3", record)
        return recipe

    return decorate


def steady(bed):
    """Fades both ends of a noise BED seconds long so that, once wrapped, its power is even."""
    ramp = curve((0, 0), (OVERLAP, 1), (LAP, 1), (BED, 0))
    return bed * (lambda t: math.sqrt(ramp(t)))


@loop("pouring_juice")
def pour(rng):
    trickle = scatter(420, LAP, rng, lambda: bubble(600 * 5 ** rng.random(), rise=1.3))
    glugs = scatter(17, LAP, rng, lambda: bubble(rng.uniform(260, 480)))
    colour = wander(1300, 2800, 14, BED, rng)
    splash = noise(BED, rng).bandpass(colour) * wander(0.4, 1, 30, BED, rng)
    return (trickle + glugs * 0.9 + steady(splash).lowpass(6000) * 0.8).in_room()


@loop("add_powder", trim=-1)
def shake(rng):
    def toss(pitch):
        grains = crackle(0.22, 7000, rng).bandpass(pitch, 1.3)
        rattle = crackle(0.22, 900, rng).bandpass(1700, 3)
        return (grains + rattle * 0.7) * swell(0.22, 0.2)

    tosses = mix((toss(4600) + toss(3700).at(0.15) * 0.5).at(i * LAP / 8) for i in range(8))
    sifting = steady(noise(BED, rng).bandpass(3200, 0.8)) * 0.16
    return (tosses + sifting).lowpass(8000)


@loop("knife_cut")
def chop(rng):
    def cut():
        crisp = crunch(0.15, rng.uniform(2300, 2900), rng)
        through = crisp + air(0.15, glide(3400, 1700, 0.15), rng) * 1.2
        board = knock(rng.uniform(370, 420), rng, 0.016) * 0.5 + thump(150, 0.02) * 0.25
        return through + board.at(0.11)

    return mix(cut().at(i * LAP / 6) for i in range(6)).in_room(0.15)


@loop("fry_donut", trim=-3)
def sizzle(rng):
    hiss = noise(BED, rng).bandpass(5200, 0.8) * wander(0.6, 1, 22, BED, rng)
    fizz = crackle(BED, 1600, rng).bandpass(4200)
    spits = crackle(BED, 45, rng).bandpass(wander(1400, 3600, 30, BED, rng), 6)
    simmer = scatter(70, LAP, rng, lambda: bubble(rng.uniform(700, 2400)))
    return steady(hiss * 0.4 + fizz + spits * 2.2).lowpass(9000) + simmer * 0.1


@loop("oven_workingEnd", trim=-2)
def oven_hum(rng):
    # 110 Hz makes a whole number of cycles in the loop, so the motor never skips.
    motor = tone(LAP, 110, (0.7, 1, 0.45, 0.3, 0.1, 0.08)) * wobble(1, 0.12, 6 / LAP)
    fan = steady(noise(BED, rng).bandpass(560, 0.9).lowpass(1800))
    ticks = (knock(pitch, rng, 0.005) for pitch in (1500, 1900) * 4)
    timer = mix(tick.at((i + 0.5) * LAP / 8) for i, tick in enumerate(ticks))
    return motor * 0.1 + fan * 0.8 + timer * 0.3
