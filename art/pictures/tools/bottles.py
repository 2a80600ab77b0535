"""The milk jug and the lemon juice."""

import math

from kit import *

LEMON = "#ffe14d"


def cow_face():
    patch = fill(blob(-17, 18, 17, 16, seed=2), SLATE)
    for side in -1, 1:
        yield form(capsule((side * 13, 22), (side * 18, 33), 4, 2.5), GOLD)
        yield form(leaf((side * 18, 14), (side * 42, 18), 17), ROSE, edge=SLATE, shine=0)
    yield form(ellipse(0, 4, 24, 24), WHITE, patch, edge=SLATE, shine=0)
    yield form(ellipse(0, -12, 24, 14), ROSE, edge=SLATE, line=2.2, shine=0.4)
    for side in -1, 1:
        yield fill(circle(side * 10, 9, 4.6), WHITE), fill(circle(side * 10, 9, 3.4), "#2c3350")
        yield glint(side * 10 - 1, 10.2, 1.1), fill(ellipse(side * 9, -9, 2.2, 2.8), ink(ROSE))
    yield stroke(arc(0, -13, 8, 6, 215, 325), ink(ROSE), 2)


@picture("BP_screen1_milk", 170, 260, shadow=False)
@picture("BP_screen1_milk_shadow", 170, 260, shadow=True)
def milk_jug(shadow):
    body = path(
        "M5 199 C24 186 32 174 30 158 C28 134 12 112 12 72 C12 36 26 18 76 18"
        "C126 18 140 36 140 72 C140 112 120 136 120 166 Q120 190 128 210 L60 214 Z"
    )
    mouth = path(
        "M5 199 C28 206 34 226 78 226 C108 226 128 220 128 210"
        "C128 198 106 192 76 192 C50 192 30 194 5 199"
    )
    milk = form(ellipse(74, 202, 62, 16), MILK, line=0)
    shine = streak(curve((34, 128), (25, 104), (23, 78)), 6)
    collar = stroke(arc(76, 178, 54, 13, 180, 360), WHITE, 7)
    hem = [fill(circle(x, y, 11), WHITE) for x, y in ring(76, 46, 20, 68, 20) if y < 47]
    hem.append(stroke(arc(76, 36, 70, 22, 180, 360), WHITE, 20))
    yield shadow and ground_shadow(82, 22, 80, 20)
    yield rod(path("M120 184 C168 200 170 120 134 96"), BLUE, 12, line=3)
    yield form(body, BLUE, collar, hem, shine, light="column", shine=0)
    yield form(mouth, lighter(BLUE, 0.45), milk, edge=ink(BLUE), line=3, shine=0)
    yield stroke(mouth.grown(-1.5), WHITE, 3)
    yield fill(circle(78, 102, 45), WHITE, 0.45), place(cow_face(), 78, 100, scale=0.98)


def lemon_emblem(x, y):
    fruit = ellipse(x, y, 23, 18) + capsule((x - 23, y), (x + 23, y), 5.5)
    yield form(leaf((x + 8, y + 12), (x - 16, y + 30), 15), GREEN)
    yield form(fruit.turned(-22), LEMON, specks(fruit, 12, GOLD, 1, seed=1), line=2, shine=0.8)


@picture("FP_screen5_lemon_bottle", 130, 240, shadow=False)
@picture("FP_screen5_lemon_bottle_shadow", 130, 240, shadow=True)
def lemon_bottle(shadow):
    half = path("M65 192 H81 C81 160 115 152 115 100 C115 70 112 50 107 32 Q102 16 65 16")
    label = scallop(65, 86, 40, 43, count=16, depth=4)
    nozzle = polygon((54, 202), (60, 236), (70, 236), (76, 202), radius=4)
    ribs = [stroke(line((x, 186), (x, 202)), LEAF, 2) for x in range(51, 82, 7)]
    yield shadow and ground_shadow(68, 20, 60, 17)
    shine = streak(curve((48, 160), (32, 140), (24, 116)), 6, 0.75)
    yield form(symmetric(half, 65), LEMON, shine, light="column", shine=0)
    yield form(label, CREAM, edge=LEAF, line=3, shade=0, shine=0), lemon_emblem(65, 81)
    yield form(nozzle, GREEN, light="column", line=2.5)
    yield form(rect(44, 182, 42, 24, 7), GREEN, ribs, light="column", line=2.5)


@picture("FP_screen5_lemon_ani{1..3}", 40, 160)
def falling_juice(frame):
    """Starts at the upper left, where the mouth of the tipped bottle is."""

    def side(sign):
        for y in range(156, 40, -6):
            swell = math.sin(y / 11 + frame * math.tau / 3)
            yield 9 + (156 - y) / 50 + sign * (3.8 + swell), y

    juice = lighter(LEMON, 0.25)
    stream = smooth(*side(-1), *reversed(list(side(1))))
    yield form(stream, juice, light="column", edge=darker(LEMON, 0.2), line=1.5, shine=0.8)
    for x, y, radius in (12, 34 - 8 * frame, 4.5), (25, 74 - 18 * frame, 2.8):
        yield form(drop(x, y, radius), juice, edge=darker(LEMON, 0.2), line=1.3)
