"""The twelve toppings of fruit and cream for the pie, and their thumbnails.

A topping stands on the pie's crust at its bottom middle, (65, 10) of its canvas.
"""

from kit import *
from pictures.fruit_pie.pieces import fruit_piece
from pictures.screens.sweets import WHIPPED, blueberry, cherry, cream_swirl, mint_sprig, strawberry

CHOCOLATE_CREAM = "#9c5a33"
BASE = 65, 10


def cream(colour=WHIPPED):
    yield place(cream_swirl(colour), *BASE, scale=0.74)


def pieces(number, kind, spots):
    """Pieces of fruit at (x, y, turn), each scaled to 0.62."""
    return [place(fruit_piece(number, kind), x, y, turn, 0.62) for x, y, turn in spots]


def with_strawberry():
    yield cream(), place(mint_sprig(), 44, 90, scale=0.7)
    yield place(strawberry(), 70, 74, turn=-10, scale=0.52)


def with_cherry():
    yield cream(), place(cherry(20), 66, 78, scale=0.55)


def with_blueberries():
    yield cream()
    yield (blueberry(x, y, 10) for x, y in ((52, 90), (76, 92), (64, 104)))


def with_kiwi():
    yield pieces(7, 1, ((42, 86, -30), (86, 86, 28)))
    yield cream(), pieces(7, 2, ((65, 96, 0),))


def with_orange():
    yield pieces(8, 1, ((40, 82, -40), (90, 82, 40)))
    yield cream(), pieces(8, 2, ((65, 98, -90),))


def with_banana():
    yield cream(), pieces(5, 1, ((46, 92, -20), (84, 92, 20), (65, 104, 0)))


def with_mango():
    yield cream(), pieces(4, 1, ((48, 94, -12), (82, 94, 14), (65, 108, 4)))


def with_apple():
    yield pieces(6, 1, ((36, 78, -50), (94, 78, 50)))
    yield cream(), pieces(6, 2, ((65, 100, 8),))


def with_plum():
    yield pieces(3, 1, ((38, 80, -45), (92, 80, 45)))
    yield cream(), pieces(3, 2, ((65, 100, 0),))


def strawberry_cream():
    yield cream(ROSE), pieces(1, 1, ((50, 96, -16), (80, 96, 16)))


def chocolate_cream():
    """A piped rosette of glossy chocolate: ridged tiers, not a coil, and a rolled wafer."""
    tiers = (65, 32, 50, 22, 16), (65, 54, 37, 17, 13), (65, 73, 23, 12, 10)
    for x, y, rx, ry, count in tiers:
        ridges = [stroke(curve(polar(x, y + ry * 0.5, a, rx * 0.25, ry * 0.3),
                               polar(x, y, a, rx * 0.7, ry * 0.75), polar(x, y - 2, a, rx, ry)),
                         darker(CHOCOLATE_CREAM, 0.2), 2.2, 0.8)
                  for a in range(190, 360, 180 // count * 2)]
        shine = gloss(x - rx * 0.38, y + ry * 0.3, rx * 0.3, ry * 0.2, -12, 0.55)
        yield form(scallop(x, y, rx, ry, count, ry * 0.2), CHOCOLATE_CREAM, ridges, shine,
                   edge=darker(CHOCOLATE, 0.3), line=2, shade=6, shine=0.9)
    wafer = form(rect(76, 70, 9, 38, 4).turned(-18), CRUST,
                 stroke(line((79, 74), (90, 104)), darker(CRUST, 0.2), 1.5, 0.7), light="column")
    yield wafer, place(cherry(-16), 56, 80, scale=0.55)
    yield glint(52, 62, 2.4), glint(44, 40, 2.6)


def mixed_berries():
    yield cream(), pieces(7, 1, ((40, 88, -30),))
    yield place(strawberry(), 74, 78, turn=14, scale=0.46), blueberry(50, 98, 10)
    yield place(mint_sprig(), 90, 100, scale=0.55)


TOPPINGS = [with_strawberry, with_cherry, with_blueberries, with_kiwi, with_orange, with_banana,
            with_mango, with_apple, with_plum, strawberry_cream, chocolate_cream, mixed_berries]


@picture("decoration_fruit_{1..12}", 130, 120)
def topping(number):
    yield ground_shadow(67, 14, 50, 10, 0.4)
    # A little smaller than drawn, so that the tallest fruit stays clear of the canvas's top.
    yield place(TOPPINGS[number - 1](), *BASE, scale=0.9, about=BASE)


@picture("decoration_fruit_thumb{1..12}", 120, 120)
def topping_thumb(number):
    yield plate(60, 34, 50, 16, trim=PINK)
    yield place(TOPPINGS[number - 1](), 60, 34, scale=0.72, about=BASE)
