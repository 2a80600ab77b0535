"""The buttons that open a tray of decorations. Each emblem is drawn about (0, 0)."""

from kit import *

RAINBOW = [PINK, YELLOW, BLUE, GREEN, PURPLE, ORANGE]


def sweets():
    swirl = curve(*(polar(16, 14, 45 * step, 1.15 * step) for step in range(25)))
    yield rod(line((16, 0), (27, -32)), WHITE, 5, line=2)
    yield form(circle(16, 14, 25), YELLOW, stroke(swirl, RED, 4.5), edge=ink(ORANGE))

    twist = path("M14 0 L33 14 Q29 6 35 1 Q29 -5 33 -14 Z")
    stripes = [stroke(path(f"M{x - 6} -18 Q{x + 5} 0 {x} 18"), WHITE, 4.5) for x in (-10, 2, 14)]
    wrapped = form(twist + twist.mirrored(0), ROSE, edge=ink(PINK), shine=0)
    yield place([wrapped, form(ellipse(0, 0, 20, 15), PINK, stripes)], -14, -14, turn=-22)


def sprinkles():
    chance = seeded(4)
    spots = ring(0, 2, 9, 37, 31) + ring(0, 2, 4, 16, 14, start=30)
    for i, (x, y) in enumerate(spots):
        grain = capsule((x - 6, y), (x + 6, y), 3.8).turned(chance.uniform(0, 180))
        yield form(star(x, y, 10) if i % 4 == 1 else grain, RAINBOW[i % 6], line=1.6)


def fruit():
    yield rod(curve((27, -6), (27, 14), (18, 32)), LEAF, 3, line=1.5)
    yield form(leaf((19, 31), (44, 27), 13), GREEN)
    yield form(circle(28, -14, 16), JAM, shine=0.8)

    berry = symmetric(path("M0 20 C14 28 30 20 27 2 C24 -16 10 -32 0 -32"), 0)
    rows = (10, (-16, -2, 13)), (-1, (-10, 5, 18)), (-12, (-13, -2, 10)), (-22, (-4, 4))
    seeds = [fill(ellipse(x, y, 1.4, 2.3), CUSTARD) for y, xs in rows for x in xs]
    crown = star(0, 22, 21, points=7, inner=0.45).scaled(1, 0.6)
    stalk = rod(line((0, 24), (2, 35)), LEAF, 4, line=1.5)
    yield place([form(berry, RED, seeds), stalk, form(crown, GREEN, shine=0)], -15, 1, turn=-14)


def syrup():
    bottle = symmetric(path("M0 20 H9 C10 12 18 12 18 0 V-26 Q18 -33 10 -33 H0"), 0)
    label = fill(rect(-20, -22, 40, 23), CREAM), fill(heart(0, -10, 8), PINK)
    cap = rect(-11, 18, 22, 9, 3) + polygon((-6, 24), (-2, 43), (2, 43), (6, 24), radius=2)
    upright = form(bottle, CHOCOLATE, label, light="column"), form(cap, RED, light="column")
    yield place(upright, -12, 3, turn=52)
    yield form(drop(31, 4, 6), CHOCOLATE, shine=0.8)
    yield form(blob(24, -24, 20, 8, seed=2, wobble=0.16), CHOCOLATE, shine=0.8)


CATEGORIES = {
    "Candy": (PINK, sweets, "Candy"),
    "Sprinkle": (BLUE, sprinkles, "Sprinkles"),
    "Fruit": (GREEN, fruit, "Fruit"),
    "Syrup": (ORANGE, syrup, "Syrup"),
}


@picture("BT_{Candy,Sprinkle,Fruit,Syrup}", 150, 160)
def category_button(name):
    colour, emblem, label = CATEGORIES[name]
    window = rect(21, 50, 108, 94, radius=22)
    yield button_face(rect(10, 14, 130, 138, radius=32), colour)
    yield outline(window, darker(colour, 0.25), 2)
    yield fill(window, radial(WHITE, lighter(colour, 0.78), radius=0.7))
    yield place(emblem(), 75, 95)
    yield text(label, 75, 35, 21, WHITE, edge=ink(colour), edge_width=2.2)
