"""Two bite-sized pieces of each fruit, and how they look as the filling is mixed."""

from typing import NamedTuple

from kit import *
from pictures.fruit_pie.flesh import APPLE_FLESH, MANGO_FLESH, PLUM_FLESH, WHEEL
from pictures.fruit_pie.flesh import cut_face
from pictures.fruit_pie.fruits import APPLE, BANANA, CHERRY, KIWI, ORANGE_FRUIT, PLUM
from pictures.fruit_pie.fruits import STRAWBERRY

FRESH, FLOURED, HALF_MIXED, GLAZED = range(4)
SYRUP = "#e8872a"


class Piece(NamedTuple):
    """About (0, 0), and within 29 of it whichever way it is turned."""

    shape: Shape
    drawing: str


def slab(top, surface, side, edge, thickness=5):
    """A flat piece: `surface` on the shape `top`, and its thickness showing below."""
    shape = sum((top.moved(depth * 0.3, -depth) for depth in range(1, thickness + 1)), top)
    face = clip(top, surface), stroke(top, edge, 0.8, 0.5)
    return Piece(shape, group(outline(shape, edge, 1.8), fill(shape, side), face))


def half(fruit):
    """Cut side up."""
    scale = 49 / max(fruit.body.width, fruit.body.height)
    top = fruit.body.scaled(scale).moved(-fruit.body.centre[0], 2 - fruit.body.centre[1])
    face = place(cut_face(fruit), 0, 2, 0, scale, fruit.body.centre)
    return slab(top, face, darker(fruit.colour, 0.12), ink(fruit.colour), 4)


def dome(fruit, size):
    """Skin side up."""
    scale = size / max(fruit.body.width, fruit.body.height)
    shape = fruit.body.scaled(scale).moved(-fruit.body.centre[0], -fruit.body.centre[1])
    skin = place(fruit.skin(), 0, 0, 0, scale, fruit.body.centre)
    return Piece(shape, group(outline(shape, ink(fruit.colour), 1.8), skin))


def wheel(fruit, radius, part=WHEEL, side=None, squash=1, thickness=5):
    """A round slice, or the `part` of one."""
    scale, (x, y) = (radius / 100, radius / 100 * squash), part.centre
    top = part.moved(-x, -y).scaled(*scale).moved(0, thickness / 2)
    face = place(cut_face(fruit), 0, thickness / 2, 0, scale, (x, y))
    side = side or fruit.colour
    return slab(top, face, darker(side, 0.1), ink(side), thickness)


def wedge(flesh, peel):
    """A crescent with its peel along the outer curve."""
    top = path("M-27 9 Q-14 11 -7 7 Q0 3 7 7 Q14 11 27 9 C25 -24 -25 -24 -27 9 Z").moved(0, 3)
    back = path("M-27 12 C-25 -21 25 -21 27 12")
    surface = [
        fill(top, linear(lighter(flesh, 0.45), flesh, darker(flesh, 0.06))),
        stroke(back, peel, 13, 0.16),
        stroke(back, peel, 6),
        streak(curve((-18, 5), (-12, -2), (-4, -4)), 2.6, 0.75),
    ]
    return slab(top, surface, peel, ink(peel))


def dice(flesh, top):
    shape = polygon((3, 21), (-22, 13), (-22, -9), (-3, -21), (22, -11), (22, 11), radius=5)
    return Piece(shape, group(cube(0, 0, 45, flesh, top=top), gloss(-5, 12, 7, 2.6, -12, 0.7)))


_HALF_WHEEL = WHEEL.within(top=8)
_THIRD = WHEEL.cut((0, 0), (-5, -4)).cut((5, -4), (0, 0))

_PIECES = {
    1: (lambda: half(STRAWBERRY), lambda: dome(STRAWBERRY, 50)),
    2: (lambda: half(CHERRY), lambda: dome(CHERRY, 44)),
    3: (lambda: wedge(PLUM_FLESH, PLUM.colour), lambda: half(PLUM)),
    4: (lambda: dice("#ffa81f", "#ffcf4d"), lambda: wedge(MANGO_FLESH, "#f58a2a")),
    5: (
        lambda: wheel(BANANA, 23, side="#f5d878"),
        lambda: wheel(BANANA, 23, side="#f5d878", squash=0.74, thickness=11),
    ),
    6: (lambda: wedge(APPLE_FLESH, APPLE.colour), lambda: dice("#ffeab0", APPLE.colour)),
    7: (lambda: wheel(KIWI, 25), lambda: wheel(KIWI, 27, _HALF_WHEEL, side="#74b032")),
    8: (lambda: wheel(ORANGE_FRUIT, 27, _HALF_WHEEL), lambda: wheel(ORANGE_FRUIT, 34, _THIRD)),
}


def flour_coat(shape, seed):
    for x, y in scatter(shape, 4, seed, gap=14):
        yield glow(x, y, 17, 13, CREAM, 0.8)
    yield specks(shape, 60, [WHITE, CREAM], 1, seed, 0.9)
    yield specks(shape, 8, CINNAMON, 0.9, seed + 5)


def damp_coat(shape, seed):
    yield fill(shape, SYRUP, 0.1)
    for x, y in scatter(shape, 2, seed, gap=20):
        yield glow(x, y, 13, 9, "#ffedc9", 0.7)
    yield specks(shape, 16, CREAM, 0.9, seed, 0.8)
    yield specks(shape, 14, CINNAMON, 0.9, seed + 5, 0.8)


def glaze(shape, seed):
    """Sugar and juice melted to a syrup that runs into the dips and shines."""
    yield fill(shape, linear(alpha(GOLD, 0.12), alpha(SYRUP, 0.38)))
    yield blur(1.5, stroke(shape.moved(1, -1.5), SYRUP, 4, 0.45))
    yield specks(shape, 9, CINNAMON, 0.8, seed + 5, 0.7)
    yield gloss(*shape.at(0.32, 0.7), 11, 4.4, -30, 1)
    yield streak(curve(shape.at(0.72, 0.3), shape.at(0.8, 0.45), shape.at(0.8, 0.6)), 1.8, 0.7)
    yield glint(*shape.at(0.66, 0.36), 2.2), glint(*shape.at(0.24, 0.56), 1.2, 0.8)


def fruit_piece(number, kind, stage=FRESH):
    """Piece 1 or 2 of fruit 1 to 8, about (0, 0) and some 54 across."""
    shape, drawing = _PIECES[number][kind - 1]()
    coat = {FLOURED: flour_coat, HALF_MIXED: damp_coat, GLAZED: glaze}.get(stage)
    syrup = stage == GLAZED and [fade(0.6, outline(shape.moved(0, -0.6), SYRUP, 2.6)),
                                 fade(0.5, outline(shape.moved(-0.4, 0.4), "#ffd27a", 1.2))]
    return group(syrup, drawing, coat and clip(shape, coat(shape, number * 2 + kind)))


@picture("FP_screen4_{1..8}_{1,2}", 64, 64)
@picture("FP_screen4_{1..8}_{1,2}_{1..3}", 64, 64)
def piece(number, kind, stage=FRESH):
    """With its own soft shadow, so that it lies in the bowl rather than on the picture."""
    shape = _PIECES[number][int(kind) - 1]().shape
    yield place(cast_shadow(shape, 1, -2, 0.8, 0.32), 32, 32)
    yield place(fruit_piece(number, int(kind), stage), 32, 32)
