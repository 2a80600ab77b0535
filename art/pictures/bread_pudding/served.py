"""The finished pudding: turned out, golden, under caramel sauce, ice cream and berries."""

import math

from kit import *
from pictures.bread_pudding.morsels import SOAKED, TOASTED, bread_cube, pores, raisin

SAUCE = "#cf6614"
X, TOP, FOOT = 210, 154, 82  # the centres of the pudding's upper and lower ovals
RX, RY = 164, 56


def _on_wall(angle, down):
    """A point on the near wall, from 180 (left) to 360 (right) and 0 (top) to 1 (foot)."""
    return polar(X, lerp(TOP, FOOT, down), angle, RX - 12 * down**2, RY)


def _puddle():
    """A pool of caramel: deep amber where it runs thick under the pudding, bright at its rim."""
    shape = blob(X, FOOT - 6, 188, 66, seed=6, wobble=0.04, lobes=17)
    paint = radial(darker(SAUCE, 0.28), (0.55, SAUCE), (0.85, "#f5a42e"), "#ffc45a",
                   centre=(0.5, 0.6), radius=0.62)
    rim = stroke(shape.grown(-5).moved(0, 2), "#ffd98a", 3, 0.55)
    lights = [streak(arc(X, FOOT - 8, 172, 56, a, a + 18), 4, 0.8) for a in (200, 246, 300)]
    lights += [gloss(X - 120, FOOT - 30, 26, 7, -12, 0.6), gloss(X + 130, FOOT - 34, 18, 5, 10, 0.45)]
    yield fill(shape.moved(2, -4), darker(SAUCE, 0.5), 0.3)
    yield form(shape, SAUCE, rim, lights, paint=paint, edge=darker(SAUCE, 0.3), line=2, shade=4, shine=0)
    for x, y, r in (X - 176, FOOT - 44, 7), (X + 186, FOOT - 40, 5):
        yield form(ellipse(x, y, r * 1.6, r), SAUCE, glint(x - r * 0.5, y + r * 0.3, r * 0.35),
                   edge=darker(SAUCE, 0.3), line=1.4, shade=2, shine=0)


def _wall():
    """Soft custard with the bread and raisins showing in it."""
    sides = [[_on_wall(angle, i / 6) for i in range(7)] for angle in (180, 360)]
    foot = arc(X, FOOT, RX - 12, RY, 180, 360).points
    shape = Shape(arc(X, TOP, RX, RY, 0, 180).points + sides[0] + foot + sides[1][::-1])
    chance = seeded(4)

    def bread(angle, down):
        x, y = _on_wall(angle, down)
        width = 10 + 12 * abs(math.sin(math.radians(angle)))
        lean = (270 - angle) * 0.35 + chance.uniform(-16, 16)
        piece = rect(x - width, y - 14, 2 * width, 28, 8).turned(lean)
        yield stroke(piece, "#e9a23e", 4, 0.6)
        yield fill(piece, linear("#fff0bd", "#ffdb82"))
        yield pores(piece.grown(-4), 6, SOAKED, 1.5, angle)

    details = [
        (bread(angle, 0.5 + i % 2 * 0.24) for i, angle in enumerate(range(194, 356, 15))),
        (raisin(*_on_wall(a, 0.72 + a % 3 * 0.05), 7.5, a) for a in (208, 230, 250, 275, 294, 318)),
        (stroke(Shape(foot), "#ee8f1e", width, 0.22) for width in (30, 20, 10)),
        (stroke(arc(X, TOP - 6, RX, RY, 180, 360), "#f09a20", w, 0.2) for w in (64, 52)),
        glow(X + RX, FOOT + 10, 90, 90, "#e07f16", 0.45),
    ]
    return form(shape, SOAKED, details, light="column", edge=darker(TOASTED, 0.25), shine=0)


def _crown():
    """Toasted cubes in rings, heaped towards the middle, with raisins tucked between them."""
    rings = [(17, 145, 48, 12, 99), (11, 100, 30, 27, 70), (5, 46, 14, 38, 40)]
    spots = [
        (polar(X, TOP, start + 360 * i / count, rx, ry), lift)
        for count, rx, ry, lift, start in rings
        for i in range(count)
    ]
    spots.sort(key=lambda spot: spot[1] * 0.6 - spot[0][1])
    chance = seeded(2)
    yield fill(ellipse(X, TOP + 4, RX - 4, RY), darker(TOASTED, 0.15))
    for seed, ((x, y), lift) in enumerate(spots):
        y += lift + chance.uniform(-3, 3)
        yield glow(x + 3, y - 14, 38, 24, darker(TOASTED, 0.15), 0.6)
        yield bread_cube(x, y, chance.uniform(52, 60), seed, 0.7, chance.uniform(0.6, 1.1))
        if seed % 2:
            yield raisin(x + chance.choice((-22, 20)), y + chance.uniform(2, 12), 9.5, seed)


def _syrup(shape, *lights):
    paint = linear("#f5a42e", "#e07d18", SAUCE, start=(0, 0.7), end=(1, 0.3))
    yield fill(shape.moved(1.5, -2.5), darker(SAUCE, 0.5), 0.3)
    yield form(shape, SAUCE, paint=paint, edge=darker(SAUCE, 0.26), line=1.3, shade=3, shine=0)
    yield lights


def _drips():
    """Caramel that wells out from under the crown and runs down the wall."""
    lengths = {203: 0.66, 223: 0.8, 241: 0.56, 262: 0.86, 283: 0.58, 302: 0.76, 326: 0.64}
    hem, gleams = [], []
    for angle, down in lengths.items():
        (x, y), r = _on_wall(angle, down), 3 + 4.5 * abs(math.sin(math.radians(angle)))
        neck = _on_wall(angle, 0.43)[1]
        before, after = _on_wall(angle - 7, 0.28), _on_wall(angle + 7, 0.28)
        bead = [polar(x, y, around, r) for around in (180, 225, 270, 315, 360)]
        hem += [before, (x - r, neck), *bead, (x + r, neck), after]
        gleams.append(streak(line((x - r * 0.35, y), (x - r * 0.3, lerp(y, neck, 0.7))), 2.6, 0.8))
        gleams.append(streak(line(_on_wall(angle - 3, 0.29), _on_wall(angle + 2, 0.28)), 2.4, 0.5))
    edge = curve(_on_wall(180, 0.25), *hem, _on_wall(360, 0.25))
    return _syrup(Shape(edge.points + arc(X, TOP, RX, RY, 0, 180).points), gleams)


def _ice_cream(x, y):
    """A scoop of vanilla standing on (x, y), with a cap of caramel."""
    paint = radial(WHITE, (0.6, CREAM), "#fbe6bd", centre=(0.35, 0.7), radius=0.8)

    def cream(shape, *details):
        return form(shape, "#fff3da", details, paint=paint, edge="#d9a866", line=1.8, shine=0)

    ball = blob(x, y + 34, 47, 44, seed=3, wobble=0.025)
    scoop_marks = (
        stroke(arc(x, y + 34, r, r * 0.9, start, start + 38), "#f0d7a6", 2.2)
        for r, start in ((36, 196), (26, 226), (35, 262))
    )
    cap = smooth(
        *[(-36, 65), (-38, 51), (-27, 47), (-20, 54), (-13, 47), (-12, 33), (-5, 28), (1, 35)],
        *[(2, 49), (11, 53), (19, 44), (28, 46), (39, 56), (33, 70), (6, 81), (-18, 77)],
    ).moved(x, y)
    melt = smooth(
        *[(-66, 8), (-76, -8), (-72, -24), (-60, -26), (-50, -17), (-35, -21), (-31, -39)],
        *[(-20, -45), (-11, -36), (-4, -25), (12, -25), (24, -33), (38, -30), (48, -18)],
        *[(68, -14), (70, 6), (0, 20)],
    ).moved(x, y)
    yield cast_shadow(melt, 2, -3, 2, 0.4)
    yield cream(melt, streak(curve((x - 26, y - 18), (x - 24, y - 26), (x - 23, y - 36)), 3, 1))
    yield cream(scallop(x, y + 8, 57, 21, 11, 8))
    yield cream(ball.within(bottom=y + 2) + ellipse(x, y + 10, 39, 15), scoop_marks)
    yield specks(ball.grown(-8), 22, CINNAMON, 0.8, seed=2, opacity=0.6)
    yield _syrup(cap, streak(arc(x, y + 50, 28, 23, 95, 145), 3.5, 0.8), glint(x - 7, y + 36, 2))


def _strawberry(x, y, turn, scale=1):
    shape = symmetric(path("M0 21 C14 28 26 18 24 4 C22 -12 9 -27 0 -28"), 0)
    seeds = (
        fill(ellipse(*spot, 1.2, 2), "#ffe9a0") for spot in scatter(shape.grown(-4), 18, 3, gap=8.5)
    )
    sepals = (leaf((0, 22), polar(0, 21, a, 22, 14), 8) for a in (10, 170, 90, 215, 325, 270))
    berry = form(shape, RED, seeds, shine=0.7), [form(s, LEAF, shade=0, shine=0) for s in sepals]
    return place(berry, x, y, turn, scale)


def _blueberry(x, y, radius=11):
    yield form(circle(x, y, radius), "#5f6fd0", shine=0.7)
    yield fill(star(x + 2, y + 2, radius * 0.38), "#323a86")


def _mint(start, end):
    vein = stroke(line(start, end), LEAF, 1.6)
    return form(leaf(start, end, 22), GREEN, vein, shade=3, shine=0.4)


@picture("BP_screen5_ready_pudding1", 420, 280)
def finished_pudding():
    """Fills 420 by 280 and stands on an oval about (210, 70)."""
    yield _puddle()
    yield _wall()
    yield _drips()
    yield _crown()
    yield specks(ellipse(X, TOP + 18, 150, 52), 300, WHITE, 0.9, seed=5, opacity=0.8)
    yield _mint((246, 222), (292, 264)), _mint((260, 214), (318, 232))
    yield _ice_cream(206, 194)
    yield _strawberry(260, 208, 24)
    yield _blueberry(148, 206), _blueberry(163, 191, 10)
    yield _mint((352, 40), (404, 66))
    yield _strawberry(346, 44, 38), _blueberry(308, 24)
    yield _blueberry(62, 46), _blueberry(84, 32, 12)


@picture("BP_screen5_plate", 520, 340)
def serving_plate():
    """The pudding is centred on the canvas, so the plate lies low in it, under its foot."""
    frill = scallop(258, 126, 252, 116, 28, 11)
    yield ground_shadow(262, 118, 258, 118, 0.7)
    yield form(frill, PINK, stroke(frill.grown(-8), WHITE, 3.5, dash=(0, 10)), shade=5, shine=0)
    yield plate(258, 129, 232, 102, trim=PINK, shadow=False)


def plated_pudding():
    """The pudding on its plate, in 520 by 340."""
    return group(serving_plate(), place(finished_pudding(), 50, 30))
