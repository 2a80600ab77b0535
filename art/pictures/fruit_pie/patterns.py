"""The holes that each of the eight cutters makes, about (0, 0) and within `FIELD` of it."""

import math

from kit import *

FIELD = 156
LATTICE_PITCH, LATTICE_STRIP = 76, 25
ORIGIN = 0, 0


def _round_the_centre(hole, count, start=0):
    return [hole.turned(start + 360 * i / count, ORIGIN) for i in range(count)]


def _trimmed(hole):
    for angle in range(0, 360, 6):
        hole = hole.cut(polar(0, 0, angle, FIELD), polar(0, 0, angle + 6, FIELD))
    return hole


def lattice():
    side = LATTICE_PITCH - LATTICE_STRIP
    steps = [i * LATTICE_PITCH for i in range(-2, 3)]
    return [
        _trimmed(rect(x - side / 2, y - side / 2, side, side, 4)).turned(45, ORIGIN)
        for x in steps
        for y in steps
        if math.hypot(x, y) < FIELD + 14
    ]


def hearts():
    return [heart(0, 2, 54), *(heart(x, y, 44) for x, y in ring(0, 0, 6, 113, start=0))]


def stars():
    dots = [circle(x, y, 11) for x, y in ring(0, 0, 5, 138)]
    around = [star(x, y, 52, inner=0.56) for x, y in ring(0, -2, 5, 110, start=270)]
    return [star(0, 0, 66, inner=0.56), *around, *dots]


def daisy():
    petal = capsule((0, 66), (0, 121), 13, 34)
    return [circle(0, 0, 36), *_round_the_centre(petal, 8, 22.5)]


def butterfly():
    wings = [
        smooth((24, 14), (48, 78), (104, 108), (140, 66), (116, 14), (66, 4)),
        smooth((24, -22), (70, -16), (120, -42), (112, -98), (64, -112), (34, -72)),
        circle(34, 130, 13),
    ]
    body = [capsule((0, 30), (0, -88), 11, 7), circle(0, 72, 20)]
    return [*body, *wings, *(wing.mirrored(0) for wing in wings)]


def smile():
    grin = symmetric(path("M0 -54 C44 -54 76 -38 98 -14 C132 18 122 -132 0 -132"), 0)
    return [grin, *(ellipse(side * 54, 62, 33, 50) for side in (-1, 1))]


def pinwheel():
    blade = path("M6 42 C-32 70 -44 112 -24 144 C-10 164 40 156 50 134 C58 112 10 104 6 42")
    return [circle(0, 0, 24), *_round_the_centre(blade, 7)]


def honeycomb():
    cells = [ORIGIN, *ring(0, 0, 6, 108, start=0)]
    drops = [circle(x, y, 13) for x, y in ring(0, 0, 6, 143)]
    return [polygon(*ring(x, y, 6, 49), radius=9) for x, y in cells] + drops


PATTERNS = lattice, hearts, stars, daisy, butterfly, smile, pinwheel, honeycomb


def holes(cutter):
    return PATTERNS[cutter - 1]()


def pierced(shape, openings):
    for opening in openings:
        shape -= opening
    return shape
