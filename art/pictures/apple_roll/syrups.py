"""Eight syrups: each one's bottle, and its drizzle over the rolls."""

import math
from functools import reduce
from operator import add

from kit import *
from pictures.apple_roll.dish import FRONT, TOP, dressed_rolls, mint_sprig
from pictures.fruit_pie.fruits import whole_fruit

SHINES = (0.16, 0.5), (0.58, 0.66)


def ribbon(course, width):
    """A run of syrup that swells and thins along its course."""
    points = course.points[::2]
    radii = [width / 2 * (1 + 0.22 * math.sin(i * 0.55)) for i in range(len(points))]
    return reduce(add, map(capsule, points, points[1:], radii, radii[1:]))


def swings(roll, top, lows):
    """The course of a pour that swings across a roll as it travels along it."""
    for i, low in enumerate(lows):
        u = 0.07 + i * 0.21
        stroke_down = (0, top - 12), (0.035, top), (0.06, 20), (0.085, low + 10)
        stroke_up = (0.125, low), (0.16, 10)
        yield from (roll.at(u + du, around) for du, around in stroke_down + stroke_up)
    yield roll.at(u + 0.22, top - 20)


def zigzag(roll, top, colour):
    """Piped back and forth across a roll: a round, glossy bead of syrup, not a flat line."""
    course = curve(*swings(roll, top, (-42, -28, -48, -22) if roll is TOP else (-44, -50, -24, -10)))
    body = ribbon(course, 10)
    ridge = stroke(course.moved(-1.6, 1.6), lighter(colour, 0.35), 3.2, 0.75)
    yield cast_shadow(body, 1.5, -3, 1.5, 0.45)
    yield form(body, colour, ridge, light="roll", edge=ink(colour), line=1.3, shade=3, shine=0)
    yield stroke(course.moved(-1.8, 2), WHITE, 1.6, 0.85, dash=(9, 15))
    yield (glint(x - 2, y + 2, 2, 0.9) for x, y in course.points[6::14])


def glaze(roll, top, colour):
    """Poured along the top of a roll, to run down in drips."""
    level, drips = (38, (2, -34, 10, -16, 6)) if roll is TOP else (18, (-26, -6, -42, -12, -4))
    hem, lights = [], []
    for i, reach in enumerate(drips):
        u, neck = 0.15 + i * 0.175, lerp(level, reach, 0.45)
        run = (-0.085, level), (-0.04, neck), (-0.034, reach), (0, reach - 9), (0.034, reach)
        hem += [roll.at(u + du, around) for du, around in (*run, (0.04, neck))]
        lights.append(glint(*roll.at(u - 0.012, reach + 3), 1.8, 0.75))
    crest = [roll.at(u, top, 1.04) for u in (0.92, 0.7, 0.5, 0.3, 0.12)]
    body = smooth(*hem, roll.at(0.94, level), *crest)
    lights += [streak(roll.lengthwise(level + 18, *run), 3.5, 0.7) for run in SHINES]
    yield cast_shadow(body, 1.5, -2.5, 1.2, 0.4)
    yield form(body, colour, lights, light="roll", line=1.5, shade=3, shine=0)


def spill(colour):
    """What has dripped onto the plate."""
    for x, y, rx in (152, 13, 13), (130, 12, 4):
        yield form(blob(x, y + 1, rx, rx * 0.3 + 1, seed=rx), colour, line=1.2, shine=0.8)


def honeycomb(x, y):
    for cell in ring(x, y, 3, 11):
        yield form(polygon(*ring(*cell, 6, 10), radius=2), GOLD, line=2)


def chocolate_bar(x, y):
    yield form(rect(x - 17, y - 18, 34, 36, 4), darker(CHOCOLATE, 0.15), shine=0)
    for left, bottom in ring(x - 6.5, y - 7, 4, 11.5, start=45):
        yield form(rect(left, bottom, 13, 14, 2), lighter(CHOCOLATE, 0.1), light="flat", line=0)


def blueberries(x, y):
    for cx, cy in ring(x, y, 3, 10):
        yield form(circle(cx, cy, 10), "#6468d8", fill(star(cx + 2, cy + 2, 4), ink(PURPLE)))


def strawberry(x, y):
    yield whole_fruit(1, x, y, 36, turn=12)


def mint(x, y):
    yield mint_sprig(x, y - 14, 27)


def vanilla_flower(x, y):
    petals = reduce(add, (leaf((x, y), tip, 17) for tip in ring(x, y, 5, 21)))
    yield form(petals, CREAM, edge=ink(CUSTARD), shine=0)
    yield form(circle(x, y, 5), GOLD)


def orange_wheel(x, y):
    spokes = [stroke(line((x, y), tip), CREAM, 1.8) for tip in ring(x, y, 8, 14)]
    yield form(circle(x, y, 18), ORANGE, stroke(circle(x, y, 14.5), CREAM, 2.5), spokes, shine=0)


def toffee(x, y):
    yield cube(x, y, 36, CARAMEL, turn=-6)


SYRUPS = [
    ("#ffd22e", glaze, honeycomb),
    ("#6e3820", zigzag, chocolate_bar),
    ("#7d55cf", zigzag, blueberries),
    ("#ff6f96", glaze, strawberry),
    ("#6fd67e", zigzag, mint),
    ("#fff6e2", glaze, vanilla_flower),
    ("#ff7f24", glaze, orange_wheel),
    ("#c46a1e", zigzag, toffee),
]


def poured(number):
    colour, pour, _ = SYRUPS[number - 1]
    yield spill(colour)
    yield erase(TOP.shape.grown(2), pour(FRONT, 70, colour))
    yield pour(TOP, 86, colour)


@picture("decoration_syrup_{1..8}", 300, 160)
def drizzle(number):
    yield place(poured(number), -6, -8)  # the game lays it that much off the rolls


@picture("decoration_syrup_thumb{1..8}", 120, 120)
def bottle(number):
    colour, _, emblem = SYRUPS[number - 1]
    body = symmetric(path("M54 84 H68 C70 74 82 72 82 58 V20 Q82 8 70 8 H54"), 54)
    label = form(rect(34, 24, 40, 38, 10), CREAM if number != 6 else SKY, line=0, shade=0, shine=0)
    yield ground_shadow(62, 11, 50, 10)
    yield form(polygon((47, 92), (51, 116), (57, 116), (61, 92), radius=3), CHINA, light="column")
    yield form(body, colour, label, form(drop(54, 38, 9), colour), light="column", shine=0.6)
    yield form(rect(37, 82, 34, 14, 4), CHINA, light="column")
    yield emblem(92, 30)


def plate_of_rolls(x, y, scale=1, syrup=2):
    """The dish as it is served, 380 by 250 about (x, y) before scaling."""
    return place(dressed_rolls(poured(syrup)), x, y, scale=scale, about=(190, 125))
