"""What leads the child through a step, and the unseen helpers behind it."""

from kit import *


@picture("Indication_Hand", 110, 150)
def pointing_hand():
    """The back of a right hand: thumb out to the left, three fingers curled to the right."""
    glove = path(
        "M41 84 L43 133 C43 150 66 150 65 133 L63 97"  # the index finger
        "C68 105 79 102 79 91 C85 97 94 93 93 82 C100 86 106 80 105 70"  # three knuckles
        "C105 52 99 38 90 26 H46 C36 34 22 46 9 66"
        "C1 80 15 89 25 79 L38 66 Q41 72 41 84"  # the thumb
    )
    creases = path("M63 97 L62 82 M79 91 L78 78 M93 82 L91 72 M38 66 Q42 61 43 55")
    stitches = path("M60 58 L62 42 M72 58 L71 42 M84 56 L80 42")
    cuff = rect(39, 9, 58, 20, radius=9)
    details = stroke(creases, SLATE, 2.6, 0.8), stroke(stitches, darker(WHITE, 0.2), 3)
    yield cast_shadow(glove + cuff, dx=1, dy=-4, softness=1.4)
    yield form(glove, WHITE, details, edge=SLATE, line=3.2, shade=7, shine=0)
    yield form(cuff, GOLD, light="roll", edge=SLATE, line=3.2)


@picture("detectSpr_img", 40, 40)
@picture("detectDiff", 60, 60)
@picture("detect_hotizontal", 240, 70)
def hit_box():
    """Only its size counts."""


@picture("black_screen", 768, 1024, opaque=True)
def black_screen():
    yield fill(rect(0, 0, 768, 1024), BLACK)


@picture("eating", 110, 110)
def bite():
    yield fill(scallop(55, 55, 53, 53, count=10, depth=9), WHITE)


def bitten_biscuit(x, y):
    whole = blob(x, y, 31, 31, seed=3, wobble=0.03)
    bite_mark = scallop(x + 27, y + 22, 21, 21, count=7, depth=5)
    spots = [*ring(x, y, 6, 18), (x - 1, y)]
    chips = [form(blob(*at, 4.5, 4, seed=i), CHOCOLATE, line=0) for i, at in enumerate(spots)]
    edge = stroke(bite_mark, ink(CRUST), 5)
    yield erase(bite_mark, form(whole, CRUST, chips, edge, shine=0.3))
    for dx, dy, radius in (27, 23, 3), (38, 18, 2), (24, 33, 2):
        yield form(circle(x + dx, y + dy, radius), CRUST)


@picture("tap_to_eat", 300, 200)
def tap_to_eat():
    sign = rect(8, 30, 284, 104, radius=46)
    yield panel(sign, PINK)
    yield text("Tap to eat", 150, 81, 44, darker(PINK, 0.2), edge=WHITE, edge_width=4)
    yield bitten_biscuit(150, 152)
    stars = star(50, 146, 10), star(88, 152, 17), star(218, 150, 15), star(252, 144, 10)
    for shape, colour in zip(stars, (LILAC, YELLOW, SKY, YELLOW)):
        yield outline(shape, WHITE, 4), form(shape, colour)


@picture("tap_to_eat_rays", 460, 460)
def tap_to_eat_rays():
    beams = group(rays(230, 230, 226, 14, "#fff8cf", 1))
    yield glow(230, 230, 200, 200, "#fff2a8", 0.7), blur(1.5, beams, beams)


@picture("selection_grid_1", 540, 180)
def thumbnail_tray():
    yield panel(rect(5, 11, 530, 167, radius=36), PINK, border=7)
