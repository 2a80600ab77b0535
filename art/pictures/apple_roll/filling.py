"""The flat slice as it is creamed, filled and rolled up, and the cream with its knife."""

from kit import *
from pictures.apple_roll.apple_cubes import CARAMELISED, apple_cube
from pictures.apple_roll.bread_slice import FLAT_SLICE, flat_slice
from pictures.apple_roll.rolls import DRY, FILLING, Roll

# Whiter and cooler than the bread, so that each stroke of the knife shows.
SPREAD = "#ffffff"
SPREAD_SHADE = "#ead9d4"
SPREAD_EDGE = "#cfae9e"
CREAM_BOWL = Vessel(100, 92, rx=92, ry=38, depth=76, colour=BLUE, foot=6, rim=7, line=3)


def dollop(shape, *details, line=2):
    paint = radial(SPREAD, (0.6, SPREAD), "#fbeeea", centre=(0.4, 0.65), radius=0.8)
    rounding = clip(shape, stroke(shape.moved(-2, 3), SPREAD_SHADE, 7, 0.7))
    return [outline(shape, SPREAD_EDGE, line), fill(shape, paint), rounding, clip(shape, details)]


def ridge(course, width=4):
    return stroke(course.moved(1, -width * 0.6), SPREAD_SHADE, width), streak(course, width, 1)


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
        ridge(curve((x, y), (x + 44, y + 15), (x + 92, y + 12), (x + 128, y - 3)), 5)
        for x, y in ((54 + row % 2 * 62, 52 + row * 28) for row in range(8))
    ]
    yield cast_shadow(layer, 1, -3, 1.5, 0.3)
    yield dollop(layer, strokes)


@picture("AF_screen3_bread_cream", 300, 300)
def creamed_slice():
    yield flat_slice()
    yield cream_layer()


@picture("AF_screen3_bread_apple", 300, 300)
def apple_filling():
    spots = scatter(rect(68, 58, 164, 190, 24), 19, seed=5, gap=38)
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
    for x, y, rx, ry in (100, 82, 79, 28), (98, 100, 60, 22), (100, 116, 38, 16):
        yield dollop(ellipse(x, y, rx, ry), ridge(arc(x, y + 5, rx * 0.8, ry * 0.7, 200, 275), 3))
    yield dollop(path("M78 124 C80 136 94 134 92 145 C108 142 122 134 120 122 C110 114 88 114 78 124"))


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
