"""The flat slice as it is creamed, filled and rolled up, and the cream with its knife."""

from kit import *
from pictures.apple_roll.apple_cubes import CARAMELISED, apple_cube
from pictures.apple_roll.bread_slice import FLAT_SLICE, flat_slice
from pictures.apple_roll.rolls import DRY, FILLING, Roll

# A blush of pink sets it off from the bread, so that each stroke of the knife shows.
SPREAD = "#fff4f6"
SPREAD_SHADE = "#f7d3d8"
SPREAD_EDGE = "#d9a0a2"
CREAM_BOWL = Vessel(100, 92, rx=92, ry=38, depth=76, colour=BLUE, foot=6, rim=7, line=3)


def dollop(shape, *details, line=2):
    paint = radial(lighter(SPREAD), (0.6, SPREAD), "#fde2e6", centre=(0.4, 0.65), radius=0.8)
    body = fill(shape, SPREAD_SHADE), fill(shape.moved(-3, 6), paint)
    return outline(shape, SPREAD_EDGE, line), clip(shape, body, details)


def ridge(course, width=4):
    return stroke(course.moved(1, -width * 0.6), SPREAD_SHADE, width), streak(course, width, 1)


def swipe(x, y, length):
    """The furrow that one stroke of the knife leaves, and the lip beside it."""
    crescent = path(f"M{x} {y} q{length / 2} 40 {length} 4 q{-length / 2} 14 {-length} -4")
    return fill(crescent, SPREAD_SHADE), fill(crescent.moved(-1, 7), WHITE)


def cream_layer():
    chance = seeded(3)
    corners = polygon((38, 28), (262, 28), (262, 277), (38, 277))
    hem = [
        (x + chance.uniform(-4, 4), y + chance.uniform(-4, 4))
        for a, b in zip(corners.points, corners.points[1:])
        for x, y in (lerp(a, b, t) for t in (0.09, 0.3, 0.5, 0.7, 0.91))
    ]
    layer = smooth(*hem)
    strokes = [
        swipe(x, y, 128)
        for x, y in ((50 + row % 2 * 70, 48 + row * 32) for row in range(7))
    ]
    yield cast_shadow(layer, 1, -3, 1.5, 0.3)
    yield dollop(layer, strokes)


@picture("AF_screen3_bread_cream", 300, 300)
def creamed_slice():
    yield flat_slice()
    yield cream_layer()


@picture("AF_screen3_bread_apple", 300, 300)
def apple_filling():
    spots = scatter(rect(66, 58, 170, 190, 24), 18, seed=8, gap=39)
    for i, (x, y) in enumerate(spots):
        yield fill(blob(x + 2, y - 9, 27, 18, seed=i, wobble=0.2), lighter(FILLING, 0.3), 0.6)
    for i, (x, y) in enumerate(spots):
        yield apple_cube(x, y, i % 5, CARAMELISED)


@picture("AF_screen3_bread_roll_{1..4}", 300, 300)
def rolled_up(quarters):
    y, radius = (68, 122, 176, 232)[quarters - 1], (26, 31, 35, 37)[quarters - 1]
    roll = Roll(22 + radius * 0.5, y, 256 - radius, radius, facing=0.55)
    if quarters < 4:
        flat = cast_shadow(FLAT_SLICE, 3, -7, 2), creamed_slice(), apple_filling()
        yield clip(rect(0, y, 300, 300), flat)
        yield clip(FLAT_SLICE, cast_shadow(roll.shape, 0, 6, 3))
    yield cast_shadow(roll.shape, 3, -6, 2.5)
    yield roll.draw(DRY)


@picture("AF_screen3_cream_bowl_back", 200, 150)
def cream_bowl_back():
    yield CREAM_BOWL.back()


@picture("AF_screen3_cream_bowl_frant", 200, 150)
def cream_bowl_front():
    hearts = CREAM_BOWL.around(5, drop=0.5)
    yield CREAM_BOWL.front(fill(heart(x, y, 9).scaled(k, 1), WHITE) for x, y, k in hearts)


@picture("AF_screen3_cream", 200, 150)
def whipped_cream():
    billows = (100, 84, 78, 28), (66, 100, 36, 23), (132, 100, 38, 24), (99, 108, 38, 24)
    peak = path("M80 122 C84 134 96 132 94 145 C110 142 122 134 122 120Z")
    folds = [ridge(arc(x, y + 6, rx * 0.75, ry * 0.8, 205, 320)) for x, y, rx, ry in billows[1:]]
    yield dollop(sum((ellipse(*billow) for billow in billows), peak), folds)


@picture("AF_screen3_knife", 60, 260, loaded=True)
@picture("AF_screen3_knife2", 60, 260, loaded=False)
def spreading_knife(loaded):
    blade = path("M21 104 C20 130 9 140 9 176 V228 C9 262 51 262 51 228 V176 C51 140 40 130 39 104Z")
    handle = capsule((30, 22), (30, 96), 17, 13)
    yield form(blade, STEEL, light="column", line=2.5, shine=0.8)
    yield form(handle, PINK, [glint(30, y, 3.5) for y in (30, 56, 82)], light="column", line=2.5)
    yield form(rect(16, 100, 28, 12, 4), GOLD, light="column", line=2)
    if loaded:
        smear = blob(30, 214, 25, 40, seed=2, wobble=0.1)
        yield dollop(smear, ridge(curve((22, 192), (32, 212), (24, 236))))


@picture("AF_knifebrush", 120, 300)
def knife_stroke():
    soft_edge = radial((0.86, WHITE), (1, alpha(WHITE, 0)))
    yield fill(ellipse(60, 248, 54, 51), soft_edge)
