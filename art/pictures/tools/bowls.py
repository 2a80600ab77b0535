"""The mixing bowl, and the butter that waits beside it."""

from kit import *

MIXING_BOWL = Vessel(183, 200, rx=175, ry=85, depth=176, colour=PINK, foot=9)


@picture("FP_screen1_bowl_back", 366, 300, shadow=True)
@picture("FP_screen1_bowl_back_1", 366, 300, shadow=False)
def mixing_bowl_back(shadow):
    yield MIXING_BOWL.back(shadow)


@picture("FP_screen1_bowl_frant", 366, 300)
def mixing_bowl_front():
    dots = MIXING_BOWL.around(7, drop=0.54)
    yield MIXING_BOWL.front(fill(ellipse(x, y, 13 * k, 13 * k**0.5), CREAM) for x, y, k in dots)


@picture("FP_screen1_butter_plate", 280, 160)
def butter_plate():
    yield plate(138, 86, 130, 68)


@picture("FP_screen1_bowl_butter{1..4}", 70, 60)
def butter_pat(number):
    yield cube(35, 30, 60, BUTTER, turn=(-8, 6, -2, 10)[number - 1], squash=0.72)
