"""The wooden spoons, and the slotted one that also lifts things out of oil."""

import math

from kit import *

CHERRY_WOOD = "#d9904a"


def wooden_spoon(head, tip, rx, ry):
    """Its head, rx by ry, is centred on `head`, and its handle ends at `tip`."""
    length = math.dist(head, tip)
    turn = math.degrees(math.atan2(tip[0] - head[0], tip[1] - head[1]))

    def laid(shape):
        return shape.turned(turn, about=(0, 0)).moved(*head)

    neck, end = rx * 0.21, rx * 0.3
    half = path(
        f"M0 {-ry} C{rx * 0.7} {-ry} {rx} {-ry * 0.55} {rx} {-ry * 0.05}"
        f"C{rx} {ry * 0.75} {neck} {ry * 0.8} {neck} {ry * 1.5}"
        f"L{end} {length - end} Q{end} {length} 0 {length}"
    )
    hollow = laid(ellipse(0, -ry * 0.08, rx * 0.76, ry * 0.72))
    shades = darker(CHERRY_WOOD, 0.24), lighter(CHERRY_WOOD, 0.25)
    depth = linear(*shades, start=(0.2, 0.9), end=(0.8, 0.1))
    grip = length * 0.68
    details = [
        fill(hollow, depth),
        streak(laid(arc(0, -ry * 0.08, rx * 0.6, ry * 0.57, 280, 345)), 4, 0.45),
        fill(laid(rect(-rx, grip, 2 * rx, length)), TEAL),
        fill(laid(rect(-rx, grip + 7, 2 * rx, 5)), WHITE),
        stroke(laid(line((neck, ry * 1.4), (end, length))), BROWN, neck, 0.16),
        streak(laid(line((-neck * 0.4, ry * 1.4), (-end * 0.4, length - 34))), neck * 0.42),
        form(laid(circle(0, length - 17, end * 0.3)), ink(TEAL), line=0, shine=0),
    ]
    whole = laid(symmetric(half, 0))
    return form(whole, CHERRY_WOOD, details, paint=lit(CHERRY_WOOD, "flat"), shade=5, shine=0)


@picture("FP_screen1_mix_spoon", 220, 300)
def mixing_spoon():
    return wooden_spoon((56, 62), (204, 290), 40, 56)


@picture("FP_screen1_mix_spoon1", 220, 300)
def dipped_spoon():
    """The end of the head fades out, so that it sinks into a mixture of any colour."""
    sinking = linear(WHITE, (0.78, WHITE), (0.87, BLACK), BLACK)
    yield mask(fill(rect(0, 0, 220, 300), sinking), mixing_spoon())


def slotted_spoon(head, tip, rx, ry):
    """A steel head full of holes on a wooden handle: it stirs, and lifts things out of hot oil."""
    length = math.dist(head, tip)
    turn = math.degrees(math.atan2(tip[0] - head[0], tip[1] - head[1]))

    def laid(shape):
        return shape.turned(turn, about=(0, 0)).moved(*head)

    around = ring(0, 0, 7, rx * 0.5, ry * 0.5)
    holes = [circle(0, 0, rx * 0.13)] + [circle(*point, rx * 0.12) for point in around]
    bowl = ellipse(0, 0, rx, ry)
    for hole in holes:
        bowl = bowl - hole
    neck = capsule((0, ry * 0.8), (0, length * 0.5), rx * 0.14, rx * 0.12)
    handle = capsule((0, length * 0.46), (0, length - rx * 0.26), rx * 0.22, rx * 0.28)
    wood = lit(CHERRY_WOOD, "column")
    yield cast_shadow(laid(bowl + neck + handle), dx=5, dy=-5, softness=3)
    yield form(laid(neck), STEEL, light="column", edge=SLATE, line=2.5)
    yield form(
        laid(handle),
        CHERRY_WOOD,
        fill(laid(rect(-rx, length * 0.8, 2 * rx, length)), TEAL),
        fill(laid(rect(-rx, length * 0.8 + 7, 2 * rx, 5)), WHITE),
        paint=wood,
        line=2.5,
    )
    yield form(laid(circle(0, length - 17, rx * 0.08)), ink(TEAL), line=0, shine=0)
    yield form(laid(bowl), STEEL, edge=SLATE, line=3, shade=6, shine=0.8)
    yield stroke(laid(ellipse(0, 0, rx * 0.86, ry * 0.88)), darker(STEEL, 0.18), 3, 0.8)
    yield streak(laid(arc(0, 0, rx * 0.86, ry * 0.88, 110, 170)), 5, 0.8)


@picture("FP_screen5_mix_spoon", 340, 322)
def big_spoon():
    yield slotted_spoon((74, 73), (326, 310), 56, 72)
