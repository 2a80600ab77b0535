"""The oven, its door and controls, and the panel on which heat and time are set.

Both doors are drawn in the oven's own coordinates: their canvases share its lower left corner.
"""

from kit import *

ENAMEL = "#ff8f9f"
TRIM = "#fff3e0"
CAVITY = rect(61, 189, 400, 290, radius=26)
BACK_WALL = rect(116, 268, 290, 176, radius=14)


def cavity(glowing):
    wall = "#a55e42" if glowing else "#925c4a"
    coil = "#ffd166" if glowing else "#e8825a"
    floor = polygon((50, 180), (472, 180), (404, 270), (118, 270))
    element = curve(*((126 + 27 * i, 452 + (9 if i % 2 else -5)) for i in range(11)))
    yield fill(CAVITY, linear(darker(wall, 0.42), darker(wall, 0.2)))
    yield fill(floor, linear(darker(wall, 0.12), lighter(wall, 0.12)))
    yield fill(BACK_WALL, radial(lighter(wall, 0.12), darker(wall, 0.12), radius=0.7))
    for tip in ring(261, 362, 8, 50):  # the fan
        yield stroke(leaf((261, 362), tip, 20), darker(wall, 0.3), 3, 0.5)
    for y in 320, 370, 420:
        runner = line((72, y - 22), (106, y - 6))
        yield (stroke(side, lighter(wall, 0.2), 4, 0.6) for side in (runner, runner.mirrored(261)))
    yield glow(261, 400, 270, 200, ORANGE, 0.55 if glowing else 0.32)
    yield glowing and blur(6, stroke(element, ORANGE, 18))
    yield rod(element, coil, 6, line=1.5)
    yield rack()
    yield stroke(CAVITY.moved(3, -5), BLACK, 16, 0.16)


def rack():
    for i in range(11):
        near, far = lerp(84, 438, i / 10), lerp(122, 400, i / 10)
        yield rod(line((near, 222), (far, 296)), STEEL, 3, line=1)
    yield rod(line((116, 296), (406, 296)), STEEL, 4, line=1)
    yield rod(line((70, 222), (452, 222)), STEEL, 7, line=1.5)


def control_strip():
    strip = rect(520, 170, 98, 372, radius=30)
    yield form(strip, TRIM, light="flat", edge=darker(ENAMEL, 0.3), line=2.5, shade=5)
    for y in 371, 282:
        yield (fill(circle(*dot, 1.8), ink(ENAMEL)) for dot in ring(575, y, 12, 38))
    yield (stroke(line((546, y), (594, y)), darker(TRIM, 0.28), 5) for y in (222, 208, 194))


@picture("FP_screen7_oven_back", 632, 600, glowing=False)
@picture("FP_screen7_oven_back1", 632, 600, glowing=True)
def oven(glowing):
    lid = polygon((10, 520), (52, 594), (582, 594), (627, 520), radius=34)
    slits = [line((x, 574), (lerp(x, 316, 0.04), 584)) for x in range(226, 407, 20)]
    vents = [stroke(slit, ink(ENAMEL), 5, 0.6) for slit in slits]
    yield fade(0.4, blur(7, fill(rect(22, 104, 590, 60, 30), BROWN)))
    yield (form(rect(x, 116, 64, 44, 14), STEEL, light="column") for x in (62, 506))
    yield form(lid, lighter(ENAMEL, 0.35), vents, light="flat", edge=ink(ENAMEL), line=4, shade=0)
    yield form(rect(6, 140, 621, 424, 44), ENAMEL, light="flat", line=4, shade=12)
    yield form(CAVITY.inset(-12), STEEL, light="flat", line=2.5, shade=4)
    yield outline(CAVITY, SLATE, 2), clip(CAVITY, cavity(glowing))
    yield control_strip()


def reflections(opacity, bottom, top, slant, *bands):
    """Slanting bands of light on glass, each given as (x, width)."""
    for x, width in bands:
        corners = (0, bottom), (width, bottom), (width + slant, top), (slant, top)
        yield fill(polygon(*corners).moved(x, 0), WHITE, opacity)


def door_handle(left, right, y, mount_y):
    for x in left + 34, right - 34:
        yield form(capsule((x, mount_y), (x, y), 9), darker(STEEL, 0.12), line=2.5, shine=0)
    yield form(capsule((left, y), (right, y), 11), GOLD, light="roll", line=3, shine=0.8)


@picture("FP_screen7_oven_door_close", 632, 580)
def shut_door():
    frame = rect(32, 162, 460, 378, radius=34)
    pane = CAVITY.inset(3)
    light = reflections(0.13, 180, 490, 170, (-50, 56), (22, 18), (340, 30))
    door = form(frame, TRIM, light="flat", edge=ink(ENAMEL), shade=7)
    yield erase(pane, cast_shadow(frame), door)
    yield clip(pane, fill(pane, GLASS, 0.1), light)
    yield stroke(pane, ink(STEEL), 9), stroke(pane, STEEL, 4.5)
    yield cast_shadow(capsule((120, 505), (402, 505), 11), dy=-9)
    yield door_handle(120, 402, 506, 520)


@picture("FP_screen7_oven_door_open", 632, 610)
def open_door():
    face = polygon((44, 178), (480, 178), (540, 62), (4, 62), radius=20)
    pane = polygon((82, 163), (442, 163), (480, 82), (56, 82), radius=16)
    light = reflections(0.3, 70, 170, 70, (100, 50), (168, 16))
    yield fade(0.3, blur(6, fill(rect(24, 20, 504, 60, 26), BROWN)))
    yield door_handle(118, 424, 30, 54)
    yield form(face.moved(0, -14), darker(TRIM, 0.18), edge=ink(ENAMEL), shade=0, shine=0)
    yield form(face, TRIM, light="flat", edge=ink(ENAMEL), line=2.5, shade=4)
    yield form(pane, darker(GLASS, 0.2), light, edge=ink(STEEL), line=4, shade=0, shine=0)
    yield (form(rect(x, 168, 44, 18, 8), STEEL, light="roll") for x in (96, 382))


def knob(centre, radius, colour):
    """Lit evenly from the front, since the game turns it. It points up."""
    c, r = centre, radius
    head = polygon((-0.38, 0.26), (0.38, 0.26), (0, 0.92), radius=0.14)
    pointer = (head + capsule((0, -0.46), (0, 0.3), 0.16)).scaled(r, about=(0, 0)).moved(c, c)
    yield glow(c, c, centre, centre, BROWN, 0.9)
    ridges = radial(colour, (0.75, colour), darker(colour, 0.15))
    yield form(scallop(c, c, r, r, 18, r * 0.06), colour, paint=ridges, shade=0, shine=0)
    yield fill(circle(c, c, r * 0.78), radial(lighter(colour, 0.6), lighter(colour, 0.2)))
    yield stroke(circle(c, c, r * 0.78), WHITE, r * 0.05, 0.7)
    yield form(pointer, WHITE, light="column", edge=ink(colour), shade=0, shine=0)


@picture("FP_screen7_oven_bt_temp", 70, 70)
def oven_knob():
    yield knob(35, 29, TEAL)


@picture("FP_screen7_oven_bt_on", 80, 64, colour=GREEN, pressed=True)
@picture("FP_screen7_oven_bt_off", 80, 64, colour=RED, pressed=False)
def power_switch(colour, pressed):
    y = 31 if pressed else 35
    broken_ring = arc(40, y - 1, 11, 11, 125, 415)
    sign = [stroke(part, WHITE, 4.5) for part in (broken_ring, line((40, y), (40, y + 13)))]
    yield form(rect(4, 4, 72, 54, 20), STEEL, light="flat", line=2)
    yield outline(rect(11, 11, 58, 40, 15), ink(colour), 2)
    yield form(rect(11, y - 20, 58, 41, 15), colour, line=2), embossed(sign, colour)


@picture("FP_screen7_oven_light_on", 36, 36, on=True)
@picture("FP_screen7_oven_light_off", 36, 36, on=False)
def lamp(on):
    """Small and up to the right, so that a hand pointing down at the switch below is not taken for
    pointing at the lamp."""
    x, y = 23, 22
    yield form(circle(x, y, 10), STEEL, line=1.5, shine=0)
    yield form(circle(x, y, 7), "#ffd21f" if on else "#96605a", line=1.2, shine=0.7)
    yield on and [glow(x, y, 13, 13, "#fff7b0", 0.8), fill(sparkle(x, y, 9), WHITE)]


def flame(x, y):
    tongue = path(
        "M2 20 C2 10 14 6 14 -5 C14 -21 -14 -21 -14 -5 Q-14 2 -9 8 Q-7 3 -4 2 Q-6 13 2 20"
    )
    yield form(tongue.moved(x, y), "#ff7043", fill(drop(x, y - 9, 6), YELLOW), shine=0)


def clock(x, y):
    hands = stroke(line((x, y + 8), (x, y), (x + 6, y - 3)), SLATE, 2.6)
    yield form(circle(x, y, 17), BLUE, fill(circle(x, y, 12.5), WHITE), hands, shine=0)


def dial_scale(x, y, first, last, target):
    """Beads that grow clockwise from the top, with a star where the pointer has to go."""
    yield fill(circle(x, y, 111), WHITE, 0.75), stroke(circle(x, y, 111), lighter(last, 0.5), 2)
    for i in range(18):
        bead = circle(*polar(x, y, 90 - target * i / 6, 97), min(7.5, 3.5 + i * 0.4))
        if target * i / 6 < 335 and i != 6:
            yield form(bead, mix(first, last, min(1, i / 11)), line=1.2)
    goal = star(*polar(x, y, 90 - target, 99), 17)
    yield outline(goal, WHITE, 4), form(goal, GREEN)


@picture("FP_screen7_oven_switch_alert", 560, 320)
def dial_panel():
    yield panel(rect(5, 11, 550, 307, radius=44), ENAMEL, border=6)
    yield dial_scale(147, 148, YELLOW, RED, target=136)
    yield dial_scale(412, 147, SKY, PURPLE, target=104)
    yield flame(108, 276), text("Heat", 162, 276, 28, darker(ENAMEL, 0.3))
    yield clock(372, 277), text("Time", 428, 276, 28, darker(BLUE, 0.3))


@picture("FP_screen7_oven_switch_alert1", 170, 170)
def dial():
    yield knob(85, 77, TEAL)


@picture("FP_screen7_oven_switch_alert_indication", 190, 110)
def turn_arrow():
    """Curves round the dial, whose centre is at about (88, 10)."""
    outer, inner = arc(88, 10, 80, 80, 152, 58), arc(88, 10, 61, 61, 58, 152)
    head = [polar(88, 10, 58, 93), polar(88, 10, 26, 72), polar(88, 10, 58, 48)]
    arrow = Shape(outer.points + head + inner.points)
    yield outline(arrow, WHITE, 7), form(arrow, YELLOW, line=3, shade=5, shine=0)
    yield streak(arc(88, 10, 75, 75, 144, 84), 3.5, 0.8)
