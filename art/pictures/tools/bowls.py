"""The mixing bowl, the sugar bowl, and the butter on its plate."""

from kit import *

MIXING_BOWL = Vessel(183, 200, rx=175, ry=85, depth=176, colour=PINK, foot=9)
SUGAR_BOWL = Vessel(115, 132, rx=106, ry=44, depth=110, colour=LILAC, foot=8, rim=7, line=3)


@picture("FP_screen1_bowl_back", 366, 300, shadow=True)
@picture("FP_screen1_bowl_back_1", 366, 300, shadow=False)
def mixing_bowl_back(shadow):
    yield MIXING_BOWL.back(shadow)


@picture("FP_screen1_bowl_frant", 366, 300)
def mixing_bowl_front():
    dots = MIXING_BOWL.around(7, drop=0.54)
    yield MIXING_BOWL.front(fill(ellipse(x, y, 13 * k, 13 * k**0.5), CREAM) for x, y, k in dots)


@picture("FP_screen5_sugar_bowl_back", 230, 190, shadow=True)
@picture("FP_screen5_sugar_bowl_back_1", 230, 190, shadow=False)
def sugar_bowl_back(shadow):
    yield SUGAR_BOWL.back(shadow)


@picture("FP_screen5_sugar_bowl_frant", 230, 190)
def sugar_bowl_front():
    hearts = SUGAR_BOWL.around(5, drop=0.5)
    yield SUGAR_BOWL.front(fill(heart(x, y, 12).scaled(k, k**0.5), CREAM) for x, y, k in hearts)


@picture("FP_screen5_sugar", 230, 190)
def sugar():
    crystals = specks(mound(115, 120, 94, 62), 260, [STEEL, WHITE, GLASS], 1.3)
    yield heap(115, 120, 94, 62, WHITE, crystals, ry=30)
    yield cube(84, 128, 32, WHITE, turn=-12), cube(146, 122, 30, WHITE, turn=14)
    yield (fill(sparkle(x, y, r), SKY) for x, y, r in ((118, 158, 8), (114, 116, 6), (180, 122, 5)))


@picture("FP_screen1_butter_plate", 280, 160)
def butter_plate():
    yield plate(138, 86, 130, 68)


@picture("FP_screen1_bowl_butter{1..4}", 70, 60)
def butter_pat(number):
    yield cube(35, 30, 60, BUTTER, turn=(-8, 6, -2, 10)[number - 1], squash=0.72)
