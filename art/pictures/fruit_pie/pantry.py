"""What the dough is made from: the flour bag, the jug of water and the salt shaker."""

from kit import *
from pictures.tools.shakers import shaker

PAPER = "#fbf1dc"
KRAFT = "#c98f52"
WATER = "#8fd3ff"


def wheat(x, y, size):
    """An ear of wheat on its stalk, `size` high, standing on (x, y)."""
    grain = darker(GOLD, 0.05)
    yield rod(line((x, y), (x, y + size * 0.9)), grain, size * 0.07, line=1.2, shine=0)
    for step in range(4):
        height = y + size * (0.3 + 0.17 * step)
        for side in -1, 1:
            tip = x + side * size * 0.2, height + size * 0.16
            yield form(leaf((x, height), tip, size * 0.1), grain, line=1.2, shade=0, shine=0.4)
    yield form(leaf((x, y + size * 0.86), (x, y + size * 1.06), size * 0.08), grain, line=1.2)


def _crinkled(left, right, y, teeth, height):
    """A torn paper edge from right to left."""
    step = (right - left) / teeth
    return [(right - step * i / 2, y + height * (i % 2)) for i in range(2 * teeth + 1)]


@picture("FP_screen1_flour", 230, 320, shadow=False)
@picture("FP_screen1_flour_shadow", 230, 320, shadow=True)
def flour_bag(shadow):
    """Open at the top, where the flour heaps up highest at (61, 302)."""
    ink_line = darker(KRAFT, 0.2)
    front = polygon((18, 60), (20, 26), (210, 26), (212, 60), *_crinkled(26, 204, 278, 8, 12))
    back = polygon((30, 270), *_crinkled(34, 196, 292, 7, 10)[::-1], (200, 270))
    heap = mound(64, 280, 56, 24, seed=3, ry=10) + mound(140, 280, 58, 16, seed=5, ry=10)
    band = stroke(line((10, 58), (220, 58)), BLUE, 16)
    seam = stroke(line((10, 68), (220, 68)), lighter(BLUE, 0.3), 3)
    folds = ((40, 262), (46, 200), (40, 120)), ((188, 266), (182, 196), (190, 96))
    creases = [stroke(curve(*points), darker(PAPER, 0.12), 3, 0.8) for points in folds]
    label = ellipse(115, 160, 66, 58)
    yield shadow and ground_shadow(118, 28, 112, 22)
    yield form(back, darker(PAPER, 0.12), edge=ink_line, line=2.5, shade=0, shine=0)
    grains = specks(heap, 30, [WHITE, "#ead9bd"], 1.4)
    yield form(heap, FLOUR, grains, edge=darker(FLOUR, 0.3), line=2, shade=4, shine=0.7)
    yield form(front, PAPER, creases, band, seam, light="column", edge=ink_line, shine=0.4)
    yield outline(label, WHITE, 5), form(label, BLUE, light="ball", line=0, shade=6)
    yield wheat(115, 168, 38)
    yield text("Flour", 115, 142, 30, WHITE, edge=ink(BLUE), edge_width=2.5)


class Jug:
    """A glass jug in three layers round its water: the back and handle, the water, the front."""

    BODY = symmetric(path("M112 206 H150 C168 196 196 182 196 120 C196 60 184 22 112 22"), 112)
    SPOUT = path("M40 178 C32 190 26 198 18 204 C34 212 60 214 80 206 Z")

    @classmethod
    def glass(cls):
        return cls.BODY + cls.SPOUT

    @classmethod
    def inside(cls):
        return cls.BODY.grown(-7)


@picture("FP_screen1_waterjug_back", 230, 240, shadow=False)
@picture("FP_screen1_waterjug_back_shadow", 230, 240, shadow=True)
def jug_back(shadow):
    handle = path("M186 176 C224 176 224 64 192 56")
    yield shadow and ground_shadow(116, 26, 98, 17)
    yield rod(handle, BLUE, 14, line=3)
    yield fill(Jug.glass(), lighter(GLASS, 0.4), 0.55)
    yield fill(Jug.inside(), linear(alpha(WHITE, 0.5), alpha(GLASS, 0.3)))


@picture("FP_screen1_waterjug_water", 230, 240, tipped=False)
@picture("FP_screen1_waterjug_water_1", 230, 240, tipped=True)
def jug_water(tipped):
    """Tipped, the jug is turned 60 degrees anticlockwise, so its water gathers at the spout."""
    inside = Jug.inside()
    if tipped:
        down = polar(0, 0, 180 + 30, 1)
        across = (-down[1], down[0])
        level = (60, 150)
        water = inside.cut(level, (level[0] - across[0], level[1] - across[1]))
        ends = [(level[0] + across[0] * k, level[1] + across[1] * k) for k in (-200, 200)]
        surface = stroke(line(*ends), lighter(WATER, 0.6), 5, 0.8)
        edge = darker(WATER, 0.3)
        yield form(water, WATER, surface, light="column", edge=edge, line=1.5, shine=0)
        return
    water = inside.within(top=140) + ellipse(112, 140, 78, 10)
    surface = liquid(112, 140, 78, 10, lighter(WATER, 0.2))
    yield form(water, WATER, light="column", edge=darker(WATER, 0.3), line=1.5, shine=0)
    yield surface


@picture("FP_screen1_waterjug_frant", 230, 240)
def jug_front():
    rim = ellipse(112, 206, 40, 8)
    ticks = [stroke(line((68, y), (84, y)), WHITE, 3, 0.8) for y in (70, 100, 130)]
    drops = [fill(drop(x, y, 7), WHITE, 0.55) for x, y in ((140, 92), (154, 124), (132, 150))]
    yield glass(Jug.glass(), line=3.5, opacity=0.1)
    yield ticks, drops
    yield stroke(rim, ink(GLASS), 3), stroke(rim.moved(0, -2), WHITE, 2, 0.8)


def salt_crystals():
    """A little heap with two grains, for the shaker's label."""
    yield form(mound(0, -14, 26, 24, seed=2, ry=8), WHITE, edge=SLATE, line=2, shine=0.7)
    for x, y, turn in (-14, 12, 12), (12, 16, -20):
        yield cube(x, y, 14, CHINA, turn)


@picture("FP_screen1_salt{,1,_shadow}", 168, 280)
def salt_shaker(state):
    yield shaker(CHINA, BLUE, salt_crystals(), state)
