"""Half an apple on the board: cut into three slices, laid across, and diced."""

from kit import *
from pictures.apple_roll.apple import CORE, CUT_FACE, FLESH, FLESH_EDGE, FLESH_SHADE, PIP
from pictures.apple_roll.apple import cut_face, cut_piece, flesh, peeler_marks, stalk
from pictures.apple_roll.apple_cubes import apple_cube

# The half lies on its cut side: a dome over an oval base.
X, BASE_Y, RX, RISE, NEAR = 138, 124, 104, 122, 48
DOME = Shape(arc(X, BASE_Y, RX, RISE, 0, 180).points + arc(X, BASE_Y, RX, NEAR, 180, 360).points)
OUTER_CUT, INNER_CUT = 210, 140


def dome():
    marks = [arc(X, BASE_Y + 4, RX + 2, lift, 0, 180) for lift in (52, 96)]
    marks.append(arc(X, BASE_Y + 4, RX + 2, 8, 180, 360))
    crown = form(scallop(X + RX, BASE_Y + 14, 27, 38, count=7, depth=4), RED, shine=0)
    calyx = glow(X - RX, BASE_Y + 4, 22, 26, FLESH_EDGE, 0.7)
    return flesh(DOME, peeler_marks(marks), crown, calyx)


def dome_slice(left=0, right=280, shift=0, opened=False):
    """An `opened` slice has been drawn away from its neighbour, and shows its cut face."""
    yield place(cast_shadow(DOME.within(left=left, right=right), dy=-7), shift)
    yield place(cut_piece(DOME, dome(), left, right), shift)
    if opened:
        cut = DOME.within(left=left, right=left + 1)
        x, y = left + shift + 1, cut.centre[1]
        face = ellipse(x, y, cut.height * 0.09, cut.height / 2)
        yield cut_face(face, core_at=(x, y - 14) if left == INNER_CUT else None)
    if right > OUTER_CUT:
        yield place(stalk(), X + RX - 12 + shift, BASE_Y + 14, turn=48, scale=0.62, about=(140, 209))


@picture("AF_screen1_apple_cut_14", 280, 280)
@picture("AF_screen1_apple_cut_15", 280, 280, right=OUTER_CUT)
@picture("AF_screen1_apple_cut_16", 280, 280, left=OUTER_CUT, shift=5)
@picture("AF_screen1_apple_cut_17", 280, 280, left=OUTER_CUT, shift=24, opened=True)
@picture("AF_screen1_apple_cut_18", 280, 280, right=INNER_CUT)
@picture("AF_screen1_apple_cut_19", 280, 280, left=INNER_CUT, right=OUTER_CUT, shift=5)
@picture("AF_screen1_apple_cut_20", 280, 280, left=INNER_CUT, right=OUTER_CUT, shift=8, opened=True)
@picture("AF_screen1_apple_cut_21", 280, 280, right=INNER_CUT, shift=-20)
def half_apple(**part):
    yield dome_slice(**part)


THICKNESS = 17
DICING_CUTS = (280, 210, 155, 100, 0)


def lying_slices():
    """The top faces of three slices, the farthest first: a round back, and a hollow for the core."""
    for y, reach in zip(SLICE_ROWS, (100, 108, 100)):
        half = path(f"M0 60 C{reach * 0.6} 60 {reach} 40 {reach} 4 Q{reach} -6 {reach - 12} -4")
        hollow = path("M36 4 C20 5 18 13 0 13")
        yield symmetric(Shape(half.points + hollow.points), 0).moved(152, y)


SLICE_ROWS = (196, 126, 56)


def pip(x, y, turn):
    seed = form(drop(0, 0, 5.5).scaled(0.8, 1.1, about=(0, 0)), PIP, line=1.2, shine=0.9)
    return place(seed, x, y, turn)


def cores():
    """The core's heart-shaped line round each hollow, and the pips of the slice cut through it."""
    for row, y in enumerate(SLICE_ROWS):
        arch = curve((110, y + 2), (118, y + 26), (138, y + 38), (152, y + 34))
        arch = Shape(arch.points + arch.mirrored(152).points[::-1])
        yield fill(arch, CORE, 0.55)
        yield stroke(arch, darker(CORE, 0.2), 2.2, 0.8)
        if row == 1:
            yield pip(142, y + 17, 24), pip(162, y + 17, -24)  # tips towards the core's heart


def slab(top):
    """A flat piece of apple with its near side showing."""
    block = top
    for depth in range(2, THICKNESS + 1, 3):
        block += top.moved(0, -depth)
    juice = specks(top, round(top.width / 9), WHITE, 1.4, seed=round(top.left), opacity=0.9)
    face = linear(CUT_FACE, FLESH)
    yield outline(block, FLESH_EDGE, 3)
    yield fill(block, linear(FLESH, FLESH_SHADE, start=(0, 1), end=(0.2, 0.2)))
    yield form(top, FLESH, cores(), juice, paint=face, light="flat", line=0, shade=0)


def slabs(tops):
    yield cast_shadow(sum(tops[1:], tops[0]), dy=-THICKNESS - 6)
    yield map(slab, tops)


@picture("AF_screen1_apple_cut_22", 280, 280, cuts=0)
@picture("AF_screen1_apple_cut_23", 280, 280, cuts=1)
@picture("AF_screen1_apple_cut_25", 280, 280, cuts=2)
@picture("AF_screen1_apple_cut_27", 280, 280, cuts=3)
def slices_left(cuts):
    yield slabs([top.within(right=DICING_CUTS[cuts]) for top in lying_slices()])


@picture("AF_screen1_apple_cut_24", 280, 280, column=0, shift=11)
@picture("AF_screen1_apple_cut_26", 280, 280, column=1, shift=6)
@picture("AF_screen1_apple_cut_28", 280, 280, column=2, shift=2)
@picture("AF_screen1_apple_cut_29", 280, 280, column=3, shift=-8)
def diced_column(column, shift):
    chance, right, left = seeded(column), DICING_CUTS[column], DICING_CUTS[column + 1]
    dice = (top.within(left=left + 4, right=right - 3) for top in lying_slices())
    yield slabs([die.turned(chance.uniform(-6, 6)).moved(shift, 0) for die in dice])


@picture("AF_screen1_apple_cut_30", 220, 170)
def heap_of_cubes():
    rows = (106, (66, 152)), (84, (40, 88, 134, 180)), (50, (62, 110, 158)), (126, (110,))
    spots = [(x, y) for y, xs in rows for x in xs] + [(84, 92), (138, 90)]
    yield ground_shadow(112, 50, 106, 44)
    for number, (x, y) in enumerate(spots):
        yield apple_cube(x, y, number % 5, size=58)
