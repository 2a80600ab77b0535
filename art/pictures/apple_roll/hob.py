"""The table-top hob from above, its frying pan, and what seasons the apples in it."""

from kit import *

ENAMEL = "#8fd9ce"
IRON = "#565f7a"
NON_STICK = "#6e5a56"

PAN_X, PAN_Y, PAN_RADIUS = 236, 377, 202
BURNER = 330, 272  # under the middle of the pan
KNOB = 101, 102
DISPLAY = 574, 90


def burner():
    yield form(circle(*BURNER, 232), IRON, paint=darker(IRON, 0.3), shade=0, shine=0)
    yield stroke(circle(*BURNER, 231), STEEL, 5)
    for corner in (45, 135, 225, 315):
        arm = capsule(polar(*BURNER, corner, 150), polar(*BURNER, corner, 226), 9)
        yield form(arm, lighter(IRON, 0.15), light="flat")


def knob_scale():
    yield fill(circle(*KNOB, 50), darker(ENAMEL, 0.14))
    for step in range(5):
        colour = mix(YELLOW, RED, step / 4) if step else WHITE
        yield form(circle(*polar(*KNOB, 180 - 22.5 * step, 60), 3.5 + step * 0.7), colour, line=1.5)


@picture("AF_screen2_stove", 680, 520)
def hob():
    top, side = rect(14, 30, 648, 484, radius=56), rect(14, 14, 648, 300, radius=56)
    yield cast_shadow(side + top, dx=6, dy=-5, softness=3)
    yield form(side, darker(ENAMEL, 0.25), light="flat", edge=ink(ENAMEL), shine=0)
    yield form(top, ENAMEL, stroke(top.grown(-11), WHITE, 3, 0.55), light="flat", shade=8)
    yield streak(curve((42, 400), (48, 466), (110, 486)), 9)
    yield burner()
    yield knob_scale()
    yield [form(heart(x, y, r), PINK) for x, y, r in ((600, 452, 22), (622, 408, 12))]


@picture("AF_screen2_fire", 480, 480)
def ring_of_flames():
    x, y, count = 230, 252, 36
    yield glow(x, y, 228, 228, ORANGE)
    for step in range(count):
        height = 1 if step % 2 else 0.72
        tongue = path("M-18 0 C-22 18 -2 20 2 34 C14 24 22 14 18 0 Z").scaled(1, height, (0, 0))
        flame = [
            fill(tongue, linear("#ff5a36", ORANGE, GOLD)),
            fill(tongue.scaled(0.55, 0.68, about=(0, 0)), linear(YELLOW, CREAM)),
        ]
        yield place(flame, x, y, turn=360 * step / count, about=(0, -194))


@picture("AF_screen2_stove_off", 90, 90, lit_up=False)
@picture("AF_screen2_stove_on", 90, 90, lit_up=True)
def knob(lit_up):
    turn, colour = (0, RED) if lit_up else (-90, PINK)
    grip = capsule((45, 22), (45, 68), 11, 8).turned(turn, about=(45, 45))
    yield form(circle(45, 45, 40), CHINA, edge=SLATE, line=2.5, shine=0)
    yield form(circle(45, 45, 32), colour, shine=0.4)
    yield cast_shadow(grip, dx=2, dy=-3, softness=1.5)
    yield form(grip, WHITE, edge=ink(colour), line=2)
    yield fill(circle(*polar(45, 45, 90 - turn, 21), 4.5), ORANGE if lit_up else SLATE)


SCREEN = rect(6, 13, 119, 50, radius=6)  # "100 C" needs nearly the whole width


@picture("AF_screen2_stove_tem", 130, 70)
def display():
    yield form(rect(2, 6, 126, 62, radius=10), CHINA, light="flat", edge=SLATE, line=1.8)
    yield form(SCREEN, SLATE, paint=linear("#1e2540", "#39456b"), line=1.5, shade=0, shine=0)


@picture("AF_screen2_stove_tem1", 130, 70)
def display_glass():
    for x, width in ((36, 22), (59, 6)):
        yield clip(SCREEN, stroke(line((x, 0), (x + 28, 70)), WHITE, width, 0.12))


@picture("mixer_wire", 200, 90)
def cord():
    lead = curve((44, 45), (70, 34), (96, 52), (124, 58), (156, 45), (200, 45))
    yield [form(rect(5, y, 20, 5, radius=2), STEEL, line=1.5) for y in (36, 49)]
    yield stroke(lead.moved(2, -6), BROWN, 11, 0.2)
    yield rod(lead, CHINA, 9)
    yield form(rect(20, 30, 30, 30, radius=9), CHINA)


def pan_handle():
    neck = polygon((PAN_X - 30, 190), (PAN_X - 17, 130), (PAN_X + 17, 130), (PAN_X + 30, 190))
    grip = capsule((PAN_X, 42), (PAN_X, 128), 30, 23) - circle(PAN_X, 40, 10)
    yield cast_shadow(grip + neck, dx=6, dy=-4)
    yield form(neck, STEEL, light="column", edge=SLATE)
    yield form(grip, RED, light="column")


@picture("AF_screen2_pan", 452, 584)
def frying_pan():
    def disc(radius):
        return circle(PAN_X, PAN_Y, radius)

    # The wall is hollow, so it is lit on the side away from the light.
    wall = linear("#3f3133", lighter(NON_STICK, 0.25), start=(0.2, 0.9), end=(0.8, 0.1))
    floor = radial(lighter(NON_STICK, 0.2), NON_STICK, centre=(0.55, 0.45), radius=0.6)
    yield pan_handle()
    yield form(disc(PAN_RADIUS), RED, shade=5, shine=0)
    yield streak(arc(PAN_X, PAN_Y, 196, 196, 105, 160), 5, 0.7)
    yield form(disc(188), NON_STICK, paint=wall, edge=CHINA, line=3, shade=0, shine=0)
    yield form(disc(164), NON_STICK, paint=floor, edge="#564543", line=2, shade=0, shine=0)
    yield [stroke(disc(radius), WHITE, 2, 0.07) for radius in (40, 80, 120)]
    yield streak(arc(PAN_X, PAN_Y, 177, 177, -70, -15), 8, 0.35)
    yield [form(circle(*polar(PAN_X, PAN_Y, angle, 177), 5), STEEL, line=1) for angle in (264, 276)]


def spiral(start, turns, inner, outer):
    steps = range(61)
    return Shape(polar(150, 150, start + 6 * turns * i, lerp(inner, outer, i / 60)) for i in steps)


@picture("AF_screen2_pan_lemon_juice", 300, 300)
def lemon_juice():
    # The pieces lie under it: a thin, clear wash keeps them bright, and the rim, swirls and
    # bubbles say that it is wet.
    pool = blob(150, 150, 140, 140, seed=3, wobble=0.04, lobes=13)
    yield fill(pool, radial(alpha(YELLOW, 0.16), (0.75, alpha(GOLD, 0.2)), alpha(GOLD, 0.42)))
    yield stroke(pool, lighter(YELLOW, 0.4), 3, 0.8)
    for start in (0, 120, 240):
        yield stroke(spiral(start, 0.6, 22, 124), "#ffe94a", 7, 0.22)
        yield streak(spiral(start + 70, 0.2, 70, 104), 3.5, 0.8)
    for x, y in scatter(pool.grown(-14), 16, seed=5, gap=36):
        yield stroke(circle(x, y, 3 + x % 4), WHITE, 1.6, 0.8)


@picture("AF_screen2_pan_cinnamon", 300, 300)
def cinnamon_dusting():
    spice = [CINNAMON, darker(CINNAMON), lighter(CINNAMON, 0.15)]
    for seed, (x, y) in enumerate(scatter(circle(150, 150, 96), 9, seed=2, gap=50)):
        yield glow(x, y, 44, 40, CINNAMON, 0.3)
        yield specks(circle(x, y, 26), 60, spice, 1.4, seed)
    yield specks(circle(150, 150, 138), 380, spice, 1.3, seed=20)
