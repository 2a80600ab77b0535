"""Where the filling is mixed: the bowls, the plate, the lemon, its grater, and what is added."""

from kit import *

LEMON = "#ffe23d"
GLAZE = "#c4ecf0"  # inside the big bowl: deep enough for flour and sugar to show on it
BOWL_CENTRE = (299, 344)
GLASS_BOWL = Vessel(145, 146, rx=139, ry=46, depth=134, colour=GLASS, rim=6)


@picture("FP_screen5_bowl", 600, 660)
def big_bowl():
    """A deep bowl seen from above: a rolled, dotted lip, and a wall that falls from the rim's shadow
    at the upper left to a lit curve at the lower right, down to a round floor."""
    x, y = BOWL_CENTRE
    rim, inside, floor = circle(x, y, 285), circle(x, y, 250), circle(x + 6, y - 10, 168)
    yield ground_shadow(x + 2, y - 32, 298, 308, 0.9)
    yield form(rim + circle(x, y - 22, 272), darker(TEAL, 0.15), edge=ink(TEAL), shade=0, shine=0)
    lip = radial(lighter(TEAL, 0.3), (0.8, TEAL), (0.93, lighter(TEAL, 0.12)), (1, darker(TEAL, 0.1)),
                 centre=(0.42, 0.58), radius=0.55)
    yield form(rim, TEAL, paint=lip, line=1.5, shade=0, shine=0)
    yield clip(rim - inside, blur(4, stroke(circle(x + 5, y - 6, 268), darker(TEAL, 0.22), 10, 0.6)))
    yield (fill(circle(*dot, 6.5), CREAM) for dot in ring(x, y, 36, 268))
    yield (glint(dx - 2, dy + 2, 2, 0.8) for dx, dy in ring(x, y, 36, 268))
    yield streak(arc(x, y, 279, 279, 100, 165), 5, 0.75)
    wall = radial(lighter(GLAZE, 0.55), (0.55, lighter(GLAZE, 0.2)), (0.85, GLAZE),
                  (1, darker(GLAZE, 0.14)), centre=(0.56, 0.42), radius=0.62)
    yield outline(inside, darker(TEAL, 0.3), 3), fill(inside, wall)
    yield clip(inside, blur(18, stroke(inside.moved(34, -38), darker(GLAZE, 0.42), 72, 0.85)))
    yield clip(inside, blur(10, stroke(inside.moved(-16, 18), WHITE, 26, 0.5)))
    hollow = radial(lighter(GLAZE, 0.7), (0.65, lighter(GLAZE, 0.35)), lighter(GLAZE, 0.1),
                    centre=(0.58, 0.4))
    yield blur(8, stroke(floor, darker(GLAZE, 0.22), 16, 0.6))
    yield fill(floor, hollow)
    yield stroke(floor.moved(2, -3), WHITE, 3, 0.5)
    yield stroke(circle(x, y, 240), WHITE, 4, 0.55)
    yield streak(arc(x, y, 214, 214, 290, 338), 15, 0.9), glint(*polar(x, y, 346, 214), 7)
    yield streak(arc(x, y, 226, 226, 120, 150), 6, 0.35)


@picture("FP_screen5_bowl_back", 372, 372)
def mixing_area():
    """Only its size counts."""
    yield None


def dusting(colours, grains, radius, cover, seed):
    """Powder that lies thick in the middle and thins out, so the fruit shows round it."""
    for x, y in scatter(circle(130, 130, 66), 9, seed, gap=30):
        yield glow(x, y, 58, 54, colours[0], cover)
    for reach in (60, 90, 122):
        yield specks(circle(130, 130, reach), grains // 3, colours, radius, seed + reach, 0.9)


@picture("FP_screen5_bowl_flour", 260, 260)
def flour():
    yield dusting([FLOUR, WHITE], 700, 1.5, 0.62, seed=1)
    drift = blob(130, 130, 58, 54, seed=3, wobble=0.2, lobes=13)
    yield blur(5, fill(drift.moved(4, -6), darker(FLOUR, 0.16)), fill(drift, FLOUR))
    yield glow(144, 116, 34, 30, darker(FLOUR, 0.14), 0.7), glow(120, 140, 36, 34, WHITE)
    yield specks(circle(130, 130, 66), 140, [WHITE, darker(FLOUR, 0.1)], 1.4, 3)


@picture("FP_screen5_bowl_sugar", 260, 260)
def sugar():
    yield dusting([WHITE, "#e8f3ff"], 420, 1.6, 0.2, seed=2)
    chance = seeded(2)
    for x, y in scatter(circle(130, 130, 96), 150, 2, gap=8):
        crystal = rect(x, y, 4.6, 4.6, 1).turned(chance.uniform(0, 90))
        yield outline(crystal, "#b9cbe6", 0.7), fill(crystal, WHITE)
    yield (fill(sparkle(x, y, 10), WHITE) for x, y in scatter(circle(130, 130, 108), 9, 5, gap=44))


@picture("FP_screen5_bowl_cinnamon", 260, 260)
def cinnamon():
    yield dusting([CINNAMON, CHOCOLATE, CARAMEL], 620, 1.4, 0.17, seed=3)


@picture("FP_screen5_bowl_lemon_zest", 150, 150)
def zest():
    """Fine curls fresh off the grater, on a haze of their own dust."""
    chance = seeded(4)
    yield glow(75, 75, 62, 58, LEMON, 0.5)
    yield specks(circle(75, 75, 52), 60, [LEMON, "#fff3a0"], 1.3, 4)
    for x, y in scatter(circle(75, 75, 54), 46, 4, gap=9):
        turn, length = chance.uniform(0, 360), chance.uniform(7, 12)
        curl = curve((-length, -2), (-length / 3, 3), (length / 3, -3), (length, 2))
        colour = chance.choice([LEMON, LEMON, YELLOW, "#e9e23a"])
        yield rod(curl.turned(turn, (0, 0)).moved(x, y), colour, 2.6, line=0.9, shine=0.7)


@picture("FP_screen5_bowl_lemon_juice1", 150, 150)
def lemon_juice():
    """A splash of juice with a pip and some pulp in it, glossy at the upper left."""
    juice = alpha("#fff06a", 0.55), alpha(LEMON, 0.8)
    splashes = circle(22, 112, 7), circle(130, 44, 8), circle(116, 126, 5), circle(34, 30, 4)
    for pool in (blob(75, 75, 52, 46, 5, 0.16), *splashes):
        yield fill(pool, radial(*juice, centre=(0.42, 0.6)))
        yield stroke(pool, darker(LEMON, 0.16), 2, 0.7)
    pool = blob(75, 75, 52, 46, 5, 0.16)
    chance = seeded(5)
    for x, y in scatter(pool.inset(10), 7, 5, gap=14):
        sac = drop(x, y, 5).turned(chance.uniform(0, 360), (x, y))
        yield fill(sac, "#fff7b0", 0.8), stroke(sac, darker(LEMON, 0.1), 1, 0.5)
    for x, y, turn in ((88, 62, 30), (62, 90, -50)):
        pip = drop(0, 0, 6).turned(turn, (0, 0)).moved(x, y)
        yield form(pip, "#f6efc9", line=1.2, shade=1.5, shine=0.7)
    yield gloss(*pool.at(0.3, 0.74), 17, 5, opacity=0.95)
    yield streak(arc(75, 75, 46, 40, 200, 250), 3, 0.5)
    yield (gloss(*splash.at(0.35, 0.7), 2.6, 1.4) for splash in splashes)


@picture("FP_screen5_fruit_plate", 176, 176, shadow=False)
@picture("FP_screen5_fruit_plate_shadow", 176, 176, shadow=True)
def fruit_plate(shadow):
    yield shadow and ground_shadow(90, 85, 86, 85, 1)
    yield plate(87, 91, 79, 79, trim=PINK, shadow=False)


@picture("FP_screen5_lemon", 130, 100)
def lemon():
    half = path("M65 92 C92 92 108 78 114 62 C126 58 126 44 114 40 C108 22 92 9 65 9")
    body = symmetric(half, 65)
    pores = specks(body, 70, darker(LEMON, 0.2), 1.1, 6, 0.5)
    yield form(body, LEMON, glow(6, 50, 26, 26, GREEN, 0.6), pores, shine=0.8)


@picture("FP_screen5_lemon_greater", 164, 300)
def grater():
    sheet = polygon((14, 14), (150, 14), (134, 232), (30, 232), radius=14)
    yield cast_shadow(sheet, 3, -4, 2)
    yield rod(path("M48 228 C42 296 122 296 116 228"), PINK, 17)
    yield form(sheet, STEEL, grater_teeth(), light="column", shine=0)
    yield streak(line((27, 46), (38, 204)), 4, 0.8)
    yield form(rect(24, 216, 116, 22, 10), PINK, light="roll")
    yield form(rect(9, 10, 146, 22, 10), PINK, light="roll")


def grater_teeth():
    for row, y in enumerate(range(62, 201, 22)):
        count = 4 + (row + 1) % 2
        for column in range(count):
            x = 82 + (column - (count - 1) / 2) * (21 - row * 0.5)
            yield fill(Shape(arc(x, y + 3, 6.5, 10, 180, 360).points), WHITE, 0.85)
            yield fill(ellipse(x, y + 3, 6.5, 4), SLATE)


@picture("FP_screen5_fruit_bowl_back", 290, 200)
def glass_bowl_back():
    bowl = GLASS_BOWL
    mouth = ellipse(bowl.x, bowl.y, bowl.rx, bowl.ry)
    yield ground_shadow(bowl.x + 4, 20, 104, 19)
    yield form(rect(bowl.x - 54, 6, 108, 20, 9), SKY, light="column", shine=0)
    yield fill(bowl.body + mouth, linear(alpha(GLASS, 0.7), alpha(SKY, 0.8)))
    yield stroke(mouth, ink(GLASS), 9), stroke(mouth, lighter(GLASS, 0.6), 4.5)


@picture("FP_screen5_fruit_bowl_frant", 290, 200)
def glass_bowl_front():
    bowl = GLASS_BOWL
    lip = arc(bowl.x, bowl.y, bowl.rx, bowl.ry, 180, 360)
    yield glass(bowl.body, opacity=0.24)
    yield streak(arc(bowl.x, 116, 112, 88, 300, 332), 5, 0.6)
    yield stroke(lip, ink(GLASS), 9), stroke(lip, lighter(GLASS, 0.6), 4.5)
