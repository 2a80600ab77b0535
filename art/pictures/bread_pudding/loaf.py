"""The loaf, whole and at each cut. All its pictures share one frame, so its pieces line up."""

from kit import *
from pictures.bread_pudding.morsels import CRUMB, LOAF_CRUST, bread_cube, pores

LOAF = path(
    "M76 62 H212 C262 62 286 84 286 134 C286 196 254 236 196 236 H92 "
    "C40 236 8 196 8 134 C8 84 30 62 76 62Z"
)
FIRST_CUT, SECOND_CUT = 190, 100
SLIDE = 40
FACE = 21  # half the width that a cut face shows


def _baked(shape):
    """The crust of the whole loaf, on the part `shape` of it."""
    dome = radial("#fbc56a", (0.5, LOAF_CRUST), "#c9742a", centre=(0.35, 0.72), radius=0.8)
    waist = curve((4, 136), (36, 110), (146, 100), (258, 110), (290, 136))
    flank = Shape(waist.points + [(290, 40), (4, 40)])
    slashes = [leaf((x - 20, 128), (x + 20, 216), 28) for x in (68, 146, 224)]
    crust = [
        fill(LOAF, dome),
        fill(flank, linear("#f0b566", "#fbdc9e", "#efb868")),
        stroke(waist.moved(0, -4), CARAMEL, 9, 0.3),
        stroke(waist, darker(LOAF_CRUST, 0.15), 2.5, 0.7),
        (form(slash, "#ffe6ae", edge=CARAMEL, line=2, shade=5, shine=0) for slash in slashes),
        specks(ellipse(146, 180, 124, 58), 70, CREAM, 1.4, opacity=0.8),
        pores(rect(24, 68, 246, 24), 22, "#f6cd88", 1.6),
        streak(curve((24, 156), (38, 196), (70, 221)), 7, 0.5),
    ]
    return form(shape, LOAF_CRUST, crust, shade=0, shine=0)


def _face(x):
    return rect(x - 2 * FACE + 8, LOAF.bottom, 2 * FACE, LOAF.height, FACE)


def _cut_face(x):
    face = _face(x)
    crumb = face.grown(-5).moved(1, 0)
    details = fill(crumb, lit(CRUMB, "flat")), pores(crumb.grown(-3), 34, CRUMB, 2.1, x)
    return form(face, LOAF_CRUST, details, line=2.5, shade=0, shine=0)


def _piece(left=None, right=None):
    """The loaf between two cuts; None is its own end. Only a cut on the right shows its face."""
    shape = LOAF.within(left=left + 10 if left else 0, right=right + 8 - FACE if right else 360)
    yield cast_shadow(shape + _face(right) if right else shape, 4, -7, 4)
    yield _baked(shape)
    yield right and _cut_face(right)


@picture("BP_screen3_bread_cut_1", 360, 300)
@picture("BP_screen3_bread_cut_2", 360, 300, right=FIRST_CUT)
@picture("BP_screen3_bread_cut_3", 360, 300, left=FIRST_CUT)
@picture("BP_screen3_bread_cut_4", 360, 300, left=FIRST_CUT, aside=SLIDE)
@picture("BP_screen3_bread_cut_5", 360, 300, right=SECOND_CUT)
@picture("BP_screen3_bread_cut_6", 360, 300, left=SECOND_CUT, right=FIRST_CUT)
@picture("BP_screen3_bread_cut_7", 360, 300, left=SECOND_CUT, right=FIRST_CUT, aside=SLIDE)
@picture("BP_screen3_bread_cut_8", 360, 300, right=SECOND_CUT, crumbs=True)
def loaf(left=None, right=None, aside=0, crumbs=False):
    yield crumbs and _crumbs(rect(104, 30, 44, 190), 12)
    yield place(_piece(left, right), aside)


def _crumbs(area, count):
    for seed, (x, y) in enumerate(scatter(area, count, seed=4, gap=12)):
        crumb = blob(x, y, 2.6 + seed % 3, 2.4, seed, 0.25, 6)
        yield form(crumb, CRUMB, edge=CARAMEL, line=1, shade=0, shine=0)


@picture("BP_screen3_bread_cut_9", 360, 300, lifted=False)
@picture("BP_screen3_bread_cut_10", 360, 300, lifted=True)
def diced_loaf(lifted):
    chance, (across, down) = seeded(1), (62, 48) if lifted else (76, 62)
    middle = 180 if lifted else 170
    yield not lifted and _crumbs(rect(14, 26, 320, 220), 46)
    for seed in range(12):
        row, column = divmod(seed, 4)
        x = middle + (column - 1.5) * across + (row % 2 - 0.5) * 14
        y = 152 + (1 - row) * down + chance.uniform(-5, 5)
        yield not lifted and ground_shadow(x + 4, y - 26, 44, 20)
        yield bread_cube(x, y, 76, seed)


@picture("BP_screen3_Cutting_line", 14, 240, start=(7, 8), end=(7, 236))
@picture("BP_screen3_Cutting_line1", 220, 14, start=(8, 7), end=(216, 7))
def cutting_guide(start, end):
    yield stroke(line(start, end), ink(PINK), 9, dash=(12, 18))
    yield stroke(line(start, end), WHITE, 5.5, dash=(12, 18))


@picture("BP_screen2_bread", 220, 130)
def two_loaves():
    for x, y, turn in ((76, 80, -8), (140, 66, 6)):
        yield ground_shadow(x + 3, y - 28, 70, 20)
        yield place(_baked(LOAF), x, y, turn, (0.47, 0.42), about=LOAF.centre)


@picture("BP_screen2_bread_plate", 250, 170)
def bread_plate():
    yield plate(123, 82, 118, 66, trim=PINK)
