"""The baking dish, the pudding in it from raw to baked, and what fills it."""

from kit import *
from pictures.bread_pudding.morsels import TOASTED, afloat, raisin

DISH = Vessel(200, 140, rx=172, ry=80, depth=128, colour=BLUE, base=0.92)
RAISIN_BOWL = Vessel(110, 96, rx=104, ry=42, depth=82, colour=LILAC, foot=6, rim=6, line=3)

CUBE_ROWS = [(184, 4, 56), (158, 6, 51), (132, 6, 54), (108, 5, 54), (88, 3, 56)]  # y, count, step


def _cube_spots():
    chance = seeded(3)
    return [
        (DISH.x + (i - (count - 1) / 2) * step + chance.uniform(-5, 5), y + chance.uniform(-5, 5))
        for y, count, step in CUBE_ROWS
        for i in range(count)
    ]


def _raisin_spots():
    return scatter(ellipse(DISH.x, 142, 142, 56), 20, seed=8, gap=32)


@picture("BP_screen4_mold_back", 400, 240)
def dish_back():
    yield DISH.shadow()
    for x in (32, 368):
        lug = rect(x - 27, 112, 54, 52, 22)
        yield form(lug, BLUE, fill(ellipse(x + (x - DISH.x) * 0.08, 138, 5, 12), darker(BLUE, 0.3)))
    yield DISH.back(shadow=False)


@picture("BP_screen4_mold_frant", 400, 240)
def dish_front():
    hearts = DISH.around(9, drop=0.56)
    yield DISH.front(fill(heart(x, y, 11).scaled(facing, 1), WHITE) for x, y, facing in hearts)


@picture("BP_screen4_mold_pudding", 400, 240)
def filling(toast=0):
    """It puffs up as it browns, and the custard between the cubes sets to a caramel crust."""
    custard = mix(CUSTARD, "#eb9a38", toast)
    browned_rim = stroke(ellipse(DISH.x, 136, 160, 69), darker(TOASTED, 0.1), 26, toast * 0.85)
    caramel = (
        fill(blob(x, y - 4, 26, 12, seed=i, wobble=0.2), darker(TOASTED, 0.12), toast * 0.55)
        for i, (x, y) in enumerate(_cube_spots()[::3])
    )
    chance = seeded(5)
    yield liquid(DISH.x, 136, 160, 69, custard, browned_rim, caramel)
    for seed, (x, y) in enumerate(_cube_spots()):
        brown, sunk = min(1.2 * toast * chance.uniform(0.75, 1), 1), 0.24 - 0.16 * toast
        yield afloat(x, y + 5 * toast, 50 + 7 * toast, seed, custard, 1 - toast * 0.4, brown, sunk)
    yield toast and gloss(DISH.x - 40, 168, 90, 22, -6, 0.25 * toast)


@picture("BP_screen4_kismis", 400, 240)
def loose_raisins():
    for seed, (x, y) in enumerate(_raisin_spots()):
        yield ground_shadow(x + 2, y - 1, 13, 7)
        yield raisin(x, y + 7, 11, seed)


@picture("BP_screen4_kismis1", 400, 240)
def settled_raisins(custard=CUSTARD):
    for seed, (x, y) in enumerate(_raisin_spots()):
        yield glow(x, y - 2, 16, 11, darker(custard, 0.3), 0.8)
        yield raisin(x, y, 9.5, seed)
        yield stroke(arc(x, y - 1, 10, 7, 205, 335), custard, 3.5)


@picture("BP_screen4_bake_ani{1..3}", 400, 240)
def baking(stage):
    """Already golden at the first look, so that the change shows through the oven's glass."""
    toast = (0.4, 0.72, 1)[stage - 1]
    yield filling(toast)
    yield settled_raisins(mix(CUSTARD, TOASTED, toast * 0.8))


@picture("BP_screen4_spoon", 450, 230)
def ladle():
    cup = Vessel(50, 48, rx=45, ry=23, depth=43, colour=STEEL, rim=4, inside=STEEL, line=2.5)
    yield rod(curve((90, 52), (130, 82), (200, 112), (290, 150)), STEEL, 14)
    grip = capsule((262, 138), (422, 206), 14, 19)
    yield form(grip, PINK, streak(line((270, 149), (396, 204)), 5), shade=7, shine=0)
    yield form(circle(421, 206, 6), darker(PINK, 0.3), line=0, shine=0)
    yield cup.back(shadow=False), cup.front()


@picture("BP_screen4_spoon_pudding", 90, 70)
def spoonful():
    yield liquid(45, 33, 40, 18, CUSTARD)
    for seed, spot in enumerate([(44, 50), (27, 38), (62, 38), (45, 31)]):
        yield afloat(*spot, 33, seed, CUSTARD, sunk=0.16)


@picture("BP_screen4_kismis_bowl_back", 220, 150, shadow=True)
@picture("FP_screen5_fruit_bowl_back_1", 220, 150, shadow=False)
def raisin_bowl_back(shadow):
    yield RAISIN_BOWL.back(shadow)


@picture("BP_screen4_kismis_bowl_frant", 220, 150)
def raisin_bowl_front():
    stars = RAISIN_BOWL.around(5, drop=0.52)
    yield RAISIN_BOWL.front(fill(star(x, y, 10).scaled(facing, 1), CREAM) for x, y, facing in stars)


@picture("BP_screen4_bowl_kismis", 220, 150)
def raisin_heap():
    pile = smooth((26, 90), (62, 118), (110, 134), (158, 118), (194, 90), (160, 66), (60, 66))
    yield fill(pile, "#4a1c28")
    for seed, spot in enumerate(scatter(pile, 130, seed=1, gap=10.5)):
        yield raisin(*spot, 10.5, seed)
