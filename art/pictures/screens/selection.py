"""The dish selection: a market stall, the dishes that pass through its window, and their names."""

from functools import partial

from kit import *
from pictures.screens.backdrops import awning
from pictures.screens.lettering import ribbon
from pictures.screens.showcase import pie, pudding, rolls
from pictures.screens.sweets import blueberry, candy_star, cupcake, doughnut, frill, ice_cream
from pictures.screens.sweets import lollipop, macaron, mint_sprig, strawberry, twinkles

WINDOW = rect(87, 176, 512, 420, 8)  # the pages are cut off at its sides


def candy_post(x):
    stripes = [stroke(line((x - 30, y), (x + 30, y + 36)), PINK, 15) for y in range(150, 620, 44)]
    post = rect(x - 17, 160, 34, 450, 4)
    across = linear(alpha(WHITE, 0.3), alpha(WHITE, 0), alpha(JAM, 0.3), start=(0, 0), end=(1, 0))
    rounding = fill(post, across)
    return form(post, CREAM, stripes, rounding, light="column", edge=ink(PINK), line=3, shade=0)


def stall_counter():
    front = rect(46, 26, 596, 136, 18)
    joints = [line((x, 26), (x, 162)) for x in range(106, 620, 60)]
    boards = [stroke(joint, darker(WOOD, 0.18), 2.5, 0.7) for joint in joints]
    under_ledge = fill(rect(46, 132, 596, 20), BROWN, 0.16)
    yield cast_shadow(front, 4, -10, 5)
    yield form(front, WOOD, boards, under_ledge, light="flat", shade=7, shine=0)
    yield form(rect(26, 142, 636, 40, 16), CHOCOLATE, light="roll", shade=5, shine=0)
    yield streak(line((48, 174), (230, 174)), 3.5, 0.3)
    for side in (-1, 1):
        yield place(mint_sprig(), 344 + side * 262, 66, turn=side * 40, scale=0.9)
        yield place(strawberry(), 344 + side * 242, 50, turn=side * 14, scale=0.8)
        yield blueberry(344 + side * 272, 60, 12)


@picture("selection_board", 688, 680)
def stall():
    yield cast_shadow(rect(56, 160, 576, 440), 4, -8, 5)
    sky = radial(WHITE, (0.5, "#e6f8ff"), "#aee0fb", centre=(0.5, 0.46), radius=0.72)
    yield fill(WINDOW, sky)
    yield clip(WINDOW, rays(343, 370, 420, 14))
    yield candy_post(70), candy_post(616)
    yield stall_counter()
    yield awning(22, 666, 552, 650, 11, TEAL, taper=40)
    sign = frill(rect(176, 610, 336, 46, 23), 12)
    yield outline(sign, WHITE, 7)
    yield form(sign, CRUST, line=2.5, shade=4, shine=0)
    yield form(rect(178, 610, 332, 46, 23), CREAM, edge=CARAMEL, line=1.5, shade=0, shine=0)
    yield text("Pick a dessert!", 344, 634, 38, "#f0527f")


def doily(colour):
    lace = frill(circle(200, 186, 146), 19)
    middle = circle(200, 186, 134)
    yield cast_shadow(lace, 2, -4, 2, 0.2)
    yield outline(lace, darker(colour, 0.1), 2), fill(lace, WHITE)
    yield [fill(circle(*at, 5), lighter(colour, 0.3)) for at in ring(200, 186, 29, 149, start=0)]
    yield fill(middle, radial(lighter(colour, 0.8), lighter(colour, 0.15)))
    yield clip(middle, rays(200, 186, 220, 12, opacity=0.6))


def more_sweets():
    yield ground_shadow(204, 76, 160, 26)
    yield place(lollipop(PURPLE), 120, 110, turn=-18, scale=1.1)
    yield place(ice_cream(), 278, 100, turn=16)
    yield place(cupcake(), 200, 84, scale=1.2)
    yield place(doughnut(CHOCOLATE), 112, 62, scale=0.8)
    yield place(macaron(GREEN), 296, 64, scale=1.1)
    yield place(macaron(PINK), 292, 108, turn=-6)


COLOURS = [PINK, ORANGE, GREEN, LILAC]
NAMES = ["Fruit Pie", "Bread Pudding", "Apple Roll", "More games"]
DISHES = [
    partial(pie, 200, 154, 366),
    partial(pudding, 200, 134, 388),
    partial(rolls, 200, 128, 388),
    more_sweets,
]


@picture("BT_level_{1..4}", 400, 360)
def dish_button(page):
    # The game lifts the fourth button by 20, which would push its doily under the awning.
    yield place(doily(COLOURS[page - 1]), 200, 186 - 14 * (page == 4), scale=0.98, about=(200, 186))
    yield DISHES[page - 1]()
    yield candy_star(44, 296, 19, turn=-14)
    yield candy_star(360, 280, 14, PINK, turn=12)
    yield twinkles((336, 326, 13), (20, 250, 9), colour=GOLD)


@picture("BT_level_{1..4}_1", 420, 90)
def dish_name(page):
    colour = darker(COLOURS[page - 1], 0.06)
    yield ribbon(210, 50, 412, 64, colour)
    yield text(NAMES[page - 1], 210, 52, 41, WHITE, ink(colour), 4.5)


@picture("BT_Scroll_privious", 80, 100, side=-1)
@picture("BT_Scroll_next", 80, 100, side=1)
def page_arrow(side):
    arrow = polygon((40 - side * 28, 2), (40 + side * 40, 50), (40 - side * 28, 98), radius=20)
    yield outline(arrow, WHITE, 8)
    shine = gloss(40 - side * 10, 66, 11, 6, side * 35)
    yield form(arrow, GOLD, shine, paint=linear("#ffe27a", "#ffab2e"), shade=5, shine=0)
