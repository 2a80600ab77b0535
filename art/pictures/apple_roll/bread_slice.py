"""A slice of white bread: its crusts cut off one by one, then rolled flat."""

from kit import *

CRUMB = "#fff3d6"
CRUMB_SIDE = "#f8d898"
CRUMB_EDGE = "#c99a55"
BROWNED = "#dd9440"
CRUMB_PAINT = radial("#fffcf0", (0.65, CRUMB), "#fbdfa4", centre=(0.45, 0.55), radius=0.7)

SLICE = symmetric(
    path(
        "M155 295 C206 295 250 294 272 284 C294 272 294 236 279 222 C282 170 283 100 283 48"
        " C283 32 274 27 260 27 C224 26 190 26 155 26"
    ),
    155,
)
THICKNESS = 14

# The four cuts in the order they are made, each as the side of it that is kept.
CUTS = ("right", 264), ("left", 48), ("bottom", 48), ("top", 260)
OTHER_SIDE = {"right": "left", "left": "right", "bottom": "top", "top": "bottom"}

FLAT_SLICE = symmetric(
    path("M150 290 Q220 290 254 287 Q272 286 273 266 Q277 150 273 36 Q272 17 254 16 Q220 13 150 13"),
    150,
)


def pores(shape, count, squash=1):
    """The uneven holes of the crumb, each shaded under its upper edge and lit on its lower lip.

    Many small ones and a few larger: evenly sized round holes would read as cheese.
    """
    chance = seeded(7)
    for i, (x, y) in enumerate(scatter(shape, count, seed=7, gap=11)):
        r = chance.uniform(1.2, 2.6) if i % 4 else chance.uniform(2.8, 4.4)
        hole = blob(x, y, r * 1.5, r * squash, seed=i, wobble=0.3, lobes=6)
        hole = hole.turned(chance.uniform(-35, 35))
        yield fill(hole.moved(0.5, -1.2), WHITE, 0.85)
        yield fill(hole, mix(CRUMB_SIDE, CRUMB, 0.25), 0.75)
        yield fill(hole.scaled(0.8, 0.55).moved(-0.3, r * squash * 0.35), CRUMB_EDGE, 0.35)
    yield specks(shape, count * 2, [CRUMB_SIDE, "#fffdf6"], 0.8, seed=8, opacity=0.7)


def face():
    crumb = SLICE.grown(-10)
    rim = stroke(crumb, "#f6d394", 14, 0.55), stroke(crumb, "#efc27a", 5, 0.6)
    yield fill(SLICE, linear(lighter(BROWNED, 0.25), BROWNED, darker(BROWNED, 0.1), start=(0, 1), end=(1, 0)))
    yield clip(SLICE.grown(-2), stroke(SLICE.grown(-5), lighter(BROWNED, 0.35), 3, 0.6))
    yield outline(crumb, CRUST, 2.5)
    yield fill(crumb, CRUMB_PAINT)
    yield clip(crumb, blur(3, rim))  # the crumb toasts a little just inside the crust
    yield pores(crumb.grown(-8), 120)
    yield streak(curve((30, 252), (46, 280), (96, 289)), 3)


def piece_of_slice(top, crust_in_front, bare=False, thickness=THICKNESS):
    """Any part of the slice, with its near side showing. A `bare` one has no crust left."""
    block = top
    for depth in range(2, thickness + 1, 2):
        block += top.moved(0, -depth)
    side = darker(BROWNED, 0.15) if crust_in_front else CRUMB_SIDE
    yield outline(block, CRUMB_EDGE if bare else ink(CRUST), 2.5)
    yield fill(block, linear(lighter(side, 0.1), darker(side, 0.06), start=(0, 0), end=(1, 0)))
    yield clip(top, face())


def trimmed(cuts):
    rest = SLICE.within(**dict(CUTS[:cuts]))
    return rect(rest.left, rest.bottom, rest.width, rest.height, radius=10) if cuts == 4 else rest


@picture("AF_screen3_bread_1", 300, 300, cuts=0)
@picture("AF_screen3_bread_2", 300, 300, cuts=1)
@picture("AF_screen3_bread_4", 300, 300, cuts=2)
@picture("AF_screen3_bread_6", 300, 300, cuts=3)
@picture("AF_screen3_bread_10", 300, 300, cuts=4)
def slice_on_board(cuts):
    top = trimmed(cuts)
    yield cast_shadow(top, dx=2, dy=-THICKNESS - 4, softness=2.5)
    yield piece_of_slice(top, crust_in_front=cuts < 3, bare=cuts == 4)


# The side crusts are nudged away here; the screen itself moves the other two.
@picture("AF_screen3_bread_3", 300, 300, cut=0, nudge=8)
@picture("AF_screen3_bread_5", 300, 300, cut=1, nudge=-14)
@picture("AF_screen3_bread_7", 300, 300, cut=2, nudge=0)
@picture("AF_screen3_bread_9", 300, 300, cut=3, nudge=0)
def crust(cut, nudge):
    kept, at = CUTS[cut]
    strip = trimmed(cut).within(**{OTHER_SIDE[kept]: at})
    yield place(piece_of_slice(strip, crust_in_front=kept != "top"), nudge)


@picture("AF_screen3_bread_0", 150, 110, cuts=0)
@picture("AF_screen3_bread", 150, 110, cuts=4)
def slice_on_plate(cuts):
    drawing = piece_of_slice(trimmed(cuts), cuts == 0, bare=cuts == 4, thickness=38)
    small = place(drawing, 74, 62, scale=(0.5, 0.31), about=(155, 155))
    yield cast_shadow(small, dx=2, dy=-3, softness=1.5)
    bolder_edge = [place(small, dx, dy) for dx, dy in ring(0, 0, 8, 1.4)]
    yield tint(CRUMB_EDGE if cuts else ink(CRUST), 1, bolder_edge)
    yield small


def flat_slice():
    """The rolled slice, with its pores pressed shut and the marks of the pin across it."""
    top = FLAT_SLICE
    marks = [streak(curve((50, y), (150, y + 4), (250, y)), 9, 0.35) for y in range(60, 270, 48)]
    yield form(top.moved(0, -5), CRUMB_SIDE, edge=CRUMB_EDGE, line=2.5, shade=0, shine=0)
    yield outline(top.within(bottom=30), CRUMB_EDGE, 2.5)
    yield fill(top, CRUMB_PAINT)
    yield marks, pores(top.grown(-14), 90, squash=0.6)


@picture("AF_screen3_bread_11", 300, 300)
def flattened():
    yield cast_shadow(FLAT_SLICE, dx=3, dy=-7, softness=2)
    yield flat_slice()
