"""The sound effects that play once."""

import random

from assets import declare

from .foley import air, crunch, glitter, knock, pop, run_of, snap, spring, squelch, thump
from .levels import EFFECT, at_level
from .synth import (BELL, CHINA, MARIMBA, bubble, crackle, curve, glide, hertz, mix, noise, pluck,
                    scatter, struck, swell, tone, wobble)
from .wav import mp3


def effect(name, longest, trim=0):
    """Declares a recipe, which may return its Sound at any level. `trim` is in decibels."""

    def decorate(recipe):
        def record():
            sound = recipe(random.Random(recipe.__name__)).trimmed(50).cut(longest - 0.01)
            return mp3(at_level(sound.faded(0.0003, 0.03), EFFECT, trim))

        declare(f"{name}.mp3", record)
        return recipe

    return decorate


# Clicks, pops and plops


@effect("button", longest=0.4, trim=-2)
def button(rng):
    return (pop(380, 820, rng) + knock(1250, rng, 0.007) * 0.45).in_room(0.1)


@effect("tool_pick_up", longest=0.4, trim=-1)
def pick_up(rng):
    lift = air(0.16, glide(900, 2600, 0.16), rng, crest=0.3)
    return (knock(620, rng) * 0.5 + pop(320, 980, rng).at(0.035) + lift * 0.7).in_room(0.12)


@effect("tool_back_to_place", longest=0.4, trim=-3)
def put_back(rng):
    landing = knock(390, rng, 0.022) + thump(150, 0.025) * 0.6
    return (landing + knock(440, rng).at(0.075) * 0.4).in_room()


@effect("decoration_tap", longest=0.4, trim=-2)
def candy_placed(rng):
    return (pop(560, 1300, rng) + struck(BELL, hertz("G6"), 0.06).at(0.04) * 0.4).in_room(0.12)


@effect("piecePlaced", longest=0.4, trim=-1)
def cutter_pressed(rng):
    dough = squelch(0.11, 500, 1300, rng) * 2
    return (dough + (thump(170, 0.03) + knock(540, rng) * 0.7).at(0.05)).in_room()


@effect("Water_drop", longest=0.4, trim=-1)
def water_drop(rng):
    plink = tone(0.22, glide(720, 1900, 0.09)) * pluck(0.036, 0.003)
    touch = snap(3800, rng, 0.002) * 0.7
    return (touch + plink.at(0.012) + bubble(1500).at(0.15) * 0.25).in_room(0.25)


@effect("main panel tap", longest=0.4, trim=-1)
def pop_in(rng):
    return (pop(260, 700, rng) + struck(MARIMBA, hertz("G5"), 0.04).at(0.02) * 0.4).in_room(0.15)


# Whooshes


@effect("whoo_came", longest=0.5, trim=-6)  # heard up to 36 times in a row
def soft_whoosh(rng):
    return air(0.3, curve((0, 450), (0.12, 1250), (0.3, 600)), rng, crest=0.4)


@effect("item go woosh", longest=0.5, trim=-3)
def fly_off(rng):
    whistle = tone(0.44, glide(500, 1700, 0.44)) * swell(0.44, 0.45)
    return air(0.44, glide(450, 3200, 0.44), rng, crest=0.45, q=3.5) + whistle * 0.04


# Chimes and boings


@effect("particle", longest=1.2, trim=-1)
def sparkle(rng):
    bells = run_of("C6 E6 G6 C7 E7", BELL, 0.055, 0.17)
    return (bells + glitter(14, 0.6, rng).at(0.2) * 0.6).in_room(0.3)


@effect("next_appear", longest=1.2)
def ta_da(rng):
    chord = run_of("C6 E6 G6", BELL, 0.012, 0.18) + struck(MARIMBA, hertz("C5"), 0.14)
    upbeat = struck(BELL, hertz("G5"), 0.09)
    return (upbeat * 1.5 + chord.at(0.14) + glitter(5, 0.3, rng).at(0.25) * 0.5).in_room()


@effect("popup_open", longest=1.2)
def popup_open(rng):
    rising = run_of("C5 E5 G5 C6", MARIMBA, 0.055, 0.075)
    return (rising + air(0.25, glide(600, 2800, 0.25), rng) * 1.2).in_room()


@effect("pop_up_close", longest=1.2)
def popup_close(rng):
    falling = run_of("G5 E5 C5", MARIMBA, 0.06, 0.06)
    return (falling + air(0.22, glide(2400, 500, 0.22), rng) * 1.2).in_room()


@effect("popup_story_open", longest=1.2)
def story_open(rng):
    sweep = run_of("C5 D5 E5 G5 A5 C6 D6 E6 G6", MARIMBA, 0.04, 0.09)
    ring = run_of("E6 C7", BELL, 0.02, 0.16) * 0.7 + glitter(6, 0.3, rng).at(0.07) * 0.4
    return (sweep + ring.at(0.38)).in_room()


@effect("cake_tap", longest=1.2)
def cake_lands(rng):
    jelly = spring(0.6, glide(260, 175, 0.25))
    landing = thump(120, 0.05) * 1.3 + squelch(0.14, 400, 1100, rng) * 3
    return (landing + jelly.at(0.03) * 0.6).in_room()


@effect("Char_jump", longest=1.2)
def jump(rng):
    return (spring(0.85, glide(165, 440, 0.3)) + knock(300, rng) * 0.5).in_room(0.12)


# At the table


@effect("crack_egg", longest=0.8, trim=-3)
def crack_egg(rng):
    tap = struck(CHINA, 1150, 0.014) * 0.35 + knock(800, rng, 0.008) * 0.4 + crunch(0.05, 3800, rng)
    shell = knock(950, rng, 0.007) * 0.4 + crunch(0.17, 3400, rng) * 1.6
    yolk = squelch(0.2, 450, 1300, rng) * 2.2 + bubble(330).at(0.08) * 0.5
    return (tap + shell.at(0.14) + yolk.at(0.4)).in_room(0.15)


@effect("add butter", longest=0.8, trim=-1)
def splat(rng):
    slap = noise(0.2, rng).lowpass(glide(4200, 450, 0.1), 2) * pluck(0.035, 0.003)
    drips = scatter(4, 0.2, rng, lambda: bubble(rng.uniform(400, 900)))
    return (slap * 1.5 + thump(130, 0.035) * 0.6 + squelch(0.3, 450, 1500, rng) * 2.2
            + drips.at(0.1) * 0.3).in_room(0.12)


@effect("eat_sound_effect", longest=0.8, trim=-2)
def munch(rng):
    def chew(pitch):
        return crunch(0.14, pitch, rng).lowpass(pitch * 1.6) + thump(140, 0.022) * 0.14

    bite = crunch(0.22, 3000, rng) + snap(1800, rng, 0.008) * 0.6 + thump(160, 0.022) * 0.2
    return bite + chew(1900).at(0.29) * 0.8 + chew(1500).at(0.53) * 0.65


@effect("camera", longest=0.8, trim=-5)
def shutter(rng):
    def blade(pitch):
        metal = snap(pitch * 2.4, rng, 0.007) * 2 + struck(CHINA, pitch, 0.006) * 0.6
        return metal + knock(pitch / 4, rng, 0.008) * 0.4

    ratchet = mix(snap(3000, rng, 0.002).at(i * 0.017) for i in range(13)) * swell(0.24)
    click = blade(2100) + blade(2500).at(0.022) * 0.4 + blade(1600).at(0.115)
    return (click + ratchet.at(0.2) * 0.9).in_room(0.12)


@effect("roll_dough", longest=0.8, trim=-2)
def rolling_pin(rng):
    rumble = noise(0.6, rng)
    modes = (230, 1), (410, 0.8), (690, 0.4)
    wood = mix(rumble.bandpass(wobble(pitch, 0.08, 1), 7) * gain for pitch, gain in modes)
    flour = crackle(0.6, 2500, rng).bandpass(2200) * 0.06
    return (wood.lowpass(1500) * wobble(1, 0.5, 13) + flour) * swell(0.6, 0.35)


@effect("scrubber", longest=0.8, trim=-4)
def scrape(rng):
    def stroke(low, high):
        teeth = noise(0.33, rng) * wobble(1, 0.8, 62) * 0.6 + crackle(0.33, 1500, rng)
        rasp = teeth.bandpass(glide(low, high, 0.33), 2) + teeth.bandpass(3900, 14) * 0.4
        return rasp * swell(0.33, 0.35)

    return (stroke(1500, 2500) + stroke(2100, 1300).at(0.37) * 0.8).lowpass(6000)


@effect("yogurt", longest=1.56, trim=-2)
def stir(rng):
    def turn():
        glugs = scatter(5, 0.3, rng, lambda: bubble(rng.uniform(280, 750)))
        spoon = struck(CHINA, rng.uniform(1180, 1230), 0.03)
        batter = squelch(0.55, 380, rng.uniform(1000, 1400), rng)
        return batter + glugs.at(0.1) * 0.2 + spoon.at(0.3) * 0.06

    return mix(turn().at(i * 0.48) for i in range(3)).in_room(0.12)


@effect("rubbing_soap", longest=2.06, trim=-4)
def spread(rng):
    def stroke(low, high):
        crumb = crackle(0.58, 3500, rng).bandpass(glide(low * 2, high * 2, 0.58)).lowpass(5000)
        blade = air(0.58, glide(low, high, 0.58), rng, q=1.5)
        return blade + crumb * swell(0.58, 0.3) * 0.3 + squelch(0.4, 600, 1500, rng) * 0.6

    return mix(stroke(*((800, 1400) if i % 2 == 0 else (1300, 750))).at(i * 0.48) for i in range(4))
