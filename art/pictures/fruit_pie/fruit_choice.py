"""The thumbnails from which the pie's fruits are chosen, and the tick on a chosen one."""

from kit import *
from pictures.fruit_pie.flesh import cut_face
from pictures.fruit_pie.fruits import CHERRY, KIWI, ORANGE_FRUIT, green_leaf, whole_fruit


def beside(fruit, x, y, radius):
    """A slice, for the fruits that are best known by their insides."""
    yield outline(circle(x, y, radius), ink(fruit.colour), 1.8)
    yield place(cut_face(fruit), x, y, scale=radius / 100)


def cherry_pair():
    fork = (66, 108)
    for x, y, bend in [(34, 42, (44, 86)), (84, 35, (80, 84))]:
        edge = outline(CHERRY.body, ink(CHERRY.colour), 4.5)
        yield place([edge, CHERRY.skin()], x, y, scale=0.45)
        yield rod(curve((x, y + 18), bend, fork), "#86b83f", 3.5, line=1.6)
    yield place(green_leaf((0, 0), (70, -18), 38), *fork, scale=0.6)


def thumbnail_fruit(number):
    return {
        1: [whole_fruit(1, 60, 54, 76, turn=12)],
        2: cherry_pair(),
        3: [whole_fruit(3, 60, 55, 84)],
        4: [whole_fruit(4, 58, 54, 108, turn=-38)],
        5: [whole_fruit(5, 55, 57, 106, turn=140), whole_fruit(5, 62, 39, 110, turn=160)],
        6: [whole_fruit(6, 60, 54, 90)],
        7: [whole_fruit(7, 54, 72, 86, turn=-25), beside(KIWI, 76, 46, 35)],
        8: [whole_fruit(8, 53, 61, 84), beside(ORANGE_FRUIT, 86, 37, 27)],
    }[number]


@picture("FP_screen4_fruit_thumb{1..8}", 120, 120)
def thumbnail(number):
    yield ground_shadow(62, 14, 48, 11)
    yield thumbnail_fruit(number)


@picture("FP_screen4_right_tick", 80, 70)
def tick():
    mark = line((16, 35), (32, 17), (64, 54))
    yield stroke(mark, WHITE, 26)
    yield rod(mark, GREEN, 14)
