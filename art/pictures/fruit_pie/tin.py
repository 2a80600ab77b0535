"""The fluted pie tin, and the stand and plate on which the pie leaves it.

`tin_back` and `tin_front` are drawn for the pie's 500x382 canvas; `place` them for any other.
"""

import math

from kit import *

ENAMEL = "#58bdf0"
FLUTES = 32
PIE_CENTRE = 250, 191


def fluted(y, rx, ry, depth, start=0, end=360):
    """A wavy ring about the tin's axis, or part of one; its crests reach rx and ry."""

    def point(degrees):
        inset = depth * (1 - abs(math.sin(math.radians(degrees * FLUTES / 2))) ** 0.9)
        return polar(250, y, degrees, rx - inset, ry - inset * 0.8)

    steps = max(1, round((end - start) / 360 * FLUTES * 12))
    return Shape(point(lerp(start, end, i / steps)) for i in range(steps + 1))


def band(upper, lower, start=180, end=360):
    """What lies between two fluted rings, each given as (y, rx, ry, depth)."""
    return Shape(fluted(*upper, start, end).points + fluted(*lower, start, end).points[::-1])


def fluted_wall(upper, lower, colour, start=180, end=360, relief=1):
    """Rounded upright ribs between two rings, darker the farther they turn from the light."""
    step = 360 / FLUTES
    for i in range(round((end - start) / step)):
        angle = start + i * step
        facing = math.cos(math.radians(angle % 180 - 45))
        tone = mix(darker(colour, 0.2), lighter(colour, 0.16), max(0, facing))
        high, low = lighter(tone, 0.36 * relief), darker(tone, 0.15 * relief)
        rib = band(upper, lower, angle, angle + step)
        yield fill(rib, linear(tone, (0.3, high), (0.6, tone), low, start=(0, 0), end=(1, 0)))
        yield stroke(line(rib.points[0], rib.points[-1]), darker(tone, 0.26), 1.6, 0.7)


LIP = 225, 245, 153, 6
MOUTH = 226, 234, 145, 6
FOOT = 138, 207, 122, 5


def tin_shadow():
    return ground_shadow(256, 126, 242, 126, 0.62)


def _lip(start, end):
    paint = linear(WHITE, lighter(ENAMEL, 0.6), start=(0, 0), end=(1, 0))
    yield fill(band(LIP, MOUTH, start, end), paint)
    yield stroke(fluted(*MOUTH, start, end), ink(ENAMEL), 1.5)


def _far_wall():
    yield stroke(fluted(*LIP, 0, 180), ink(ENAMEL), 5)
    yield erase(fluted(*FOOT), fill(fluted(*LIP), darker(ENAMEL, 0.1)))
    yield fluted_wall(MOUTH, FOOT, lighter(ENAMEL, 0.3), 0, 180)
    yield _lip(0, 180)


def tin_back():
    """The far wall and the floor of the empty tin."""
    floor = lighter(ENAMEL, 0.6)
    grooves = ellipse(250, 138, 174, 102), ellipse(250, 138, 104, 61)
    rings = [stroke(groove, darker(floor, 0.14), 2.5) for groove in grooves]
    yield fill(fluted(*MOUTH), floor)
    yield clip(fluted(*LIP), form(fluted(*FOOT), floor, rings, line=0, shade=0, shine=0))
    yield _far_wall()


def tin_front():
    """The near wall and lip, to draw over whatever is in the tin."""
    in_sight = 202.5, 337.5  # farther round, the lip hides the wall
    wall = band(LIP, FOOT, *in_sight)
    under_lip = stroke(fluted(*LIP, 180, 360).moved(0, -4), darker(ENAMEL, 0.4), 9, 0.35)
    ribs = clip(wall, fill(wall, ENAMEL), fluted_wall(LIP, FOOT, ENAMEL, *in_sight), under_lip)
    yield erase(fluted(*LIP), outline(wall, ink(ENAMEL), 3), ribs)
    yield stroke(fluted(*LIP, 180, 360), ink(ENAMEL), 5)
    yield _lip(180, 360)


@picture("FP_screen6_bake_mold_frant", 500, 382)
def front_of_baked_tin():
    yield tin_front()


@picture("FP_screen9_pie_remove{1..4}", 520, 400)
def tin_part(part):
    """The loose bottom stays under the pie, so the base is only the ledge that it lay on."""
    opening = 138, 166, 96, 0
    ledge = lighter(ENAMEL, 0.55)

    def half_ledge(start, end):
        edge = stroke(fluted(*opening, start, end), ink(ENAMEL), 2.5)
        return clip(fluted(*LIP), fill(band(FOOT, opening, start, end), ledge), edge)

    drawings = {
        1: [half_ledge(0, 180), _far_wall()],
        2: half_ledge(180, 360),
        3: tin_front(),
        4: ground_shadow(252, 50, 150, 58, 0.5),
    }
    yield place(drawings[part], 260, 200, about=PIE_CENTRE)


@picture("FP_screen9_pie_remove_stand", 318, 466)
def stand():
    """Narrow enough for the tin's ring to drop round it to the table."""
    top = ellipse(159, 275, 136, 78)
    body = Shape(arc(159, 275, 136, 78, 0, 180).points + arc(159, 118, 144, 84, 180, 360).points)
    hem = stroke(arc(159, 128, 144, 84, 180, 360), CREAM, 9)
    dots = (
        fill(ellipse(*polar(159, y, angle, 140, 82), -11 * polar(0, 0, angle, 1)[1], 11), CREAM)
        for row, y in enumerate((242, 202, 162))
        for angle in range(198 + 12 * (row % 2), 350, 24)
    )
    yield ground_shadow(161, 96, 157, 88, 0.6)
    yield form(body, PINK, hem, dots, light="column")
    yield form(top, ROSE, stroke(top.grown(-16), WHITE, 3, 0.7), edge=ink(PINK), line=2.5, shade=0)


def _doily(x, y, rx, ry):
    """Paper lace: a scalloped edge, a ring of punched flowers and a fine border of holes."""
    edge = scallop(x, y, rx, ry, 44, 9)
    holes = [circle(hx, hy, 4.2) for hx, hy in ring(x, y, 44, rx - 15, ry - 13, start=90 + 360 / 88)]
    holes += [circle(hx, hy, 2.4) for hx, hy in ring(x, y, 88, rx - 30, ry - 25)]
    petals = [ellipse(hx, hy, 7, 4.5) for hx, hy in ring(x, y, 36, rx - 46, ry - 38)]
    lace = pierced_by(edge, holes + petals)
    yield cast_shadow(lace, 1.5, -3, 1.5, 0.22)
    yield form(lace, WHITE, stroke(ellipse(x, y, rx - 56, ry - 47), darker(CHINA, 0.1), 2, 0.7),
               paint=linear(WHITE, "#eef3fb"), edge=darker(CHINA, 0.2), line=1.2, shade=0, shine=0)


def pierced_by(shape, holes):
    for hole in holes:
        shape -= hole
    return shape


def pie_plate():
    """The pie's canvas is centred on (267, 230) of it. A china plate with a blue rim and a lace
    doily, whose border shows round the pie."""
    x, y, rx, ry = 268, 186, 260, 166
    china, top = "#dcf0fd", ellipse(x, y, rx, ry)
    well = ellipse(x, y - 4, rx * 0.74, ry * 0.7)
    yield ground_shadow(x + 2, y - 9, rx + 6, ry + 7, 0.6)
    yield outline(top + top.moved(0, -7), darker(BLUE, 0.2), 3)
    yield fill(top.moved(0, -7), darker(BLUE, 0.1))
    yield form(top, china, paint=radial(WHITE, (0.6, china), lighter(BLUE, 0.45), centre=(0.4, 0.6),
                                        radius=0.6), line=0, shade=0, shine=0)
    yield fill(well, linear(darker(china, 0.1), (0.45, china), WHITE, start=(0.3, 1), end=(0.6, 0)))
    yield stroke(ellipse(x, y, rx - 4, ry - 3), lighter(BLUE, 0.2), 6, 0.9)
    yield streak(arc(x, y, rx - 4, ry - 3, 108, 150), 4, 0.9)
    yield _doily(x - 2, y + 8, rx * 0.9, ry * 0.86)


@picture("FP_screen9_pie_plate", 540, 420)
def serving_plate():
    yield pie_plate()
