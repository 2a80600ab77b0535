"""The house banner: its backing strip, and the three games it shows in turn."""

from kit import *
from pictures.screens.lettering import candy_text
from pictures.screens.sweets import candy_star, cupcake, doughnut, ice_cream, lollipop, macaron
from pictures.screens.sweets import twinkles

BANNER = rect(0, 0, 728, 90)


@picture("block_portraint", 768, 100, length=768)
@picture("block_landscape", 1024, 100, length=1024)
def backing(length):
    yield fill(rect(0, 0, length, 100), linear("#fff3e0", "#ffe2bd"))
    for x in range(-60, length, 48):
        yield fill(polygon((x, 0), (x + 24, 0), (x + 74, 100), (x + 50, 100)), ROSE, 0.8)
    yield fill(rect(0, 97, length, 3), CARAMEL)


@picture("banner_touch", 728, 90)
def hit_box():
    yield fill(BANNER, WHITE)


def banner(name, ground, lettering, sweets):
    yield fill(BANNER, linear(lighter(ground, 0.45), ground))
    yield rays(96, 20, 330, 14, opacity=0.6)
    yield sweets
    yield candy_text(name, 368, 47, 45, lettering)
    yield twinkles((196, 72, 9), (544, 20, 8), (712, 74, 8))
    yield stroke(BANNER, darker(ground, 0.25), 5)


@picture("banner_ad_1", 728, 90, opaque=True)
def ice_cream_van():
    cones = [
        place(ice_cream(MINT, YELLOW), 48, -22, turn=-12, scale=0.5),
        place(ice_cream(LILAC, CREAM), 140, -22, turn=12, scale=0.5),
        place(ice_cream(CHOCOLATE, ROSE), 94, -24, scale=0.54),
    ]
    return banner("Ice Cream Van", SKY, PINK, cones)


@picture("banner_ad_2", 728, 90, opaque=True)
def cupcake_party():
    cakes = [
        place(cupcake(YELLOW, PINK), 44, 8, turn=-8, scale=0.34),
        place(cupcake(MINT, ORANGE), 146, 8, turn=8, scale=0.34),
        place(cupcake(), 95, 6, scale=0.41),
    ]
    return banner("Cupcake Party", LILAC, YELLOW, cakes)


@picture("banner_ad_3", 728, 90, opaque=True)
def candy_garden():
    sweets = [
        place(lollipop(), 58, -14, turn=-14, scale=0.56),
        place(lollipop(ORANGE), 124, -18, turn=16, scale=0.54),
        place(doughnut(LILAC), 92, 6, scale=0.42),
        place(macaron(PINK), 158, 8, scale=0.55),
        candy_star(92, 68, 10),
    ]
    return banner("Candy Garden", MINT, PURPLE, sweets)
