"""The pastry from the start: flour in the bowl, the dough kneaded to a ball, rolled out, and laid
in the tin."""

import math

from kit import *
from pictures.fruit_pie.crust import PASTRY, RAW, shell
from pictures.fruit_pie.tin import LIP, PIE_CENTRE, fluted, tin_back, tin_front
from pictures.fruit_pie.tops import rolled_dough

DOUGH_COLOUR = PASTRY[RAW]
DOUGH_EDGE = darker(DOUGH_COLOUR, 0.36)

# The bowl's contents are drawn in the bowl's own space, where its opening is centred on (183, 200),
# and each picture says where its centre stands in that space.
SURFACE = 186, 170, 150, 64


def in_bowl(centre, *drawings):
    """Into a 320x170 canvas whose centre stands at `centre` of the bowl."""
    return place(drawings, 160 - centre[0], 85 - centre[1])


def flour_heap(height, seed):
    grains = specks(mound(186, 168, 118, height, seed), 120, [WHITE, "#ecdcc0"], 1.4, seed)
    yield glow(186, 168, 150, 60, FLOUR, 0.9)
    yield heap(186, 168, 118, height, FLOUR, grains, seed=seed, ry=44)


@picture("FP_screen1_bowl_flour", 320, 170)
def flour():
    yield in_bowl((187, 168), flour_heap(78, seed=1))


@picture("FP_screen1_bowl_flour1", 320, 170)
def wet_flour():
    """The water has soaked into the middle of the heap."""
    damp = fill(ellipse(188, 214, 66, 24), darker(FLOUR, 0.12), 0.8)
    yield in_bowl((187, 178), flour_heap(70, seed=1), glow(188, 214, 80, 30, DOUGH, 0.7), damp)
    yield in_bowl((187, 178), liquid(190, 218, 44, 13, lighter(GLASS, 0.2)))


@picture("FP_screen1_bowl_salt", 320, 170)
def pinch_of_salt():
    """A little white heap on the flour's right slope, under where the shaker was shaken."""
    salt = "#f3f7fd"
    cool = ["#ffffff", "#c9d7ee", "#e2eaf7"]
    crystals = specks(mound(244, 208, 26, 16, seed=4, ry=9), 30, cool, 1.6, seed=4)
    spilled = specks(ellipse(228, 210, 40, 11), 22, cool, 1.5, seed=5)
    glints = [fill(sparkle(x, y, r), WHITE) for x, y, r in ((236, 221, 6), (256, 217, 4), (214, 212, 3))]
    yield in_bowl((193, 181), ground_shadow(247, 204, 30, 7, 0.18), spilled,
                  heap(244, 208, 26, 16, salt, crystals, seed=4, ry=9), glints)


def crumbs(count, size, seed):
    chance = seeded(seed)
    for x, y in scatter(ellipse(*SURFACE).grown(-14), count, seed, gap=size * 1.3):
        lump = blob(x, y, size * chance.uniform(0.7, 1.2), size * 0.7, chance.randrange(99), 0.2)
        yield form(lump, DOUGH_COLOUR, edge=DOUGH_EDGE, line=1.4, shade=3, shine=0.5)


def dough_ball(rx, height, seed):
    """A lump on the bowl's floor, kneaded smoother as it grows."""
    x, y = SURFACE[:2]
    body = blob(x, y + height * 0.4, rx, height * 0.6 + rx * 0.2, seed, 0.14 * (1 - rx / 150))
    folds = stroke(curve((x - rx * 0.5, y + height * 0.5), (x, y + height * 0.3),
                         (x + rx * 0.5, y + height * 0.55)), darker(DOUGH_COLOUR, 0.14), 3, 0.6)
    dust = specks(body, round(rx / 2), [WHITE, FLOUR], 1.4, seed, 0.8)
    yield ground_shadow(x + 6, y - height * 0.05, rx * 1.05, height * 0.3, 0.4)
    yield form(body, DOUGH_COLOUR, folds, dust, edge=DOUGH_EDGE, line=2, shine=0.5)


@picture("FP_screen1_bowl_mix_ani{1..7}", 320, 170)
def mixing(stage):
    """Stage 1 is buttery crumbs, and stage 7 one smooth ball. Near the middle, since it flips."""
    done = (stage - 1) / 6
    parts = [glow(186, 170, 150 - 50 * done, 60 - 20 * done, FLOUR, 0.9 - 0.7 * done)]
    if stage > 1:
        parts.append(dough_ball(40 + 65 * done, 26 + 36 * done, seed=stage))
    parts.append(crumbs(round(56 * (1 - done) ** 1.4), 13 - 4 * done, seed=stage + 10))
    if stage < 4:
        parts.append((cube(x, y, 20, BUTTER, x % 40 - 20, squash=0.6)
                      for x, y in scatter(ellipse(186, 178, 100, 40), 5 - stage, seed=3, gap=40)))
    yield in_bowl((187, 178), parts)


@picture("FP_screen2_spoon", 300, 130, heaped=False)
@picture("FP_screen2_spoon_flour", 300, 130, heaped=True)
def spoon(heaped):
    """A steel spoon whose tip, at (13, 27), lets the flour fall."""
    bowl = ellipse(62, 46, 54, 30).turned(-14)
    if heaped:
        grains = specks(ellipse(62, 54, 40, 16), 40, [WHITE, "#ecdcc0"], 1.3, seed=2)
        yield heap(60, 48, 42, 26, FLOUR, grains, seed=4, ry=16)
        return
    handle = capsule((104, 62), (280, 110), 8, 11)
    hollow = fill(bowl.grown(-7), linear(darker(STEEL, 0.2), WHITE, start=(0.2, 0), end=(0.7, 1)))
    yield ground_shadow(150, 30, 140, 18, 0.3)
    yield form(handle, STEEL, light="roll", edge=darker(STEEL, 0.4))
    yield form(bowl, STEEL, hollow, edge=darker(STEEL, 0.4), line=2.5, shine=0.7)


@picture("FP_screen2_table_floor", 560, 460)
def dusted_table():
    """Flour thrown over the table: thick in the middle and thinning out in puffs."""
    yield glow(280, 232, 250, 200, FLOUR, 0.75)
    for x, y in scatter(ellipse(280, 232, 220, 180), 16, seed=2, gap=60):
        yield glow(x, y, 70, 52, WHITE, 0.45)
    grains = [WHITE, FLOUR, "#eeddbf"]
    yield specks(ellipse(280, 232, 250, 205), 420, grains, 1.6, seed=3, opacity=0.9)


def pin_marks(x, y, rx, ry):
    """Soft ridges where the pin has pressed, bowed a little as the sheet domes."""
    for dy in (-0.45, 0.02, 0.48):
        ridge = curve((x - rx * 0.8, y + ry * dy - 4), (x, y + ry * dy + 6), (x + rx * 0.8, y + ry * dy))
        yield stroke(ridge, darker(DOUGH_COLOUR, 0.14), 14, 0.22)
        yield stroke(ridge.moved(-2, 7), WHITE, 5, 0.28)


@picture("FP_screen2_dough_ani{1..8}", 480, 480)
def rolling(stage):
    """From a ball to a sheet 456 across, seen from the front and above like the table."""
    done = (stage - 1) / 7
    x, y = 240, 238
    rx, ry = 112 + 116 * done, 96 + 104 * done
    dust = specks(ellipse(x, y, rx * 0.9, ry * 0.9), 90, [WHITE, FLOUR], 1.4, seed=stage)
    if stage < 3:
        squash = 1.05 - 0.15 * stage
        ball = blob(x, y - 30 + 12 * stage, rx * 0.95, ry * squash, seed=5, wobble=0.05)
        yield ground_shadow(x + 10, ball.bottom + 18, rx * 1.05, 30, 0.45)
        yield form(ball, DOUGH_COLOUR, dust, edge=DOUGH_EDGE, line=2.2, shade=14, shine=0.6)
        return
    thickness = 40 * (1 - done) ** 1.5 + 6
    top = blob(x, y, rx, ry, seed=5, wobble=0.05 * (1 - done) + 0.02, lobes=11)
    side = top.moved(0, -thickness) + top.within(top=y)
    yield ground_shadow(x + 8, y - thickness * 0.6 - ry * 0.15, rx + 12, ry * 0.8, 0.35)
    yield form(side, darker(DOUGH_COLOUR, 0.08), light="column", edge=DOUGH_EDGE, line=2, shine=0)
    yield rolled_dough(top, seed=stage)
    yield clip(top, blur(2.5, pin_marks(x, y, rx, ry)))


# The tin of the pie is 534x392 here, and the dough's pictures are 600x460 about the same centre.
MOULD = 534, 392
SHEET = 600, 460


def in_mould(drawing):
    return place(drawing, MOULD[0] / 2, MOULD[1] / 2, about=PIE_CENTRE)


def on_sheet(drawing):
    return place(drawing, SHEET[0] / 2, SHEET[1] / 2, about=PIE_CENTRE)


LIP_EDGE = fluted(*LIP)


def drape(start=0, end=360, taper=()):
    """In the pie's space, the edge of the sheet as it lies over the tin: a little past the lip at
    the sides and far side, and hanging lower over the near wall. Angles as for `arc`. Over each
    (from, to) of `taper` the edge comes in to the lip, as where the knife stopped."""
    steps = round(abs(end - start) / 2)

    def point(degrees):
        wave = 5 * math.sin(math.radians(degrees * 7))
        lower = max(0, -math.sin(math.radians(degrees)))
        reach = 1
        for a, b in taper:
            t = min(1, max(0, (degrees - a) / (b - a)))
            reach = min(reach, math.cos(t * math.pi / 2))
        rx, ry = 245 + (19 + wave) * reach, 153 + (21 + wave + 30 * lower) * reach
        return polar(250, 226, degrees, rx, ry)

    return Shape(point(lerp(start, end, i / steps)) for i in range(steps + 1))


@picture("FP_screen3_mold_back", *MOULD)
def mould_back():
    yield in_mould([ground_shadow(256, 126, 242, 126, 0.62), tin_back()])


@picture("FP_screen3_mold_frant", *MOULD)
def mould_front():
    yield in_mould(tin_front())


@picture("FP_screen3_mold_dough1", *SHEET)
def sheet():
    yield on_sheet(rolled_dough(drape(), seed=3))


# The far overhang reaches this far round past each side, fading out over the near one, so that the
# two meet without a seam; the near one rounds off there, so that it has no corner once it is alone.
SIDE_OVERLAP = 16


def overhang(lower):
    """What hangs past the lip on the near side or the far side, each up to the tin's middle."""
    start, end = (180, 360) if lower else (-SIDE_OVERLAP, 180 + SIDE_OVERLAP)
    taper = ((180 + SIDE_OVERLAP, 180), (360 - SIDE_OVERLAP, 360)) if lower else ()
    ring = Shape(drape(start, end, taper).points + fluted(*LIP, start, end).points[::-1])
    shading = [stroke(LIP_EDGE, darker(DOUGH_COLOUR, 0.25), 8, 0.5)]
    if lower:  # it bends down over the wall, out of the light
        shading += [glow(250, 40, 300, 80, darker(DOUGH_COLOUR, 0.35), 0.8),
                    stroke(fluted(*LIP, 190, 350).moved(0, -8), WHITE, 7, 0.45)]
    drawing = [rolled_dough(ring, seed=7 if lower else 8), clip(ring, blur(2, shading))]
    if lower:
        yield drawing
        return
    fading = 226 - 174 * math.sin(math.radians(SIDE_OVERLAP))
    stencil = [fill(rect(-200, 226, 900, 400), WHITE),
               fill(rect(-200, fading, 900, 226 - fading), linear(WHITE, "#000"))]
    yield mask(stencil, drawing)


@picture("FP_screen3_mold_dough3", *SHEET, lower=True)
@picture("FP_screen3_mold_dough4", *SHEET, lower=False)
def hanging_dough(lower):
    yield on_sheet(overhang(lower))


@picture("FP_screen3_mold_dough5", *SHEET)
def lining():
    yield on_sheet(shell(RAW))


@picture("FP_screen3_mold_line", *SHEET)
def cut_line():
    dashes = stroke(LIP_EDGE, BROWN, 3.5, 0.9, dash=(14, 12))
    yield on_sheet([stroke(LIP_EDGE, WHITE, 7, 0.8), dashes])
