"""The bottle of oil, its stream, and the pool that it makes in the pan."""

from kit import *

OIL = "#ffcf3d"
BOTTLE = symmetric(path("M65 228 H80 V186 C80 160 116 156 116 120 V28 Q116 10 98 10 H65"), 65)
INSIDE = BOTTLE.grown(-5)


@picture("AF_screen5_oil_bottle_back", 130, 240)
def bottle_back():
    yield fill(BOTTLE, lighter(GLASS, 0.3), 0.7)


@picture("AF_screen5_oil", 130, 240, level=((130, 150), (0, 150)))
@picture("AF_screen5_oil1", 130, 240, level=((96, 0), (60, 240)))
def oil_in_bottle(level):
    body = INSIDE.cut(*level)
    bubbles = (glint(x, y, 2 + i % 2, 0.55) for i, (x, y) in enumerate(scatter(body, 9, 2, 20)))
    surface = stroke(line(*level), lighter(OIL, 0.6), 9)
    yield form(body, OIL, bubbles, surface, light="column", line=0, shine=0)


def sunflower(x, y):
    for tip in ring(x, y, 12, 25):
        yield form(leaf((x, y), tip, 12), GOLD, line=1, shade=0, shine=0)
    heart_of_it = circle(x, y, 10)
    yield form(heart_of_it, CHOCOLATE, specks(heart_of_it, 12, CARAMEL, 1.1))


@picture("AF_screen5_oil_bottle_frant", 130, 240)
def bottle_front():
    yield glass(BOTTLE, opacity=0.2)
    yield form(circle(67, 76, 33), CREAM, edge=LEAF, line=4, shade=0, shine=0)
    yield sunflower(67, 76)
    yield form(rect(47, 196, 36, 14, 3), LEAF, light="column")
    yield form(rect(45, 222, 40, 13, 6), GLASS, light="column")


@picture("AF_screen5_oil_ani{1..3}", 60, 150)
def stream(frame):
    sway = (frame - 2) * 1.5
    course = curve((52, 140), (38, 126), (30 + sway, 84), (29 - sway, 44), (29, 14))
    yield form(ellipse(29, 13, 18 + frame * 3, 6 + frame), OIL, line=1.5, shade=0)
    yield rod(course, OIL, 10, line=1.5, shine=0.7)
    for i in range(3):
        yield glint(28, 112 - i * 36 - frame * 10, 2, 0.85)
    for side in -1, 1:
        yield form(circle(29 + side * (11 + frame * 4), 20 + frame * 4, 3), OIL, line=1)


@picture("AF_screen5_pan_oil", 420, 560)
def pool():
    x, y = 242, 381
    shape = blob(x, y, 156, 156, seed=3, wobble=0.035, lobes=12)
    yield fill(shape, radial(alpha(lighter(OIL, 0.2), 0.62), (0.75, alpha(OIL, 0.7)), GOLD), 0.95)
    yield stroke(shape, darker(OIL, 0.2), 3, 0.9)
    yield stroke(shape.grown(-5), lighter(OIL, 0.6), 3, 0.6)
    for start, end in (108, 150), (157, 163), (300, 325):
        yield streak(arc(x, y, 132, 132, start, end), 8, 0.6)
    for i, (bx, by) in enumerate(scatter(shape.grown(-24), 22, 4, 34)):
        yield stroke(circle(bx, by, 3 + i % 4), lighter(OIL, 0.7), 1.5, 0.7)
