"""The apple from whole to halved, and its peeler. All frames share one canvas and line up."""

from kit import *

# Apple flesh is near white with a green-gold cast; any yellower and the slices read as banana.
FLESH = "#fff5d8"
FLESH_SHADE = "#efdc9c"
FLESH_EDGE = "#b99a4e"
CUT_FACE = "#fffef6"
CORE = "#e6dc9a"
PIP = "#6e3a1c"

AXIS = 140
APPLE = symmetric(
    path("M140 222 C170 250 250 246 250 156 C250 96 212 34 172 34 C158 34 150 41 140 41"), AXIS
)

# Where the bands of peel meet at the apple's widest, from the right; the peeler runs between them.
SEAMS = (330, 218, 175, 125, 80, -50)
FIRST_CUT = 160

# The peeler cannot reach into the hollow round the stalk.
CROWN = scallop(AXIS, 216, 34, 23, count=7, depth=4)


def seam(number):
    profile = (0.3, 275), (0.74, 218), (1, 150), (0.8, 76), (0.36, 10)
    return curve(*((lerp(AXIS, SEAMS[number], bulge), y) for bulge, y in profile))


def between_seams(first, last):
    def edge(number):
        outermost = number in (0, len(SEAMS) - 1)
        return [(SEAMS[number], 275), (SEAMS[number], 10)] if outermost else seam(number).points

    return Shape(edge(first) + edge(last)[::-1])


def dimple(colour):
    yield glow(AXIS, 212, 44, 20, colour, 0.6)
    yield stroke(curve((116, 212), (140, 203), (164, 212)), colour, 3.5, 0.8)


def in_its_skin():
    blush = glow(196, 196, 74, 60, GOLD, 0.5), glow(120, 50, 110, 60, JAM, 0.5)
    freckles = specks(APPLE, 46, "#ffd9a8", 1.3, seed=4, opacity=0.6)
    shine = streak(curve((54, 150), (60, 184), (84, 210)), 13, 0.6), glint(56, 126, 6, 0.6)
    return form(APPLE, RED, blush, freckles, dimple(ink(RED)), shine, shine=0)


def peeler_marks(seams):
    for mark in seams:
        yield stroke(mark, FLESH_SHADE, 2.5, 0.8)
        yield streak(mark.moved(3, 0), 3, 0.6)


def flesh(shape, *details):
    juice = specks(shape, round(shape.width / 6), WHITE, 1.5, seed=2, opacity=0.8)
    paint = radial(CUT_FACE, (0.5, FLESH), FLESH_SHADE, centre=(0.36, 0.7), radius=0.8)
    return form(shape, FLESH_SHADE, juice, details, paint=paint, edge=FLESH_EDGE, shine=0.8)


def peeled():
    yield flesh(APPLE, peeler_marks(map(seam, range(1, 5))))
    yield clip(APPLE.grown(2), outline(CROWN, darker(RED, 0.3), 2))
    yield clip(CROWN, in_its_skin())


def stalk():
    yield rod(curve((140, 209), (139, 236), (130, 262)), CHOCOLATE, 9)
    vein = stroke(curve((136, 248), (110, 259), (82, 264)), ink(LEAF), 2, 0.6)
    yield form(leaf((135, 248), (68, 267), 32), GREEN, vein, edge=ink(LEAF))


def apple_shadow():
    return ground_shadow(148, 44, 112, 32)


@picture("AF_screen1_apple_cut_1", 280, 280, bands_off=0)
@picture("AF_screen1_apple_cut_2", 280, 280, bands_off=1)
@picture("AF_screen1_apple_cut_4", 280, 280, bands_off=2)
@picture("AF_screen1_apple_cut_6", 280, 280, bands_off=3)
@picture("AF_screen1_apple_cut_8", 280, 280, bands_off=4)
@picture("AF_screen1_apple_cut_11", 280, 280, bands_off=5)
def apple(bands_off):
    yield apple_shadow()
    yield bands_off > 0 and peeled()
    yield bands_off < 5 and peel(bands_off, 5)
    yield stalk()


def peel(first_seam, last_seam):
    yield clip(between_seams(first_seam, last_seam), in_its_skin())
    cut_edges = [seam(number) for number in (first_seam, last_seam) if 0 < number < 5]
    yield clip(APPLE.grown(3), [stroke(edge, darker(RED, 0.3), 3) for edge in cut_edges])


@picture("AF_screen1_apple_cut_3", 280, 280, band=0)
@picture("AF_screen1_apple_cut_5", 280, 280, band=1)
@picture("AF_screen1_apple_cut_7", 280, 280, band=2)
@picture("AF_screen1_apple_cut_9", 280, 280, band=3)
@picture("AF_screen1_apple_cut_10", 280, 280, band=4)
def strip_of_peel(band):
    yield erase(CROWN, peel(band, band + 1))


def cut_piece(whole, surface, left=-1e4, right=1e4):
    """The part of a drawn `surface` between two cuts, with an outline of its own."""
    piece = whole.within(left=left, right=right)
    return outline(piece, FLESH_EDGE, 3.5) + clip(piece, surface)


def cut_face(shape, core_at=None):
    """Freshly cut flesh, seen almost edge on; with the core and two pips if it went through them."""
    details = []
    if core_at:
        x, y = core_at
        details.append(fill(ellipse(x, y, shape.width * 0.3, shape.height * 0.2), FLESH))
        details += [form(drop(x, y + dy, 4).scaled(0.9, 1.3), CHOCOLATE, line=1) for dy in (9, -13)]
    paint = linear(WHITE, CUT_FACE, FLESH)
    return form(shape, CUT_FACE, details, paint=paint, edge=FLESH_EDGE, line=2.5, shade=0, shine=0)


@picture("AF_screen1_apple_cut_12", 280, 280)
def larger_part():
    yield cast_shadow(APPLE.within(right=FIRST_CUT))
    yield cut_piece(APPLE, peeled(), right=FIRST_CUT)
    yield stalk()


@picture("AF_screen1_apple_cut_13", 280, 280)
def smaller_part():
    x, y = FIRST_CUT, 135
    part = [
        cast_shadow(APPLE.within(left=x), dx=0, softness=2),
        cut_piece(APPLE, peeled(), left=x),
        cut_face(ellipse(x + 2, y, 17, 99), core_at=(x + 2, y)),
    ]
    yield place(part, 24, 0)


@picture("AF_screen1_peeler", 130, 280)
def peeler_blade():
    slot = fill(rect(30, 247, 70, 6, radius=3), SLATE)
    yield form(rect(14, 238, 102, 24, radius=8), STEEL, slot, light="roll", edge=SLATE, line=2.5)


@picture("AF_screen1_peeler1", 130, 280)
def peeler_frame():
    half = "M65 184 C86 184 102 208 102 256 C102 274 123 274 123 256 C123 200 106 172 88 148"
    grip = " C78 130 90 84 90 42 C90 22 78 14 65 14"
    frame = symmetric(path(half + grip), 65) - circle(65, 38, 8)
    pad = form(capsule((65, 72), (65, 140), 13, 9), lighter(GREEN, 0.6), line=0, shine=0)
    ribs = [stroke(line((59, y), (71, y)), GREEN, 3) for y in range(76, 136, 13)]
    shine = streak(curve((15, 236), (22, 200), (42, 168)), 5)
    yield cast_shadow(frame, dx=2, softness=2)
    yield form(frame, GREEN, pad, ribs, shine, edge=ink(LEAF), shade=7, shine=0)
    yield [form(circle(x, 251, 4.5), STEEL, edge=SLATE, line=1.5) for x in (17, 113)]
