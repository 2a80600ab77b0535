"""The sweets and sprinkles that go on the pie, and the jars they are chosen from.

Each sweet is drawn about (0, 0), some 80 across. The game shrinks a sweet to about half on the
pie, so they are bold and simple.
"""

import math

from kit import *
from pictures.screens.sweets import macaron

MINT_GREEN = "#6fd67e"


def _sugared(shape, colour, seed, edge=None):
    """A jelly sweet rolled in sugar: bright through its coat, with grains catching the light."""
    grains = specks(shape.grown(-3), 46, [WHITE, lighter(colour, 0.7)], 1.5, seed, 0.85)
    yield form(shape, colour, grains, edge=edge or darker(colour, 0.42), shine=0.8)
    yield glint(*shape.at(0.3, 0.72), 3)


def star_candy():
    yield _sugared(star(0, -2, 38, inner=0.56, rounding=0.24), YELLOW, 1, ink(GOLD))


def heart_candy():
    yield _sugared(heart(0, 2, 36), PINK, 2)


def bonbon():
    """Wrapped, with a twist of paper at each end."""
    twist = polygon((22, 0), (39, 17), (33, 0), (39, -17), radius=3)
    stripes = [stroke(line((x - 8, -22), (x + 8, 22)), WHITE, 5, 0.9) for x in (-14, 0, 14)]
    yield form(twist + twist.mirrored(0), ROSE, edge=ink(PINK), shine=0)
    yield form(ellipse(0, 0, 26, 21), PINK, stripes)


def peppermint():
    """A round mint with curved red wedges turning about its middle."""
    wedges = [
        fill(Shape([(0, 0), *curve((0, 0), polar(0, 0, a + 20, 22), polar(0, 0, a + 50, 40)).points,
                    *arc(0, 0, 40, 40, a + 50, a + 72).points, *curve(polar(0, 0, a + 72, 40),
                    polar(0, 0, a + 38, 22), (0, 0)).points]), RED)
        for a in range(0, 360, 60)
    ]
    yield outline(circle(0, 0, 36), WHITE, 4), form(circle(0, 0, 36), WHITE, wedges, edge=ink(RED))


def gumdrop():
    dome = Shape(arc(0, -8, 32, 44, 0, 180).points + arc(0, -8, 32, 10, 180, 360).points)
    sugar = specks(dome, 40, [WHITE, lighter(MINT_GREEN, 0.6)], 1.8, seed=2)
    yield form(dome, MINT_GREEN, sugar, edge=ink(MINT_GREEN))


def chocolate_kiss():
    body = drop(0, -14, 26).scaled(1.2, 0.9, about=(0, -14))
    swirl = lighter(CHOCOLATE, 0.25)
    ridges = [stroke(arc(0, -14, r, r * 0.5, 200, 340), swirl, 3) for r in (12, 20)]
    yield form(body, CHOCOLATE, ridges, shine=0.7)


def jelly_bean():
    bean = curve((-24, -6), (-10, 6), (10, 6), (24, -6))
    yield rod(bean, ORANGE, 26, line=2.5, shine=0.7)


def candy_flower():
    for x, y in ring(0, 0, 5, 20):
        yield form(circle(x, y, 15), LILAC, edge=ink(LILAC))
    yield form(circle(0, 0, 12), YELLOW, edge=ink(GOLD))


def candy_cane():
    hook = curve((8, -31), (8, 12), (6, 26), (-6, 32), (-18, 26), (-20, 14))
    yield rod(hook, WHITE, 14, line=2.5)
    for (ax, ay), (bx, by) in list(zip(hook.points, hook.points[1:]))[::5]:
        heading = math.degrees(math.atan2(by - ay, bx - ax))
        stripe = line(polar(ax, ay, heading + 60, 4.6), polar(ax, ay, heading + 240, 4.6))
        yield stroke(stripe, RED, 4.4)
    yield streak(hook.moved(-2.5, 1.5), 2.6, 0.7)


def little_macaron():
    yield place(macaron(PINK), 0, -24, scale=1.05)


CANDIES = [star_candy, heart_candy, bonbon, peppermint, gumdrop, chocolate_kiss, jelly_bean,
           candy_flower, candy_cane, little_macaron]


@picture("FP_candy{1..10}", 90, 90)
def candy(number):
    yield cast_shadow(place(CANDIES[number - 1](), 45, 45), 1, -3, 1.5, 0.35)
    yield place(CANDIES[number - 1](), 45, 45)


def sprinkle_grains(kind, area, count, seed):
    """A scatter of one kind of sprinkle inside `area`."""
    chance = seeded(seed)
    colours, shape = kind
    for i, (x, y) in enumerate(scatter(area, count, seed, gap=7)):
        colour, turn = colours[i % len(colours)], chance.uniform(0, 180)
        yield shape(x, y, colour, turn)


def jimmy(x, y, colour, turn):
    return rod(line((x - 5, y), (x + 5, y)).turned(turn), colour, 3.6, line=0.9, shine=0.5)


def dot(x, y, colour, turn):
    return form(circle(x, y, 2.8), colour, line=0.9, shade=0, shine=0.8)


def pearl(x, y, colour, turn):
    return form(circle(x, y, 3.6), colour, glint(x - 1.2, y + 1.2, 1), line=0.9, shade=0)


def little_heart(x, y, colour, turn):
    return form(heart(x, y, 4.6).turned(turn / 4 - 22), colour, line=0.9, shade=0, shine=0)


def little_star(x, y, colour, turn):
    return form(star(x, y, 5.2).turned(turn), colour, line=0.9, shade=0, shine=0)


def confetti(x, y, colour, turn):
    return form(ellipse(x, y, 4.4, 2.6).turned(turn), colour, line=0.9, shade=0, shine=0.6)


def crystal(x, y, colour, turn):
    return form(rect(x - 2.6, y - 2.6, 5.2, 5.2, 1).turned(turn), colour, line=0.8, shade=0)


def daisy(x, y, colour, turn):
    round_it = ring(x, y, 5, 2.8, start=turn)
    petals = sum((circle(px, py, 2.4) for px, py in round_it), circle(x, y, 2))
    return [form(petals, colour, line=0.8, shade=0, shine=0), fill(circle(x, y, 1.6), YELLOW)]


SILVER, CHOCOLATES = "#dfe6f0", [CHOCOLATE, darker(CHOCOLATE, 0.2), "#9a5a32"]
SPRINKLES = [
    ([PINK, YELLOW, BLUE, GREEN, LILAC, ORANGE], jimmy),
    (CHOCOLATES, jimmy),
    ([ROSE, SKY, "#fff1a8", "#c9f2c0", LILAC], dot),
    ([PINK, RED, ROSE], little_heart),
    ([YELLOW, GOLD, WHITE], little_star),
    ([GOLD, SILVER], pearl),
    ([PINK, YELLOW, BLUE, GREEN, PURPLE], confetti),
    ([WHITE, PINK, WHITE, ROSE], jimmy),
    ([SKY, LILAC, BLUE, WHITE], crystal),
    ([WHITE, ROSE, "#fff1a8"], daisy),
]


@picture("FP_sprinkles{1..10}", 56, 56)
def sprinkle(number):
    yield sprinkle_grains(SPRINKLES[number - 1], circle(28, 28, 21), 14, seed=number)


# The jars of the decoration tray. A locked one has a badge at the lower middle or lower right, so
# what a jar holds shows at its top.

JAR_GLASS = symmetric(path("M60 92 H88 C98 92 102 84 102 72 V22 C102 12 96 6 86 6 H60"), 60)


def jar(contents, lid_colour, lid):
    yield ground_shadow(62, 8, 52, 8)
    yield fill(JAR_GLASS, lighter(GLASS, 0.3), 0.8)
    yield clip(JAR_GLASS.grown(-4), contents)
    yield glass(JAR_GLASS, line=3, opacity=0.15)
    yield lid(lid_colour)


def screw_lid(colour):
    grip = darker(colour, 0.2)
    ridges = [stroke(line((x, 96), (x, 110)), grip, 2, 0.6) for x in range(30, 92, 8)]
    yield form(rect(24, 92, 72, 22, 7), colour, ridges, light="column", line=2.5)


def shaker_lid(colour):
    holes = [fill(circle(x, 106, 2.4), darker(colour, 0.5)) for x in (48, 60, 72)]
    yield form(rect(26, 92, 68, 12, 4), colour, light="column", line=2.5)
    yield form(Shape(arc(60, 104, 32, 11, 0, 180).points), lighter(colour, 0.2), holes, line=2.5)


@picture("FP_candy_thumb{1..10}", 120, 120)
def candy_jar(number):
    sweet = CANDIES[number - 1]
    spots = (34, 20, -20), (62, 18, 10), (88, 22, 24), (48, 40, 30), (76, 40, -12)
    heap = [place(sweet(), x, y, turn, 0.42) for x, y, turn in spots]
    lid = [PINK, BLUE, GREEN, ORANGE, PURPLE][number % 5]
    yield jar([heap, place(sweet(), 60, 66, scale=0.62)], lid, screw_lid)


@picture("FP_sprinkles_thumb{1..10}", 120, 120)
def sprinkle_jar(number):
    kind = SPRINKLES[number - 1]
    filling = sprinkle_grains(kind, rect(16, 6, 90, 80), 70, seed=number)
    lid = [BLUE, PINK, YELLOW, GREEN, LILAC][number % 5]
    yield jar([fill(rect(16, 6, 90, 80), lighter(GLASS, 0.5)), filling], lid, shaker_lid)
