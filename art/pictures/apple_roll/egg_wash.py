"""Milk and eggs, and the wash that they are stirred into."""

from kit import *

SHELL = "#f9d9b4"
YOLK = "#ffb81f"
WASH = "#ffe27d"
EGG = symmetric(path("M0 50 C22 50 39 14 39 -10 C39 -36 22 -50 0 -50"), 0)
CRACK = (3, 56), (-5, 34), (7, 20), (-7, 4), (7, -12), (-5, -28), (3, -56)


def shell(*details):
    return form(EGG, SHELL, specks(EGG, 16, darker(SHELL, 0.25), 1.3, 3, 0.5), details, shine=0.7)


def shell_halves(x, y, opening):
    """The egg on its side, its halves hinged apart at the top."""
    for side in -1, 1:
        half = polygon(*CRACK, (side * 60, -56), (side * 60, 56))
        piece = clip(half, shell(stroke(line(*CRACK), ink(SHELL), 6)))
        yield place(piece, x + side * 5, y + 26, -side * opening, 0.62, about=(0, 46))


def yolk(x, y, rx, ry):
    return form(ellipse(x, y, rx, ry), YOLK, line=1.8, shine=0.85)


def egg_white(shape):
    return form(shape, "#fff3c4", edge="#efcf7c", line=1.8, shade=4, shine=0.7)


@picture("AF_screen4_egg_plate", 100, 120)
def egg():
    yield ground_shadow(53, 15, 40, 13)
    yield place(shell(), 50, 62)


@picture("AF_screen4_egg_ani0", 100, 120)
def cracked_egg():
    crack = line(*CRACK)
    yield place(shell(stroke(crack, ink(SHELL), 6), stroke(crack, YOLK, 2.5)), 50, 62)


@picture("AF_screen4_egg_ani2", 130, 220)
def egg_slipping():
    yield egg_white(drop(65, 138, 22))
    yield yolk(65, 141, 16, 17)
    yield shell_halves(65, 180, 28)


@picture("AF_screen4_egg_ani3", 130, 220)
def egg_falling():
    yield egg_white(symmetric(path("M65 186 H69 C66 130 90 110 90 84 C90 66 76 58 65 58"), 65))
    yield yolk(65, 85, 18, 20)
    yield shell_halves(65, 180, 44)


@picture("AF_screen4_egg_ani4", 130, 220)
def egg_afloat():
    yield stroke(ellipse(65, 43, 56, 26), darker(MILK, 0.14), 2, 0.6)
    yield egg_white(blob(65, 44, 46, 21, seed=5))
    yield yolk(64, 49, 23, 17)


@picture("AF_screen4_bowl_milk", 320, 170)
def milk():
    yield liquid(161, 109, 146, 57, MILK)


def swirl(start, sweep, outer, inner):
    """The track of the spoon, winding in towards the middle of the wash."""
    steps = [(start + sweep * i / 30, lerp(outer, inner, i / 30)) for i in range(31)]
    return line(*(polar(160, 84, angle, 148 * k, 60 * k) for angle, k in steps))


@picture("AF_screen4_bowl_ani{1..4}", 320, 170)
def wash(stage):
    mixed = (stage - 1) / 3
    colour = mix(mix(MILK, WASH, 0.2), WASH, mixed)
    arms = [swirl(start + stage * 50, 300, 0.86, 0.14) for start in (0, 120, 240)]
    streaks = [
        stroke(arm, mix(YOLK, darker(WASH, 0.1), mixed), 11 - stage * 2 + i * 1.5, 0.9)
        for i, arm in enumerate(arms)
    ]
    crests = [streak(arm.moved(-2, 4), 2.5, 0.6) for arm in arms]
    lumps = [yolk(x, y, 27 - stage * 8, 18 - stage * 5) for x, y in ((112, 96), (204, 84))]
    froth = [
        form(circle(x, y, 2.5 + i % 3), lighter(WASH, 0.5), edge=darker(WASH, 0.2), line=1)
        for i, (x, y) in enumerate(scatter(ellipse(160, 86, 132, 48), stage * 5 - 4, stage, 18))
    ]
    yield liquid(160, 82, 148, 60, colour, streaks, crests, stage < 3 and lumps, froth)


@picture("AF_screen4_bowl_bread_deep", 320, 170)
def ripple():
    lap = [(48 + i * 28.5, 76 + i % 2 * 5 - 6 * (1 - abs(i - 4) / 4)) for i in range(9)]
    wave = curve(*lap)
    yield blur(2, fill(Shape(wave.points + arc(162, 76, 114, 26, 360, 180).points), WASH, 0.92))
    yield stroke(wave, lighter(WASH, 0.6), 3.5, 0.9)
    yield stroke(arc(162, 84, 122, 30, 170, 370), darker(WASH, 0.16), 2.5, 0.7)
    yield streak(arc(162, 84, 132, 38, 190, 350), 2.5, 0.6)
