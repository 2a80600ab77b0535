"""The sweets and trimmings that dress the screens around the dishes. Each stands on (0, 0)."""

import math
from bisect import bisect
from itertools import accumulate

from kit import *

CANDY = [PINK, YELLOW, BLUE, GREEN, LILAC, ORANGE]
SPONGE = "#ffdc8a"
WHIPPED = "#fff8ee"
BERRY_BLUE = "#6470d4"


def sprinkles(area, count, seed=0, size=5, colours=CANDY):
    chance = seeded(seed)
    for i, (x, y) in enumerate(scatter(area, count, seed, gap=size * 3)):
        grain = line((x - size, y), (x + size, y)).turned(chance.uniform(0, 180))
        yield rod(grain, colours[i % len(colours)], size * 0.9, line=0.7)


def twinkles(*spots, colour=WHITE):
    """Sparkles at (x, y, radius)."""
    for x, y, radius in spots:
        yield glow(x, y, radius, radius, WHITE, 0.6)
        yield fill(sparkle(x, y, radius), colour)


def frill(shape, radius):
    """The shape with round bumps along its edge, evenly spaced however it curves."""
    distances = list(accumulate(map(math.dist, shape.points, shape.points[1:]), initial=0))
    count = round(distances[-1] / (radius * 1.65))

    def along(distance):
        i = bisect(distances, distance)
        share = (distance - distances[i - 1]) / (distances[i] - distances[i - 1])
        return lerp(shape.points[i - 1], shape.points[i], share)

    return sum((circle(*along(distances[-1] * i / count), radius) for i in range(count)), shape)


def candy_star(x, y, radius, colour=YELLOW, turn=0):
    shape = star(x, y, radius, inner=0.56, rounding=0.24).turned(turn, (x, y))
    return group(outline(shape, WHITE, radius / 9 + 3), form(shape, colour))


def cream_swirl(colour=WHIPPED):
    """Piped cream, 120 wide and 110 high."""
    coils = [
        "M-58 14 C-64 44 -20 52 20 52 C50 50 64 32 58 14 C50 -8 -50 -8 -58 14 Z",
        "M-45 42 C-48 68 -10 76 18 78 C40 76 50 62 44 52 C30 30 -38 20 -45 42 Z",
        "M-28 72 C-28 92 4 92 2 110 C22 104 34 90 29 80 C20 62 -24 54 -28 72 Z",
    ]
    creases = ["M-34 8 C0 6 30 16 46 34", "M-26 38 C0 38 22 48 34 62", "M-12 70 C4 74 14 84 14 94"]
    for coil, crease in zip(coils, creases):
        fold = stroke(path(crease), darker(colour, 0.16), 2.5, 0.7)
        edge = darker(colour, 0.34)
        yield form(path(coil), colour, fold, edge=edge, line=2.2, shade=9, shine=0.8)


def strawberry():
    """64 wide and 84 high, on its tip."""
    body = symmetric(path("M0 66 C18 74 34 62 32 44 C30 24 12 0 0 0"), 0)
    rows = {52: (-20, -7, 7, 20), 39: (-14, 0, 14), 26: (-7, 7), 13: (0,)}
    seeds = [fill(drop(x, y, 2.1), "#ffe9a0") for y, row in rows.items() for x in row]
    yield form(body, RED, seeds, line=2.2)
    yield rod(curve((0, 68), (1, 76), (5, 82)), LEAF, 4, line=1.5)
    for tip in (-27, 68), (27, 68), (-17, 55), (17, 55), (0, 52):
        yield form(leaf((0, 69), tip, 12), GREEN, line=1.5, shade=0, shine=0)


def cherry(lean=26):
    """48 wide and 80 high; the stalk ends `lean` to the right."""
    body = symmetric(path("M0 41 C12 50 25 40 24 23 C23 8 12 0 0 0"), 0)
    yield form(body, "#e8283f", glint(-13, 23, 2.2), line=2.2, shine=0.85)
    yield stroke(arc(0, 39, 7, 4, 200, 340), darker(RED, 0.45), 2)
    yield rod(curve((0, 37), (lean * 0.25, 60), (lean, 78)), LEAF, 3.6, line=1.5)


def blueberry(x, y, radius=14):
    crown = fill(star(x + radius * 0.2, y + radius * 0.4, radius * 0.36), darker(BERRY_BLUE, 0.45))
    return form(circle(x, y, radius), BERRY_BLUE, crown, line=1.8)


def mint_sprig():
    for tip in (-26, 20), (24, 24):
        vein = stroke(line((0, 0), tip), darker(GREEN, 0.3), 1.4)
        yield form(leaf((0, 0), tip, 20), GREEN, vein, line=1.6, shine=0)


def wafer(length=110):
    stripes = [stroke(line((-14, y), (14, y + 14)), CHOCOLATE, 8) for y in range(0, length, 21)]
    roll = rect(-11, 0, 22, length, 7)
    return form(roll, DOUGH, stripes, light="column", edge=ink(CRUST), line=2.2)


def cupcake(icing=ROSE, case=BLUE):
    """130 wide and 190 high."""
    paper = path("M-58 66 L-44 8 C-30 -4 30 -4 44 8 L58 66 Z")
    folds = [line((x * 0.76, 0), (x, 70)) for x in range(-40, 41, 16)]
    pleats = [stroke(fold, darker(case, 0.2), 3) for fold in folds]
    yield form(ellipse(0, 68, 60, 22), CRUST, shine=0)
    yield form(paper.within(top=58), case, pleats, light="column")
    yield place(cream_swirl(icing), 0, 66, scale=(1, 0.85))
    yield sprinkles(polygon((-46, 76), (46, 78), (0, 146)), 13, seed=4, size=3.6)
    yield place(cherry(14), 4, 140, scale=0.66)


def doughnut(icing=PINK):
    """160 wide and 100 high."""
    hole = ellipse(0, 60, 21, 10)
    yield form(ellipse(0, 48, 78, 48), CRUST, shine=0)
    yield form(blob(0, 59, 71, 36, seed=3, wobble=0.08, lobes=14), icing, line=1.8)
    yield sprinkles(ellipse(0, 60, 62, 29) - hole.grown(7), 20, seed=2, size=3.8)
    yield outline(hole, ink(icing), 2), fill(hole, linear(CRUST, CHOCOLATE))


def cake_slice():
    """A wedge of layer cake, 180 wide and 170 high."""
    tip, near, far = (-90, 92), (78, 70), (52, 128)

    def band(top, bottom):
        return polygon((-90, 92 - top), (78, 70 - top), (78, 70 - bottom), (-90, 92 - bottom))

    side = band(0, 72)
    layers = [fill(band(18, 30), WHIPPED), fill(band(30, 36), JAM), fill(band(50, 60), ROSE)]
    yield form(polygon(near, (90, 100), (90, 26), (78, -2), radius=6), darker(PINK, 0.08), shine=0)
    yield form(side, SPONGE, specks(side, 50, CRUST, 1.6), layers, light="flat", shade=6)
    icing = path(
        "M-90 92 L52 128 C78 122 92 108 90 96 L78 62 C60 52 56 70 42 68 C30 50 16 58 12 72"
        "C-6 82 -14 58 -32 72 C-46 86 -72 74 -90 86 Z"
    )
    cut_edge = streak(line(lerp(tip, near, 0.1), lerp(tip, near, 0.9)), 3)
    yield form(icing, PINK, cut_edge, shade=4, shine=0)
    top = polygon((-56, 94), (10, 86), lerp(tip, far, 0.6))
    yield sprinkles(top, 5, size=3, colours=[WHITE, YELLOW])
    yield place(cream_swirl(), 50, 92, scale=0.52)
    yield place(strawberry(), 26, 88, turn=-18, scale=0.72)


def lollipop(colour=PINK):
    """90 wide and 170 high."""
    spiral = Shape(polar(0, 124, step * 12, step * 0.5) for step in range(92))
    yield rod(line((0, 4), (0, 90)), CREAM, 8, line=2)
    yield form(circle(0, 124, 43), colour, stroke(spiral, WHITE, 7, 0.92))


def ice_cream(lower=MINT, upper=ROSE):
    """90 wide and 200 high."""
    lattice = [
        stroke(line((x - side * 45, 0), (x + side * 45, 90)), CARAMEL, 2.2)
        for x in range(-72, 73, 18)
        for side in (1, -1)
    ]
    cone = polygon((0, -4), (38, 92), (-38, 92), radius=10)
    yield form(cone, CRUST, lattice, light="column", shine=0)
    for y, colour in (88, lower), (130, upper):
        dome = ellipse(0, y + 14, 39, 38).within(bottom=y)
        yield form(dome + scallop(0, y, 45, 17, 12, 6), colour)
    yield place(cherry(12), 0, 172, scale=0.45)


def macaron(colour=LILAC):
    """70 wide and 46 high."""
    yield form(rect(-34, 0, 68, 20, 10), colour, light="roll", shine=0)
    yield form(rect(-31, 16, 62, 11, 5), WHIPPED, light="roll", shine=0, shade=0)
    yield form(path("M-34 30 C-34 52 34 52 34 30 C34 21 -34 21 -34 30 Z"), colour)
