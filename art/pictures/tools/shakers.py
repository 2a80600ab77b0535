"""A glass shaker for any powder, and the one that holds cinnamon."""

from kit import *

JAR = symmetric(path("M84 214 H124 C126 186 146 160 146 84 C146 36 140 20 84 20"), 84)


def shaker(powder, cap_colour, emblem, state=""):
    """For a canvas of 168 by 280, its holes at (84, 272). The emblem is drawn about (0, 0).

    `state` is the end of the picture's name: "" held, 1 tipped over to the left, "_shadow" at rest.
    """
    inside = JAR.grown(-6)
    if state == 1:
        contents = inside.cut((30, 30), (150, 190))
    else:
        contents = inside.within(top=160) + ellipse(84, 160, 48, 9)
    grains = specks(contents, 150, [darker(powder, 0.22), lighter(powder, 0.35)], 1.4, seed=3)
    level = state != 1 and fill(ellipse(84, 160, 48, 9), lighter(powder, 0.22))
    label = scallop(84, 92, 43, 43, count=16, depth=4)
    yield state == "_shadow" and ground_shadow(87, 24, 78, 21)
    yield fill(JAR, GLASS, 0.6)
    yield form(contents, powder, level, grains, light="column", line=0, shine=0)
    yield glass(JAR, line=3.5, opacity=0.12)
    yield form(label, CREAM, edge=darker(cap_colour, 0.15), line=3, shade=0, shine=0)
    yield place(emblem, 84, 92)
    yield _cap(cap_colour)


def _cap(colour):
    dome = path("M42 226 C42 260 60 274 84 274 C108 274 126 260 126 226 Z")
    rows = (267, (74, 84, 94)), (257, (63, 77, 91, 105)), (246, (70, 84, 98))
    holes = [fill(ellipse(x, y, 3.2, 2.5), SLATE) for y, xs in rows for x in xs]
    band = path("M37 232 Q84 222 131 232 Q135 220 131 208 Q84 196 37 208 Q33 220 37 232")
    yield form(dome, STEEL, holes, line=3, shine=0.8)
    yield form(band, colour, light="column", line=3)


def cinnamon_sticks():
    for turn, x in (58, -2), (28, 3):
        seam = stroke(line((1, -28), (1, 26)), ink(CINNAMON), 1.6)
        ends = circle(-3.6, 27, 4), circle(3.6, 27, 4)
        curls = [form(end, lighter(CINNAMON, 0.4), edge=ink(CINNAMON)) for end in ends]
        stick = form(rect(-7.5, -29, 15, 56, 4), CINNAMON, seam, light="column", line=2)
        yield place([stick, curls], x, -x, turn)
    yield form(capsule((-9, 6), (11, -8), 3.5), RED)


@picture("FP_screen5_cinnamon{,1,_shadow}", 168, 280)
def cinnamon_shaker(state):
    yield shaker(CINNAMON, ORANGE, cinnamon_sticks(), state)


@picture("FP_screen5_cinnamon_dot", 8, 8)
def cinnamon_grain():
    yield fill(circle(4, 4, 3.4), lit(CINNAMON))
