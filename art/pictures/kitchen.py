"""The room: its wall, and the table that everything stands on."""

from kit import *

WIDTH = 768
TILE = 64


def tiles():
    yield fill(rect(0, 0, WIDTH, 1024), linear("#b9e8de", (0.3, "#a3dcd1"), "#9bd6cb"))
    for row in range(17):
        for column in range(WIDTH // TILE):
            left, bottom = column * TILE + 2, row * TILE - 8
            strength = 0.5 if (row + column) % 2 else 0.36
            glaze = linear(alpha(WHITE, strength + 0.14), alpha(WHITE, strength - 0.08))
            yield fill(rect(left, bottom, TILE - 4, TILE - 4, 9), glaze)
            yield streak(arc(left + 15, bottom + 45, 9, 9, 95, 175), 2.5, 0.5)


def cloud(x, y, size):
    puffs = rect(-34, -12, 70, 22, 11) + circle(-10, 8, 17) + circle(14, 6, 13)
    return place(fill(puffs, linear(WHITE, WHITE, "#e4f2ff")), x, y, scale=size)


def apple_tree(x, y):
    crown = scallop(x, y + 34, 21, 20, 8, 4)
    apples = [fill(circle(*spot, 2.6), RED) for spot in ring(x, y + 34, 5, 11, start=60)]
    yield rod(line((x, y), (x, y + 20)), CINNAMON, 5, line=1)
    yield form(crown, GREEN, apples, edge=LEAF, shine=0.3)


def garden():
    yield fill(rect(270, 820, 228, 180), linear("#8fd6ff", "#eaf9ff"))
    yield glow(418, 950, 52, 52, "#fff7c2"), form(circle(418, 950, 17), YELLOW, edge=GOLD)
    yield cloud(346, 932, 0.8), cloud(448, 918, 0.55)
    yield fill(ellipse(450, 826, 110, 62), "#c2eba0")
    yield fill(ellipse(320, 816, 120, 62), linear("#a8e08a", "#6cc455"))
    yield apple_tree(424, 852)
    yield specks(rect(290, 834, 90, 26), 14, [WHITE, YELLOW, ROSE], 2.2, seed=2)


def curtain():
    """The left one."""
    cloth = path(
        "M248 1008 H336 C334 960 312 914 276 892 C286 868 292 846 290 822"
        "Q280 813 269 820 Q258 812 246 820 Q252 860 250 892 Q244 950 248 1008"
    )
    folds = path("M272 1006 Q272 940 260 896 M302 1006 Q298 940 268 896 M264 884 Q270 850 269 822")
    dots = [fill(circle(x, y, 3.2), WHITE, 0.8) for x, y in scatter(cloth, 40, seed=1, gap=19)]
    pleats = stroke(folds, darker(ROSE, 0.2), 3, 0.7)
    yield form(cloth, ROSE, pleats, dots, light="column", edge=darker(ROSE, 0.34), line=3, shine=0)
    yield form(capsule((251, 893), (276, 889), 6), YELLOW, light="roll")


def window():
    frame, pane = rect(264, 820, 240, 184, 20), rect(277, 833, 214, 160, 12)
    bars = stroke(path("M384 833 V993"), WHITE, 8)
    yield form(frame, WHITE, light="flat", edge=darker(MINT, 0.25), shade=4, shine=0)
    yield clip(pane, garden(), stroke(pane, SLATE, 5, 0.15), bars)
    yield form(rect(254, 810, 260, 15, 7), WHITE, light="roll", edge=darker(MINT, 0.3), line=2.5)
    yield curtain(), place(curtain(), WIDTH, 0, scale=(-1, 1))
    yield form(rect(238, 1003, 292, 12, 6), WOOD, light="roll", line=2.5)
    yield (form(circle(x, 1009, 10), WOOD, line=2.5) for x in (236, 532))


def jar(x, y, height, colour, emblem):
    label = fill(ellipse(x, y + height * 0.45, 15, 13), CREAM)
    mark = fill(emblem(x, y + height * 0.45, 8), darker(colour, 0.15))
    yield form(rect(x - 23, y, 46, height, 13), colour, label, mark, light="column", line=2.5)
    yield form(circle(x, y + height + 12, 5), WOOD, line=2)
    yield form(rect(x - 19, y + height - 2, 38, 11, 5), WOOD, light="roll", line=2)


def shelf():
    for x in 44, 186:
        bracket = path(f"M{x - 7} 792 V776 Q{x} 766 {x + 7} 776 V792 Z")
        yield form(bracket, darker(WOOD, 0.12), line=2, shine=0)
    yield jar(52, 802, 52, GOLD, star), jar(114, 802, 60, PINK, heart)
    yield jar(176, 802, 48, LILAC, circle)
    yield form(rect(12, 789, 206, 12, 6), WOOD, light="roll", line=2.5)


def whisk(x, top):
    for width in 17, 8:
        half = path(f"M0 -44 C{width} -70 {width * 1.6} -108 0 -110").moved(x, top)
        yield rod(symmetric(half, x), STEEL, 2.2, line=1.2)
    yield form(capsule((x, top - 6), (x, top - 44), 6, 5), PINK, light="column", line=2)


def turner(x, top):
    blade = polygon((-11, -66), (11, -66), (19, -114), (-19, -114), radius=8).moved(x, top)
    slots = stroke(path("M-5 -80 L-8 -104 M0 -80 V-104 M5 -80 L8 -104").moved(x, top), ink(GOLD))
    yield form(blade + capsule((x, top - 6), (x, top - 70), 5.5, 4), GOLD, slots, line=2, shine=0)


def utensil_rail():
    yield form(rect(544, 944, 92, 10, 5), WOOD, light="roll", line=2.5)
    yield whisk(567, 938), turner(613, 938)
    yield (rod(line((x, 949), (x, 932)), STEEL, 3, line=1.5) for x in (567, 613))


@picture("bg", WIDTH, 1024, opaque=True)
def wall():
    furniture = group(window(), shelf(), utensil_rail())
    yield tiles()
    yield fade(0.3, blur(3, place(tint(darker(MINT, 0.5), 1, furniture), 4, -6)))
    yield furniture


def plank(bottom, height, seed):
    chance = seeded(seed)
    grain = darker(WOOD, 0.15)
    board = rect(0, bottom, WIDTH, height)
    yield fill(board, chance.choice([WHITE, WOOD]), chance.uniform(0.03, 0.12))
    for x, y in scatter(rect(-120, bottom + 14, WIDTH + 80, height - 28), 15, seed, gap=24):
        length = chance.uniform(110, 300)
        wave = curve(*((x + length * i / 3, y + chance.uniform(-3, 3)) for i in range(4)))
        light = chance.random() < 0.3
        yield stroke(wave, WHITE if light else grain, chance.uniform(1.5, 3), 0.2)
    if seed % 2:
        x, y = board.at(chance.choice([0.08, 0.9]), chance.uniform(0.35, 0.65))
        knot = curve(*(polar(x, y, 45 * i, 4 + i * 2.4, 1 + i * 0.6) for i in range(19)))
        yield stroke(knot, grain, 2, 0.22)
    yield stroke(line((0, bottom), (WIDTH, bottom)), grain, 3, 0.55)
    yield stroke(line((0, bottom - 3), (WIDTH, bottom - 3)), WHITE, 2, 0.3)


def table_top(joints):
    """Planks between the heights in `joints`, and a raised edge along the wall."""
    top = joints[-1]
    yield fill(rect(0, 0, WIDTH, top), linear(TABLE, "#e6ab6c"))
    yield (plank(low, high - low, seed) for seed, (low, high) in enumerate(zip(joints, joints[1:])))
    yield glow(300, top * 0.66, 460, top * 0.45, "#fff3d6", 0.3)
    yield fill(rect(0, top - 40, WIDTH, 26), linear(alpha(BROWN, 0.2), alpha(BROWN, 0)))
    yield fill(rect(0, top - 16, WIDTH, 16), lit("#d6975a", "roll"))
    yield (stroke(line((0, y), (WIDTH, y)), darker(WOOD, 0.34), 2.5) for y in (top - 1, top - 16))


@picture("table", WIDTH, 758, opaque=True)
def table():
    yield table_top([-6, 156, 302, 434, 552, 654, 758])


@picture("table_topview", WIDTH, 906, opaque=True)
def table_from_above():
    yield table_top(range(-4, 907, 130))
