"""The parts of the loading animation. Each is drawn about (0, 0), where its bone holds it."""

from functools import partial

from kit import *
from pictures.screens.sweets import CANDY, SPONGE, blueberry, candy_star, cherry, cream_swirl
from pictures.screens.sweets import frill, sprinkles, strawberry, twinkles
from pictures.screens.title import MIDDLE, whole_title

PARTS = {}  # name -> (its box as left, bottom, width, height; the function that draws it)

LOWER = 165, 44, 128  # a tier's radii and its height
UPPER = 104, 28, 84
BAR_LENGTH = 400
EYE = "#4a2418"


def part(left, bottom, width, height):
    def register(draw):
        PARTS[draw.__name__] = (left, bottom, width, height), draw
        return draw

    return register


@part(-215, -118, 430, 236)
def title():
    return place(whole_title(), scale=0.62, about=(MIDDLE, 190))


@part(-230, -40, 460, 210)
def stand():
    stem = symmetric(path("M0 90 H34 C18 60 20 30 84 8 C100 -8 60 -24 0 -24"), 0)
    top = ellipse(0, 104, 212, 56)
    hem = frill(top.moved(0, -8).grown(-8), 14)
    yield ground_shadow(6, -10, 150, 28, 0.2)
    yield form(stem, TEAL, glow(0, 50, 70, 30, darker(TEAL, 0.4)), light="column", shine=0)
    yield form(hem, TEAL, light="column", shade=4, shine=0)
    yield plate(0, 108, 208, 54, trim=TEAL, shadow=False)


@part(-225, -30, 450, 104)
def bar():
    track = rect(-BAR_LENGTH / 2 - 6, -17, BAR_LENGTH + 12, 34, 17)
    yield outline(track, WHITE, 9)
    hollow = linear("#f6c9d4", "#fff0f3")
    yield form(track, PINK, paint=hollow, line=3, shade=0, shine=0)
    yield text("Loading...", 0, 48, 32, "#f0527f", WHITE)


def bar_candy(colour):
    return form(rect(-15, -12, 30, 24, 11), colour, light="roll", line=1.5, shade=3, shine=0.9)


for number, dye in enumerate(CANDY):
    PARTS[f"candy{number}"] = (-18, -16, 36, 32), partial(bar_candy, dye)


def tier(rx, ry, height):
    wall = Shape(arc(0, 0, rx, ry, 180, 360).points + arc(0, height, rx, ry, 0, 180).points)
    crumbs = specks(wall, round(rx * 1.1), CRUST, 1.7, opacity=0.7)
    seam = arc(0, 11, rx, ry, 180, 360)
    jam = stroke(seam, CREAM, 13), stroke(seam, PINK, 5)
    yield form(wall, SPONGE, crumbs, jam, light="column", edge=ink(CRUST), shade=0, shine=0)
    yield form(ellipse(0, height, rx, ry), "#fbc871", edge=CARAMEL, line=1.5, shade=0, shine=0.3)


def icing(size, colour, drips):
    """Covers a tier's top, about (0, 0), and runs down its front."""
    rx, ry, _ = size
    coat = ellipse(0, 0, rx + 3, ry + 3) + ellipse(0, -9, rx + 4, ry + 3)
    lights = []
    for i, length in enumerate(drips):
        x, y = polar(0, 0, 196 + 148 * i / (len(drips) - 1), rx - 5, ry)
        coat += capsule((x, y), (x, y - length), 14, 11)
        lights.append(glint(x - 4, y - length - 1, 2.6, 0.6))
    lights.append(streak(arc(0, -1, rx - 6, ry, 200, 246), 4))
    paint = linear(lighter(colour, 0.16), colour, darker(colour, 0.1), start=(0, 1), end=(1, 0))
    return form(coat, colour, lights, paint=paint, line=2.5, shade=4, shine=0)


@part(-172, -52, 344, 232)
def lower_tier():
    return tier(*LOWER)


@part(-112, -36, 224, 156)
def upper_tier():
    return tier(*UPPER)


@part(-180, -84, 360, 140)
def chocolate_coat():
    return icing(LOWER, "#8d4f2e", [44, 26, 34, 14, 12, 20, 12, 14, 36, 24, 48])


@part(-120, -84, 240, 124)
def pink_coat():
    return icing(UPPER, PINK, [34, 20, 38, 18, 32, 16, 36, 26])


@part(-175, -50, 350, 110)
def berry_ring():
    for i, angle in enumerate([176, 4, 200, 340, 222, 318, 246, 294, 270]):
        x, y = polar(0, 0, angle, 140, 36)
        if i % 4 < 2:
            yield place(strawberry(), x, y - 6, turn=x / 12, scale=0.56)
        else:
            yield blueberry(x, y + 7, 12)


@part(-110, -46, 220, 80)
def sprinkle_coat():
    colours = [WHITE, YELLOW, BLUE, GREEN]
    return sprinkles(ellipse(0, -6, 98, 30), 34, seed=5, size=4.4, colours=colours)


@part(-66, -10, 132, 104)
def cream():
    return place(cream_swirl(), scale=(1, 0.78))


@part(-30, -6, 66, 92)
def top_cherry():
    return cherry()


@part(-70, -22, 140, 44)
def eyes():
    for x in (-48, 48):
        yield fill(ellipse(x, 0, 15, 18), linear(EYE, "#7b4428"))
        yield glint(x - 5, 7, 6, 1), glint(x + 6, -7, 3)


@part(-70, -22, 140, 44)
def happy_eyes():
    return [stroke(arc(x, -6, 15, 16, 10, 170), EYE, 7) for x in (-48, 48)]


@part(-116, -22, 232, 44)
def cheeks():
    return [glow(x, 0, 30, 21, "#ff6f8f", 0.85) for x in (-84, 84)]


@part(-28, -30, 56, 44)
def smile():
    return stroke(arc(0, 6, 17, 15, 200, 340), EYE, 6)


@part(-28, -30, 56, 44)
def laugh():
    mouth = path("M-22 6 C-10 3 10 3 22 6 C22 -30 -22 -30 -22 6 Z")
    tongue = fill(ellipse(0, -20, 15, 12), PINK)
    return form(mouth, JAM, tongue, paint=darker(JAM, 0.4), edge=EYE, line=3, shade=0, shine=0)


@part(-12, -30, 104, 70)
def arm():
    """The right arm, from its shoulder."""
    fingers = [capsule((60, 4), polar(60, 4, angle, 20), 7.5) for angle in (-36, 0, 36, 100)]
    yield rod(curve((0, 0), (24, -4), (48, 1)), CHOCOLATE, 9, line=1.5)
    yield form(sum(fingers, circle(60, 4, 14)), WHITE, edge=SLATE, line=2.5, shade=4, shine=0)


@part(-76, -76, 152, 152)
def bubble():
    yield fill(circle(0, 0, 70), radial(WHITE, (0.7, "#e6f8ff"), SKY), 0.86)
    yield stroke(circle(0, 0, 70), WHITE, 5)
    yield streak(arc(0, 0, 59, 59, 108, 152), 6, 0.95)


@part(-56, -56, 112, 112)
def chocolate():
    corners = [(x, y) for x in (-23, 2) for y in (0, 22)]
    squares = [form(rect(*at, 21, 19, 3), "#9a5a36", light="flat", line=1) for at in corners]
    slab = form(rect(-27, -40, 54, 85, 6), CHOCOLATE, squares, shade=0, shine=0)
    emblem = fill(heart(0, -23, 11), YELLOW)
    wrapper = form(rect(-30, -44, 60, 42, 5), PURPLE, emblem, light="column")
    return place([slab, wrapper], turn=16)


@part(-56, -56, 112, 112)
def icing_pot():
    pot = Vessel(0, 2, 48, 19, 44, BLUE, rim=5, line=2.5)
    yield pot.back(shadow=False)
    yield place(cream_swirl(PINK), 0, -12, scale=(0.68, 0.56))
    yield pot.front([fill(circle(x, y, 3.5), WHITE) for x, y, _ in pot.around(5)])


@part(-56, -56, 112, 112)
def berries():
    yield place(strawberry(), -2, -36, turn=-12)
    yield blueberry(28, -26, 15), blueberry(-26, -30, 12)


@part(-56, -56, 112, 112)
def sprinkle_jar():
    jar = rect(-27, -44, 54, 72, 14)
    lid = form(rect(-24, 24, 48, 20, 8), GOLD, light="roll")
    grains = sprinkles(jar.grown(-8), 40, seed=1, size=3.4)
    return place([fill(jar, ROSE), grains, glass(jar, opacity=0.2), lid], turn=-16)


@part(-30, -30, 60, 60)
def gold_star():
    return candy_star(0, 0, 22)


@part(-30, -30, 60, 60)
def pink_heart():
    return outline(heart(0, 0, 21), WHITE, 6), form(heart(0, 0, 21), PINK)


@part(-110, -110, 220, 220)
def sparkles():
    yield twinkles(*((x, y, 18 - i % 2 * 7) for i, (x, y) in enumerate(ring(0, 0, 10, 88))))
