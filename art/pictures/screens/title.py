"""The game's title: an iced biscuit under a swirl of cream, its lettering, and two cherries."""

from kit import *
from pictures.screens.lettering import bouncing_text
from pictures.screens.sweets import blueberry, candy_star, cherry, cream_swirl, frill, mint_sprig
from pictures.screens.sweets import sprinkles, strawberry, twinkles, wafer

MIDDLE = 346
RASPBERRY = "#ff5c8d"
RAINBOW = [ORANGE, PURPLE, LEAF, "#3fa5ee", GOLD, RASPBERRY, PURPLE]


def biscuit(icing, bump):
    crust = frill(icing.grown(bump * 0.3), bump)
    beads = stroke(icing.grown(-bump * 0.45), WHITE, bump / 4, 0.9, dash=(0, bump * 0.6))
    beams = rays(*icing.centre, icing.width * 0.62, 16, opacity=0.7)
    yield outline(crust, WHITE, 8)
    yield form(crust, CRUST, specks(crust, 260, CARAMEL, 1.4, opacity=0.5), shade=bump / 3, shine=0)
    yield form(icing, "#8fe0d4", beams, beads, edge=darker(TEAL, 0.2), shade=bump / 3, shine=0)


def topping():
    """Leaves the front of the cream free for the cherries."""
    yield place(wafer(), 392, 272, turn=36)
    yield place(cream_swirl(), MIDDLE, 244, scale=(1.75, 1.16))
    yield sprinkles(polygon((304, 322), (390, 326), (354, 356)), 6, seed=2, size=4)
    for side in (-1, 1):
        yield place(mint_sprig(), MIDDLE + side * 170, 262, turn=side * 55)
        yield place(strawberry(), MIDDLE + side * 112, 240, turn=side * 24, scale=0.9)
        yield blueberry(MIDDLE + side * 160, 258, 15)


@picture("title", 692, 380)
def plaque():
    yield biscuit(rect(MIDDLE - 278, 40, 556, 212, 106), 23)
    yield topping()
    yield candy_star(78, 304, 22, turn=-14)
    yield candy_star(614, 300, 18, PINK, turn=16)
    yield twinkles((148, 334, 14), (548, 330, 12), (36, 258, 10), (660, 250, 10))


@picture("title1", 692, 380)
def name():
    yield bouncing_text("Dessert", MIDDLE, 180, 114, [RASPBERRY], arch=10)
    yield bouncing_text("Kitchen", MIDDLE, 86, 96, RAINBOW, arch=5)


@picture("title2", 80, 90)
def title_cherry():
    """Its stalk leans to the right, to meet that of its mirrored twin."""
    yield place(cherry(26), 48, 5, scale=1.03)


def cherry_twins():
    for side in (1, -1):
        yield place(title_cherry(), MIDDLE - side * 42, 274, scale=(side, 1), about=(40, 45))


def whole_title():
    return [plaque(), name(), cherry_twins()]


@picture("loading_title", 600, 200)
def title_on_one_line():
    yield biscuit(rect(30, 28, 540, 88, 44), 14)
    yield place([topping(), cherry_twins()], 300, 108, scale=0.66, about=(MIDDLE, 240))
    yield bouncing_text("Dessert", 172, 68, 58, [RASPBERRY], arch=2)
    yield bouncing_text("Kitchen", 432, 68, 58, RAINBOW, arch=2)
    yield candy_star(120, 158, 17, turn=-14)
    yield candy_star(480, 158, 15, PINK, turn=16)
