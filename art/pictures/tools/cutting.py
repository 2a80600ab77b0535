"""The chopping board and the knife."""

from kit import *

OAK = "#d4955a"  # darker than the table, so that bread and peeled fruit stand out
RIM = darker(OAK, 0.22)


def board_grain():
    chance = seeded(7)
    for i, y in enumerate(range(30, 380, 58)):
        yield i % 2 and fill(rect(0, y, 620, 58), TABLE, 0.18)
        yield stroke(line((0, y), (620, y)), darker(OAK, 0.12), 1.5, 0.3)
    for x, y in scatter(rect(40, 40, 520, 320), 34, seed=7, gap=34):
        length = chance.uniform(60, 170)
        wave = curve(*((x + length * i / 3, y + chance.uniform(-2.5, 2.5)) for i in range(4)))
        yield stroke(wave, RIM, 2, 0.32)
        yield stroke(wave.moved(0, -2), WHITE, 1.2, 0.18)
    for x, y, r in ((236, 262, 13), (452, 128, 10)):  # knots, with the grain swept round them
        for k in range(3):
            growth = ellipse(x, y, r * (1 + 0.9 * k), r * (0.5 + 0.4 * k))
            yield stroke(growth, RIM, 1.8, 0.35 - 0.08 * k)
        yield fill(ellipse(x, y, r * 0.8, r * 0.4), darker(OAK, 0.3), 0.6)


@picture("FP_screen4_chopping_board", 620, 380)
def chopping_board():
    """A thick oak board: the light rounds its upper left edge and the grain runs along it, with a
    juice groove round the middle and a burnt-in heart."""
    half = path(
        "M0 606 H120 Q168 606 168 558 V124 Q168 78 122 78 H70"
        "C34 78 44 66 42 46 C40 18 22 8 0 8"
    )
    whole = symmetric(half, 0).mapped(lambda across, along: (along, 205 + across))
    hole = circle(42, 205, 14)
    top, underside = whole - hole, (whole - hole).moved(0, -15)
    groove = rect(100, 59, 484, 292, radius=32)
    channel = [
        stroke(groove.moved(1.5, -2.5), WHITE, 8, 0.4),
        stroke(groove, darker(OAK, 0.28), 7),
        stroke(groove.moved(-0.5, 1.5), darker(OAK, 0.4), 2.5, 0.6),
    ]
    wood = linear(lighter(OAK, 0.3), OAK, darker(OAK, 0.08), start=(0.1, 1), end=(0.9, 0))
    bevel = [
        blur(3, stroke(top.moved(5, -5), WHITE, 10, 0.5)),
        blur(4, stroke(top.moved(-5, 6), darker(OAK, 0.3), 12, 0.55)),
    ]
    end_grain = [stroke(line((x, 0), (x + 6, 380)), darker(RIM, 0.15), 1.5, 0.35)
                 for x in range(60, 620, 26)]
    yield cast_shadow(underside, dx=3, dy=-8, softness=4, opacity=0.4)
    yield form(underside, RIM, *end_grain, paint=linear(darker(RIM, 0.15), RIM), shade=0, shine=0)
    yield form(top, OAK, board_grain(), channel, bevel, paint=wood, edge=ink(RIM), line=3, shade=0,
               shine=0)
    yield stroke(hole, ink(RIM), 2.5)
    yield fill(heart(549, 93, 13), WHITE, 0.35), fill(heart(548, 94, 13), darker(OAK, 0.3))


def knife_handle(width):
    grip = capsule((35, 24), (35, 112), width / 2, width * 0.4)
    rivets = [form(circle(35, y, 4), CREAM, line=1.2) for y in (34, 64, 94)]
    yield form(grip, RED, width > 30 and rivets, light="column", line=3)
    yield form(rect(35 - width * 0.56, 114, width * 1.12, 14, 6), GOLD, light="column", line=2.5)


@picture("FP_screen4_knife", 70, 340)
def knife():
    blade = path("M52 124 V314 C52 338 30 338 22 318 C10 288 7 240 7 146 Q7 128 24 124 Z")
    bevel = stroke(path("M30 334 C10 300 7 240 7 130"), WHITE, 18, 0.8)
    glints = fill(path("M0 214 l70 44 v26 l-70 -44 Z M0 196 l70 44 v8 l-70 -44 Z"), WHITE, 0.4)
    yield form(blade, STEEL, bevel, glints, light="column", edge=SLATE, line=3, shade=3, shine=0)
    yield knife_handle(36)


@picture("FP_screen4_knife1", 70, 340)
def knife_edge_on():
    blade = path("M42 124 V300 Q42 334 36 334 C28 330 24 280 24 140 Q24 126 30 124 Z")
    spine = streak(line((30, 140), (32, 300)), 5, 0.9)
    yield form(blade, STEEL, spine, light="column", edge=SLATE, line=3, shine=0)
    yield knife_handle(29)


@picture("FP_screen4_knife2", 340, 70)
def knife_lying():
    yield place(knife(), 170, 35, turn=-90, about=(35, 170))
