"""The desserts on the splash screen's counter, and its play button."""

from kit import *
from pictures.apple_roll.syrups import plate_of_rolls
from pictures.bread_pudding.served import plated_pudding
from pictures.fruit_pie.pie import finished_pie
from pictures.screens.sweets import blueberry, cake_slice, cupcake, frill, mint_sprig


def pie(x, y, width):
    return place(finished_pie(), x, y, scale=width / 540, about=(270, 210))


def pudding(x, y, width):
    return place(plated_pudding(), x, y, scale=width / 520, about=(260, 160))


def rolls(x, y, width):
    return plate_of_rolls(x, y, width / 380)


@picture("food_1", 280, 200)
def pudding_on_show():
    yield pudding(130, 100, 258)


@picture("food_2", 280, 200)
def rolls_on_show():
    yield rolls(158, 98, 242)


@picture("food_3", 280, 200)
def cupcakes():
    yield plate(140, 56, 118, 36, trim=LILAC)
    for x, y, icing, case in (140, 56, ROSE, BLUE), (82, 38, YELLOW, PINK), (198, 38, MINT, LILAC):
        yield ground_shadow(x + 3, y + 3, 42, 11)
        yield place(cupcake(icing, case), x, y, scale=0.7)


@picture("food_4", 280, 200)
def slice_of_cake():
    yield plate(138, 54, 122, 36, trim=PINK)
    yield ground_shadow(142, 46, 104, 20)
    yield place(cake_slice(), 138, 34, scale=0.98)
    yield place(mint_sprig(), 78, 36, turn=-30, scale=0.8)
    yield blueberry(84, 40, 11), blueberry(104, 34, 10)


@picture("food_5", 300, 220)
def pie_on_show():
    yield pie(150, 110, 298)


@picture("play_btn1", 194, 194)
def play_button():
    """A biscuit with a pool of green jelly."""
    biscuit = frill(circle(97, 98, 73), 14)
    yield cast_shadow(biscuit, 1, -5, 1.5, 0.35)
    yield outline(biscuit, WHITE, 7)
    pricks = stroke(circle(97, 98, 76), CARAMEL, 3, dash=(0, 23.9))
    yield form(biscuit, CRUST, pricks, line=2.5, shade=4, shine=0)
    lights = glow(97, 44, 60, 30, "#e4ff9a", 0.8), gloss(80, 138, 42, 20, -18, 0.6)
    jelly = linear("#a5e86d", "#3fae42")
    yield form(circle(97, 98, 65), LEAF, lights, paint=jelly, shade=0, shine=0)


@picture("play_btn1_1", 90, 110)
def play_arrow():
    arrow = polygon((18, 10), (92, 54), (18, 98), radius=16)
    yield fill(arrow.grown(3).moved(1, -4), darker(LEAF, 0.4), 0.5)
    yield outline(arrow, darker(LEAF, 0.35), 2.6), fill(arrow, linear(WHITE, "#eeffe0"))
