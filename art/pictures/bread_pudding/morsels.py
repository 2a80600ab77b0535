"""What the pudding is made of: cubes of bread, from dry to toasted, and raisins."""

from kit import *

CRUMB = "#fff1cf"
LOAF_CRUST = "#e39a45"
SOAKED = "#ffd470"
TOASTED = "#d2711a"
RAISIN = "#6e2c3c"
SULTANA = "#a8502c"


def pores(shape, count, colour, size=1.8, seed=0):
    """The little holes in the crumb."""
    chance = seeded(seed)
    for x, y in scatter(shape, count, seed, gap=size * 3):
        radius = size * chance.uniform(0.6, 1.3)
        yield fill(ellipse(x, y - radius * 0.5, radius * 1.2, radius), WHITE, 0.4)
        yield fill(ellipse(x, y, radius * 1.2, radius * 0.85), darker(colour, 0.22), 0.75)


def _cube_faces(x, y, size, seed, softness):
    """The outline, top, left and right of a hand-cut cube."""
    chance = seeded(seed)
    turn, twist = chance.uniform(-22, 22), chance.uniform(-0.3, 0.3)

    def corner(across, up):
        return across + chance.uniform(-0.05, 0.05), up + chance.uniform(-0.05, 0.05)

    back, near, foot = corner(-twist, 0.9), corner(twist, 0.06), corner(twist, -0.9)
    left, right = corner(-1, 0.48 - twist * 0.4), corner(1, 0.48 + twist * 0.4)
    low_left, low_right = corner(-0.96, -0.5 - twist * 0.4), corner(0.96, -0.5 + twist * 0.4)

    def face(*corners, radius):
        unit = polygon(*corners, radius=radius).turned(turn, (0, 0))
        return unit.scaled(size / 2, about=(0, 0)).moved(x, y)

    return (
        face(back, left, low_left, foot, low_right, right, radius=softness),
        face(back, left, near, right, radius=softness),
        face(left, low_left, foot, near, radius=softness / 2),
        face(near, foot, low_right, right, radius=softness / 2),
    )


def bread_cube(x, y, size, seed, soak=0, toast=0):
    """A cube with crust on top or, for one in three, on its side. `soak` and `toast` are 0 to 1."""
    whole, top, left, right = _cube_faces(x, y, size, seed, 0.2 + 0.12 * soak)
    crumb = mix(mix(CRUMB, SOAKED, soak), "#ffc24f", toast * 0.8)
    crust = mix(mix(LOAF_CRUST, "#f8c868", soak * 0.8), TOASTED, toast)
    crusty_top = seed % 3 != 1
    lid = crust if crusty_top else mix(lighter(crumb, 0.4), "#f5a52e", toast)
    side = mix(crumb, ORANGE, 0.2 + 0.2 * toast) if crusty_top else mix(crust, crumb, 0.25)
    browned = radial(lighter(lid, 0.12), darker(lid, 0.05), mix(lid, GOLD, 0.4), centre=(0.6, 0.5))
    details = [
        fill(right, linear(side, darker(side, 0.06))),
        pores(left.grown(-size / 16), 5, crumb, size / 36, seed),
        pores(right.grown(-size / 16), 4, side, size / 40, seed + 1),
        stroke(top.moved(0, -size / 30), mix(lid, crumb), size / 10, 0.7),
        fill(top, browned),
        specks(top.grown(-size / 12), 7, [darker(lid, 0.2), lighter(lid, 0.5)], size / 52, seed),
        gloss(*top.at(0.36, 0.6), size * 0.15, size * 0.055, -20, 0.35 + 0.45 * soak),
    ]
    paint = linear(lighter(crumb, 0.3), crumb, start=(0, 0.6), end=(0.4, 0))
    edge = darker(crust, 0.26 + 0.1 * toast)
    return form(whole, crumb, details, paint=paint, edge=edge, line=1.8, shade=0, shine=0)


def afloat(x, y, size, seed, custard, soak=1, toast=0, sunk=0.3):
    """A cube with the share `sunk` of it under the custard, which clings round it."""
    level = y - size * (0.26 - sunk * 0.75)
    rx, ry = size * 0.54, size * 0.24
    above = Shape([(x + rx, y + size), (x - rx, y + size), *arc(x, level, rx, ry, 180, 360).points])
    yield glow(x + 1, level - 2, rx * 1.16, ry * 1.5, darker(custard, 0.3), 0.8)
    yield clip(above, bread_cube(x, y, size, seed, soak, toast))
    yield stroke(arc(x, level, rx * 0.98, ry, 196, 344), custard, size / 15)
    yield streak(arc(x, level, rx * 0.98, ry, 215, 255), size / 30, 0.8)


def raisin(x, y, size=10, seed=0):
    """`size` is half its length."""
    chance = seeded(seed)
    turn, colour = chance.uniform(-50, 50), mix(RAISIN, SULTANA, chance.choice((0, 0, 0.2, 0.7)))
    shape = blob(x, y, size, size * 0.7, seed, wobble=0.12, lobes=8).turned(turn)
    wrinkles = (
        stroke(
            arc(x, y + size * up, size * 0.7, size * 0.2, start, start + 130).turned(turn, (x, y)),
            darker(colour, 0.45),
            size / 9,
            0.7,
        )
        for up, start in ((0.05, 20), (-0.1, 200))
    )
    shine = gloss(x - size * 0.25, y + size * 0.3, size * 0.34, size * 0.15, turn / 2 - 15, 0.75)
    return form(shape, colour, wrinkles, shine, line=1.2, shade=0, shine=0)


@picture("BP_screen2_bread_piece_{1..6}", 64, 56)
def dry_cube(number):
    yield ground_shadow(33, 13, 28, 12, 0.28)
    yield bread_cube(32, 29, 50, number)


@picture("BP_screen2_bread_piece_{1..6}_{1..3}", 64, 56)
def soaking_cube(number, stage):
    yield afloat(32, 29, 50, number, CUSTARD, soak=(stage - 1) / 2, sunk=0.08 + stage * 0.06)


@picture("BP_screen4_kismis_pices", 40, 34)
def falling_raisins():
    for seed, spot in enumerate([(12, 23), (29, 21), (19, 10)]):
        yield raisin(*spot, 8.5, seed)
