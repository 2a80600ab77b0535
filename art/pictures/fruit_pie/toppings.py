"""The twelve toppings of fruit and cream for the pie, and their thumbnails.

A topping stands on the pie's crust at its bottom middle, (65, 10) of its canvas.
"""

from kit import *
from pictures.fruit_pie.pieces import fruit_piece
from pictures.screens.sweets import WHIPPED, blueberry, cherry, cream_swirl, mint_sprig, strawberry

CHOCOLATE_CREAM = "#a8673f"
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
    chips = [form(drop(x, y, 4.5), darker(CHOCOLATE, 0.2), line=1.4)
             for x, y in ((40, 50), (88, 56), (56, 30), (80, 34), (62, 64))]
    yield cream(CHOCOLATE_CREAM), chips, place(cherry(-16), 64, 78, scale=0.55)


def mixed_berries():
    yield cream(), pieces(7, 1, ((40, 88, -30),))
    yield place(strawberry(), 74, 78, turn=14, scale=0.46), blueberry(50, 98, 10)
    yield place(mint_sprig(), 90, 100, scale=0.55)


TOPPINGS = [with_strawberry, with_cherry, with_blueberries, with_kiwi, with_orange, with_banana,
            with_mango, with_apple, with_plum, strawberry_cream, chocolate_cream, mixed_berries]


@picture("decoration_fruit_{1..12}", 130, 120)
def topping(number):
    yield ground_shadow(67, 14, 50, 10, 0.4)
    yield TOPPINGS[number - 1]()


@picture("decoration_fruit_thumb{1..12}", 120, 120)
def topping_thumb(number):
    yield plate(60, 26, 50, 18, trim=PINK)
    yield place(TOPPINGS[number - 1](), 60, 26, scale=0.86, about=BASE)
