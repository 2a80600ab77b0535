"""The eight whole fruits. Each is drawn about (0, 0), as large as it lies on the chopping board."""

import math
from typing import Callable, NamedTuple

from kit import *

SEED = "#ffe9a0"
STALK = "#8a5a34"


class Fruit(NamedTuple):
    number: int
    body: Shape
    colour: str
    markings: Callable  # drawn on the skin
    crown: Callable = list  # stalk and leaves, drawn over it

    def skin(self):
        return form(self.body, self.colour, self.markings(), line=3.2, shine=0)

    def whole(self):
        return group(self.skin(), self.crown())


def green_leaf(start, end, width):
    """A leaf with its rib and veins."""
    blade = leaf(start, end, width)
    rib = line(start, lerp(start, end, 0.85))
    veins = [
        line(root, lerp(root, end, 0.4)).turned(turn, root)
        for root in (lerp(start, end, t) for t in (0.2, 0.42))
        for turn in (-42, 42)
    ]
    lines = [stroke(vein, lighter(GREEN, 0.4), width / 16, 0.8) for vein in [rib, *veins]]
    return form(blade, LEAF, lines, line=2.5, shade=4, shine=0)


def wet_shine(x, y, size, opacity=0.75):
    yield gloss(x, y, size, size * 0.52, -48, opacity)
    yield glint(x - size, y - size * 1.35, size / 5)


def strawberry_seeds():
    for row, (y, count) in enumerate([(36, 5), (16, 6), (-5, 5), (-26, 4), (-46, 3), (-63, 2)]):
        for column in range(count):
            x = (column - (count - 1) / 2) * (22 - row * 0.7)
            pip = drop(x, y + x * x / 420, 2.7).turned(x * 0.3)
            yield fill(pip.grown(2).moved(-0.4, 0.6), darker(RED, 0.25), 0.55)
            yield fill(pip, SEED)
    yield gloss(-32, 24, 17, 9, -55, 0.55)


def strawberry_hull():
    yield rod(curve((0, 52), (2, 70), (9, 84)), LEAF, 7)
    for tip in [(-42, 72), (44, 72), (-56, 44), (56, 44), (-27, 27), (28, 27), (0, 22)]:
        yield form(leaf((0, 58), tip, 21), GREEN, edge=ink(LEAF), line=2.2, shade=4, shine=0)


def cherry_sheen():
    yield glow(22, -26, 36, 28, "#ff5a6e", 0.7)
    yield stroke(arc(0, 42, 15, 8, 190, 350), "#7d0a28", 4, 0.7)
    yield streak(arc(0, 0, 50, 46, 290, 335), 4, 0.3)
    yield wet_shine(-27, 22, 16, 0.9)


def cherry_stalk():
    yield rod(curve((0, 39), (3, 72), (18, 104)), "#86b83f", 6)
    yield green_leaf((16, 100), (-52, 92), 32)


def plum_bloom():
    yield glow(40, -30, 70, 70, "#d8447f", 0.6)
    yield glow(-40, 30, 66, 66, "#c9bcff", 0.5)
    crease = curve((0, 80), (30, 48), (40, -10), (22, -84))
    yield stroke(crease.moved(5, 0), "#e2a4e6", 5, 0.35)
    yield stroke(crease, "#4b1a6e", 4, 0.5)
    yield specks(circle(0, 0, 88), 60, "#eddcff", 1.1, 3, 0.45)
    yield wet_shine(-44, 42, 24)


def plum_stalk():
    yield green_leaf((2, 88), (74, 98), 32)
    yield rod(curve((0, 76), (-1, 92), (-7, 106)), STALK, 7)


def mango_blush():
    yield glow(-150, -20, 150, 130, "#ffe14d", 0.9)
    yield glow(-190, -40, 90, 70, "#a6cf45", 0.85)
    yield glow(110, 60, 190, 140, "#f2453d", 0.9)
    yield specks(ellipse(0, 0, 170, 90), 110, "#fff3b8", 1.4, 5, 0.55)
    yield streak(curve((-108, 50), (-56, 77), (10, 87)), 13, 0.55)
    yield glint(-127, 35, 6, 0.7)


def mango_stalk():
    yield rod(curve((166, 46), (180, 56), (187, 68)), STALK, 9)
    yield green_leaf((184, 64), (88, 122), 40)


def banana_ridges():
    yield stroke(curve((-170, -38), (-90, -8), (0, 3), (90, -10), (156, -44)), "#f5b92e", 26, 0.35)
    for lift in (0, 31):
        ridge = curve((-166, -36), (-92, 4 + lift), (0, 18 + lift), (92, 2 + lift), (150, -40))
        yield stroke(ridge, "#dc9f1f", 2.5, 0.65)
    yield streak(curve((-112, 12), (-64, 30), (-8, 36)), 8, 0.65)
    yield specks(ellipse(0, 16, 130, 30), 16, "#a8702c", 1.5, 2, 0.55)
    yield glow(160, -44, 52, 44, "#9cc93c", 0.95)
    yield fill(circle(-172, -42, 14) + circle(176, -66, 13), "#6b4423")


def apple_stripes():
    yield glow(4, 78, 62, 36, "#ffd85e", 0.75)
    for x in (-84, -58, -26, 30, 58, 84):
        yield stroke(curve((x * 0.4, 68), (x * 0.9, 36), (x, -16)), "#ffb070", 4, 0.2)
    yield specks(circle(0, -8, 88), 40, "#ffe2b0", 1.2, 6, 0.55)
    yield stroke(arc(0, 72, 24, 11, 195, 345), darker(RED, 0.35), 4, 0.7)
    yield wet_shine(-56, 36, 24)


def apple_stalk():
    yield green_leaf((3, 92), (72, 112), 34)
    yield rod(curve((0, 66), (-1, 90), (-10, 112)), STALK, 8)


def kiwi_fuzz():
    chance = seeded(7)
    yield glow(-20, 10, 100, 70, "#b3a64a", 0.45)
    for x, y in scatter(ellipse(0, 0, 108, 82), 420, 7, gap=5):
        hair = line((x, y), (x + chance.uniform(3, 7), y + chance.uniform(-3, 3) - x * y / 1800))
        yield stroke(hair, chance.choice(["#6e4a22", "#e8cf96"]), 1.3, 0.5)
    yield gloss(-42, 42, 34, 14, -22, 0.3)


def kiwi_button():
    yield form(ellipse(-106, 0, 6, 13), STALK, line=2, shine=0)


def orange_pores():
    for x, y in scatter(circle(0, 0, 97), 170, 8, gap=10):
        yield fill(circle(x + 0.8, y - 0.9, 1.7), "#ffd58a", 0.5)
        yield fill(circle(x, y, 1.5), "#e06d0c", 0.4)
    yield wet_shine(-44, 46, 24, 0.6)


def orange_leaves():
    yield green_leaf((0, 88), (80, 112), 36)
    yield form(star(0, 86, 14).scaled(1, 0.7), LEAF, line=2, shine=0)
    yield rod(line((0, 88), (-3, 101)), "#7fa23a", 6)


def _sides(half):
    return symmetric(path(half), 0)


_BERRY = _sides("M0 58 C30 68 63 58 63 20 C63 -18 34 -62 12 -76 Q6 -80 0 -80")
_CHERRY = _sides("M0 47 C22 64 61 50 61 2 C61 -34 32 -56 0 -56")
_PLUM = _sides("M0 84 C40 102 94 72 94 4 C94 -54 46 -92 8 -95 Q3 -97 0 -97")
_APPLE = _sides("M0 76 C34 106 102 92 102 18 C102 -44 62 -102 28 -98 Q12 -97 0 -92")
_MANGO = smooth(
    (-186, -34), (-156, 34), (-76, 90), (30, 106), (130, 84), (182, 14),
    (158, -62), (70, -100), (-36, -92), (-116, -70), (-166, -62),
)  # fmt: skip
_BANANA = path(
    "M-172 -36 C-150 22 -80 62 0 62 C72 62 132 26 154 -28 L180 -58 L166 -70 L138 -46"
    "C96 -26 50 -14 0 -14 C-56 -14 -112 -30 -160 -50 Q-174 -50 -172 -36 Z"
)
_KIWI = Shape([polar(0, 0, a, 106 + 3 * math.sin(a / 28.6) ** 2, 82) for a in range(0, 361, 4)])

STRAWBERRY = Fruit(1, _BERRY, RED, strawberry_seeds, strawberry_hull)
CHERRY = Fruit(2, _CHERRY, "#cf1740", cherry_sheen, cherry_stalk)
PLUM = Fruit(3, _PLUM, "#7d3aa8", plum_bloom, plum_stalk)
MANGO = Fruit(4, _MANGO, "#ffae2b", mango_blush, mango_stalk)
BANANA = Fruit(5, _BANANA, "#ffdf47", banana_ridges)
APPLE = Fruit(6, _APPLE, "#ee3a42", apple_stripes, apple_stalk)
KIWI = Fruit(7, _KIWI, "#a67c43", kiwi_fuzz, kiwi_button)
ORANGE_FRUIT = Fruit(8, circle(0, 0, 100), "#ff9420", orange_pores, orange_leaves)

FRUITS = {
    fruit.number: fruit
    for fruit in (STRAWBERRY, CHERRY, PLUM, MANGO, BANANA, APPLE, KIWI, ORANGE_FRUIT)
}


def whole_fruit(number, x, y, width, turn=0):
    """Fruit 1 to 8 with its body centred on (x, y), `width` across."""
    fruit = FRUITS[number]
    scale = width / fruit.body.width
    edge = outline(fruit.body, ink(fruit.colour), 2 / scale)  # the skin's own grows too thin
    return place([edge, fruit.whole()], x, y, turn, scale, fruit.body.centre)
