"""The pastry shell and the jam in it, on the pie's 500x382 canvas."""

from kit import *

from pictures.fruit_pie.tin import band, fluted, fluted_wall, tin_back, tin_front, tin_shadow

RAW, BAKED = 0, 3
PASTRY = "#fbe6b9", "#fadb9a", "#f9cb78", "#f8bc58"  # by bake stage
TOASTED = "#cf7226"
SYRUP = "#dc2f48"

RIM = 227, 234, 146, 6
OPENING = 228, 200, 123, 3
FLOOR = 172, 176, 103, 3


def _inside(colour):
    """The pastry as it follows the tin's flutes down to a floor pricked with a fork."""
    floor = fluted(*FLOOR)
    pricks = (
        fill(ellipse(x + 9 * tine, y + 1.5 * tine, 2.4, 1.7), darker(colour, 0.3))
        for x, y in [(250, 190), *ring(250, 190, 7, 108, 54)]
        for tine in (-1.5, -0.5, 0.5, 1.5)
    )
    yield fill(fluted(*OPENING), darker(colour, 0.15))
    yield fluted_wall(OPENING, FLOOR, darker(colour, 0.05), 0, 180, relief=0.55)
    yield form(floor, colour, pricks, line=0, shade=0, shine=0)
    yield blur(4, stroke(fluted(*FLOOR, 0, 180), darker(colour, 0.3), 7, 0.55))


def rim(stage):
    colour = PASTRY[stage]
    outer, inner = fluted(*RIM), fluted(*OPENING)
    dimples = (
        stroke(line(a, b), darker(colour, 0.2), 5, 0.6)
        for a, b in zip(ring(250, 227, 32, 228, 141), ring(250, 228, 32, 214, 132))
    )
    browned = stroke(outer, mix(colour, TOASTED, 0.2 + stage * 0.2), 12)
    crest = streak(ellipse(249, 230, 213, 132), 8, 0.55)
    surface = blur(2.5, browned, crest, dimples)
    edge = darker(colour, 0.38)
    yield form(outer - inner, colour, surface, edge=edge, line=2, shade=0, shine=0)


def jam(x, y, rx, ry, colour=SYRUP):
    surface = ellipse(x, y, rx, ry)
    ripples = (
        [glow(px, py - 3, 22, 11, darker(colour, 0.3), 0.5), gloss(px - 4, py + 3, 8, 3, -8, 0.45)]
        for px, py in scatter(surface.grown(-14), 34, seed=4, gap=38)
    )
    depth = fill(surface, radial(lighter(colour, 0.08), (0.7, colour), darker(colour, 0.2)))
    return liquid(x, y, rx, ry, colour, depth, ripples)


def shell(stage):
    """The lining as seen from above: empty while raw, full of jam once baked."""
    contents = jam(250, 226, 204, 126, JAM) if stage == BAKED else _inside(PASTRY[stage])
    yield clip(fluted(*OPENING), contents)
    yield rim(stage)


def lined_tin(stage=RAW):
    yield tin_back(), shell(stage), tin_front()


def bare_pie():
    """The baked shell out of its tin."""
    upper, lower = (222, 227, 141, 5), (140, 200, 117, 5)
    colour, wall = mix(PASTRY[BAKED], TOASTED, 0.2), band(upper, lower, 202.5, 337.5)
    shading = blur(
        5,
        stroke(fluted(*RIM, 180, 360).moved(0, -5), BROWN, 18, 0.45),
        stroke(fluted(*lower, 180, 360), TOASTED, 30, 0.75),
        glow(150, 150, 90, 60, "#ffe2a0", 0.5),
    )
    crumbs = specks(wall, 160, [TOASTED, CREAM, "#ffe7b0"], 1.1, seed=2, opacity=0.55)
    yield ground_shadow(256, 130, 232, 128, 0.5)
    yield outline(wall, ink(colour), 3)
    yield clip(wall, fluted_wall(upper, lower, colour, relief=0.5), shading, crumbs)
    yield outline(fluted(*RIM).moved(0, -3), ink(colour), 2.5)
    yield fill(fluted(*RIM).moved(0, -3), darker(colour, 0.16))
    yield shell(BAKED)


@picture("FP_screen6_dough_mold_back", 500, 382)
def raw_crust_in_tin():
    yield tin_shadow(), lined_tin(RAW)


@picture("FP_screen6_bake_mold_back", 500, 382)
def baked_crust_in_tin():
    yield lined_tin(BAKED)


@picture("FP_screen6_bake_pie", 500, 382)
def baked_crust():
    yield bare_pie()


@picture("FP_screen6_mold_fruit_liquid", 500, 382)
def raw_filling():
    yield jam(250, 224, 195, 117)


@picture("FP_screen6_mold_fruit_liquid_bake", 500, 382)
def baked_glaze():
    """See-through, because in the oven it lies over the fruit."""
    surface = ellipse(250, 211, 185, 107)
    yield fill(surface, radial((0.8, alpha(JAM, 0.34)), (1, alpha(JAM, 0))))
    for x, y in scatter(surface.grown(-16), 46, seed=9, gap=26):
        size = 3.5 + x % 3
        yield form(circle(x, y, size), SYRUP, edge=darker(JAM), line=1, shade=0, shine=0.9)
