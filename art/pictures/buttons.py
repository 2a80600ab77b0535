"""Every button. A glyph is white, drawn about (0, 0), and reaches about 22 each way."""

from kit import *

GRASS = "#66c64e"
OCEAN = "#4aaaf0"
BERRY = "#fb6a92"
VIOLET = "#a283ee"
AMBER = "#ffae33"


def pen(data, width=9):
    return stroke(path(data), WHITE, width)


def solid(shape):
    return fill(shape, WHITE)


def bars():
    return pen("M-16 14 H16 M-16 0 H16 M-16 -14 H16", 8.5)


def house():
    walls = polygon((-16, -19), (16, -19), (16, 5), (0, 18), (-16, 5), radius=4)
    return erase(rect(-5, -24, 10, 21, 5), solid(walls)), pen("M-22 2 L0 21 L22 2", 7)


def speaker():
    corners = (-23, -8), (-13, -8), (2, -21), (2, 21), (-13, 8), (-23, 8)
    return solid(polygon(*corners, radius=4))


def sound_on():
    return speaker(), [stroke(arc(1, 0, r, r, -42, 42), WHITE, 5) for r in (11, 21)]


def sound_off():
    return speaker(), pen("M9 7 L22 -7 M9 -7 L22 7", 5.5)


def gamepad():
    half = path("M0 14 H13 C22 14 25 5 27 -8 C28 -19 17 -21 12 -11 Q10 -8 6 -8 H0")
    keys = rect(-19, 0, 14, 4.6, 2) + rect(-14.3, -4.7, 4.6, 14, 2)
    return erase(keys + circle(15, 5.5, 3.2) + circle(9, -1, 3.2), solid(symmetric(half, 0)))


def arrow_right():
    return pen("M-17 0 H16 M2 16 L18 0 L2 -16", 10)


def arrow_left():
    return place(arrow_right(), scale=(-1, 1))


def camera():
    body = rect(-24, -17, 48, 32, 7) + polygon((-13, 10), (-8, 22), (8, 22), (13, 10), radius=3)
    return erase(circle(0, -1, 11.5) + circle(17, 9, 2.4), solid(body)), solid(circle(0, -1, 7))


def share():
    ends = (-15, 0), (11, 15), (11, -15)
    return pen("M11 15 L-15 0 L11 -15", 5), [solid(circle(x, y, 8.5)) for x, y in ends]


def rate():
    return solid(star(0, -1, 28))


def info():
    return solid(circle(0, 17, 6)), pen("M-6 3 H0.5 V-18 M-7 -18 H8", 8)


def cross():
    return pen("M-14 14 L14 -14 M-14 -14 L14 14", 11)


def person(x, y, size):
    shoulders = path("M-15 -18 C-15 4 15 4 15 -18 Q0 -21 -15 -18")
    return (circle(0, 11, 9) + shoulders).scaled(size, about=(0, 0)).moved(x, y)


def people():
    friend = person(-8, 1, 1.05)
    return erase(friend.grown(2.5), solid(person(13, 2, 0.82))), solid(friend)


def speech_bubble():
    bubble = ellipse(0, 3, 24, 18) + polygon((-15, -6), (-19, -23), (2, -12), radius=2)
    return erase(circle(-11, 3, 3.4) + circle(0, 3, 3.4) + circle(11, 3, 3.4), solid(bubble))


def play():
    return solid(polygon((-14, 24), (-14, -24), (26, 0), radius=8))


ROUND_BUTTONS = {
    "Menu": (BERRY, bars),
    "Home": (AMBER, house),
    "Sound": (VIOLET, sound_on),
    "Mute": ("#a3a9c9", sound_off),
    "More_Game": (OCEAN, gamepad),
    "Level_Next": (GRASS, arrow_right),
    "Level_Back": (GRASS, arrow_left),
    "camera": (GRASS, camera),
    "Share": (TEAL, share),
    "Rate": (BERRY, rate),
    "info": (TEAL, info),
    "facebook": (VIOLET, people),
    "twitter": (TEAL, speech_bubble),
    "youtube": (AMBER, play),
}


@picture("BT_{Menu,Home,Sound,Mute,More_Game,Level_Next,Level_Back}", 100, 100, size=100)
@picture("BT_{camera,Share,Rate,info}", 100, 100, size=100)
@picture("BT_{facebook,twitter,youtube}", 96, 96, size=96)
def glyph_button(name, size):
    colour, glyph = ROUND_BUTTONS[name]
    yield round_button(size, colour, glyph())


@picture("web_close", 80, 80, size=80)
@picture("BT_Exit_Close", 70, 70, size=70)
def close_button(size):
    yield round_button(size, RED, cross())


@picture("BT_Yes", 140, 70, width=140, colour=GRASS, label="Yes")
@picture("BT_No", 140, 70, width=140, colour=BERRY, label="No")
@picture("BT_Exit_No_now", 160, 70, width=160, colour=BERRY, label="Leave")
def answer_button(width, colour, label):
    yield pill_button(width, 70, colour, label, size=33)


def gold_star(x, y, radius, turn=0):
    return form(star(x, y, radius).turned(turn), YELLOW, edge=CARAMEL, line=2)


@picture("BT_Exit_Rateus", 160, 70)
def rate_button():
    yield pill_button(160, 70, GRASS, "Rate", size=33, indent=17)
    yield gold_star(37, 37, 18)


@picture("BT_Rateus_splash", 190, 100)
def rate_us_button():
    yield pill_button(190, 64, BERRY, "Rate us", size=31)
    for x, y, radius, turn in (52, 68, 19, -16), (138, 68, 19, 16), (95, 71, 23, 0):
        yield outline(star(x, y, radius).turned(turn), WHITE, 5)
        yield gold_star(x, y, radius, turn)


@picture("privacy", 220, 56, colour=OCEAN)
@picture("privacy1", 220, 56, colour=lighter(OCEAN, 0.22))
def privacy_button(colour):
    yield pill_button(220, 56, colour, "Privacy", size=26)


@picture("BT_get_it", 140, 56)
def get_it_button():
    yield pill_button(140, 56, GRASS, "Get it", size=26)


@picture("video_btn", 56, 48, scale=1)
@picture("video_bigbtn", 150, 120, scale=2.5)
def video_badge(scale):
    """A strip of film with a play sign."""
    holes = [rect(x - 2, y - 1.5, 4, 3, 1) for x in range(-14, 15, 7) for y in (-11.5, 11.5)]
    glyph = [fill(hole, WHITE, 0.85) for hole in holes], place(play(), -0.5, scale=0.36)
    x, y = (28, 26) if scale == 1 else (75, 63)
    film = rect(x - 23 * scale, y - 17.5 * scale, 46 * scale, 35 * scale, 9 * scale)
    yield button_face(film, PURPLE, border=1.5 + 1.5 * scale)
    yield place(glyph, x, y, scale=scale)
