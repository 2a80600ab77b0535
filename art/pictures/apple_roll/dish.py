"""The finished dish: three golden rolls on their plate, and what is sprinkled over them."""

from kit import *
from pictures.apple_roll.apple import CUT_FACE, FLESH_SHADE
from pictures.apple_roll.rolls import GOLDEN, Roll
from pictures.tools.shakers import shaker

BACK = Roll(36, 58, 168, 32, facing=0.86, rise=30, seed=4)
FRONT = Roll(92, 41, 176, 33, facing=0.86, rise=32, seed=2)
TOP = Roll(70, 97, 170, 32, facing=0.86, rise=28, seed=7)
ON_PLATE = 34, 46  # where the lower left of the rolls' canvas lies on the plate's


def warm_shadow(shape, dx, dy):
    return blur(3, fill(shape.moved(dx, dy), "#a84608", 0.65))


def apple_wedge(x, y, turn):
    peel = path("M-30 8 C-22 -20 22 -20 30 8 C14 3 -14 3 -30 8Z").turned(turn, (0, 0)).moved(x, y)
    flesh = fill(peel.scaled(0.95, 0.9).moved(0, 3.5), linear(CUT_FACE, FLESH_SHADE))
    pip = fill(drop(0, 0, 1.9).turned(turn - 70, (0, 0)).moved(x, y), CHOCOLATE)
    return form(peel, RED, flesh, pip, line=2, shade=0, shine=0)


def mint_sprig(x, y, size):
    for heading, reach in (165, 0.9), (20, 0.85), (100, 1):
        tip = polar(x, y, heading, size * reach)
        vein = stroke(line((x, y), lerp((x, y), tip, 0.8)), lighter(GREEN, 0.5), 1.4)
        yield form(leaf((x, y), tip, size * 0.58), LEAF, vein, line=1.6, shine=0)


@picture("AP_screen6_plate_roll", 300, 160)
def golden_rolls():
    yield cast_shadow(BACK.shape + FRONT.shape, 1, -3, 2, 0.45)
    yield BACK.draw(GOLDEN)
    yield clip(BACK.shape, warm_shadow(FRONT.shape + TOP.shape, -3, -3))
    yield FRONT.draw(GOLDEN)
    yield clip(FRONT.shape, warm_shadow(TOP.shape, 3, -6))
    yield TOP.draw(GOLDEN)
    yield apple_wedge(266, 36, -34)
    yield apple_wedge(240, 22, -18)
    yield apple_wedge(206, 15, -4)
    yield mint_sprig(42, 8, 25)


def dusting(colours, haze, seed):
    """Powder that has settled on the upper side of the two rolls that show."""
    for roll, around, cover in (FRONT, (-5, 60), TOP.shape), (TOP, (5, 88), None):
        drifts = [glow(x, y, 24, 10, colours[0], haze) for x, y in roll.spots(14, seed, around)]
        grains = [
            fill(circle(x, y, 0.55 + i % 4 * 0.22), colours[i % len(colours)], 0.9)
            for i, (x, y) in enumerate(roll.spots(230, seed + 1, around))
        ]
        powder = erase(roll.hoop(0, 0, 360), clip(roll.shape, drifts, grains))
        yield erase(cover.grown(3), powder) if cover else powder


@picture("AP_screen6_plate_roll_cinnamon", 300, 160)
def cinnamon_dusting():
    yield dusting(["#b04c0e", "#873a12", "#9a4a1c"], 0.4, seed=10)


@picture("AP_screen6_plate_roll_sugar", 300, 160)
def sugar_dusting():
    yield dusting([WHITE], 0.16, seed=20)
    for along, around, size in (0.2, 60, 6), (0.78, 30, 5):
        yield fill(sparkle(*TOP.at(along, around), size), WHITE)


def sugar_lumps():
    yield fill(circle(0, 0, 35), ROSE)
    for x, y, turn in (0, 12, 4), (-14, -10, -8), (15, -10, 8):
        yield cube(x, y, 28, CHINA, turn)


@picture("AP_screen6_sugar{,1,_shadow}", 168, 280)
def sugar_shaker(state):
    yield shaker("#fff8fb", PINK, sugar_lumps(), state)


@picture("AP_screen6_plate", 380, 250)
def serving_plate():
    x, y, rim = 188, 126, lighter(BLUE, 0.3)
    top = scallop(x, y, 182, 108, 26, 7)
    well = ellipse(x, y - 2, 150, 85)
    yield ground_shadow(x + 2, y - 12, 190, 114, 0.7)
    yield outline(top + top.moved(0, -7), ink(BLUE), 3)
    yield fill(top.moved(0, -7), darker(BLUE, 0.08))
    yield form(top, rim, light="flat", line=0, shade=0, shine=0.7)
    for i, dot in enumerate(ring(x, y - 1, 26, 165, 96, start=180 / 26)):
        yield fill(heart(*dot, 5.5) if i % 2 else circle(*dot, 3), WHITE)
    yield fill(well, linear(darker(CHINA, 0.14), (0.5, CHINA), WHITE, start=(0.3, 1), end=(0.6, 0)))
    yield stroke(well, BLUE, 2.5)
    yield streak(arc(x, y - 2, 142, 78, 205, 250), 4, 0.9)
    yield doily(x, y - 2)
    yield cinnamon_sugar(x, y - 2)


def doily(x, y):
    """A paper lace under the rolls: a frilled edge, a ring of holes, and faint petals."""
    lace = scallop(x, y, 140, 76, 30, 6)
    holes = [fill(circle(*spot, 2.6), mix(CHINA, BLUE, 0.25)) for spot in ring(x, y, 30, 129, 69)]
    petals = [fill(ellipse(*spot, 7, 4), mix(CHINA, BLUE, 0.12)) for spot in ring(x, y, 30, 116, 61)]
    yield cast_shadow(lace, 1, -2, 1.5, 0.18)
    yield form(lace, WHITE, holes, petals, light="flat", edge=mix(CHINA, BLUE, 0.35), line=1.5,
               shade=0, shine=0)


def cinnamon_sugar(x, y):
    """What was shaken past the rolls: a few grains on the lace at the plate's left."""
    yield specks(ellipse(x - 112, y - 8, 20, 30), 26, ["#b04c0e", "#873a12", WHITE], 1.3, seed=6)
    yield specks(ellipse(x + 118, y + 28, 16, 24), 18, ["#b04c0e", WHITE], 1.2, seed=7)


def dressed_rolls(*toppings):
    """The sprinkled rolls on their plate, on the plate's canvas of 380 by 250."""
    yield serving_plate()
    yield place([golden_rolls(), cinnamon_dusting(), sugar_dusting(), toppings], *ON_PLATE)
