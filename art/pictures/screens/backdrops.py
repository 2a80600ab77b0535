"""The sweet shop behind the splash screen and the selection, the loading sky, the photo frame."""

from kit import *
from pictures.screens.sweets import CANDY, candy_star, cherry, cupcake, doughnut, frill, lollipop
from pictures.screens.sweets import macaron, sprinkles, strawberry, twinkles

SCREEN = rect(0, 0, 768, 1024)


def wallpaper(colour):
    yield fill(SCREEN, linear(darker(colour, 0.04), lighter(colour, 0.45)))
    for x in range(0, 768, 96):
        yield fill(rect(x + 24, 0, 48, 1024), WHITE, 0.3)
        for y in range(30, 1024, 80):
            yield fill(heart(x + 48, y, 8), darker(colour, 0.1), 0.45)
            yield fill(circle(x + 96, y + 40, 4), WHITE, 0.7)


def awning(left, right, bottom, top, count, colour, taper=0):
    """Striped canvas with a scalloped hem; its top is `taper` narrower on each side."""
    width = (right - left) / count
    fold = bottom + width * 0.72
    stripes = []
    for i in range(count):
        x0, x1 = left + width * i, left + width * (i + 1)
        t0, t1 = (lerp(left + taper, right - taper, k / count) for k in (i, i + 1))
        slope = polygon((x0, fold), (x1, fold), (t1, top), (t0, top))
        tongue = arc(x0 + width / 2, bottom + width / 2, width / 2, width / 2, 180, 360)
        hem = Shape([(x0, fold), *tongue.points, (x1, fold)])
        stripes.append((slope, hem, CREAM if i % 2 else colour))
    whole = sum((slope + hem for slope, hem, _ in stripes[1:]), stripes[0][0] + stripes[0][1])
    yield cast_shadow(whole, 3, -10, 5, 0.25)
    yield outline(whole, ink(colour), 3)
    for slope, hem, dye in stripes:
        yield fill(slope, linear(darker(dye, 0.08), lighter(dye, 0.3)))
        yield fill(hem, linear(dye, darker(dye, 0.1)))
    yield streak(line((left + 6, fold), (right - 6, fold)), 3, 0.6)


def bunting(start, end, sag, count):
    def at(t):
        x, y = lerp(start, end, t)
        return x, y - sag * 4 * t * (1 - t)

    for i in range(count):
        a, b = at((i + 0.08) / count), at((i + 0.92) / count)
        x, y = lerp(a, b, 0.5)
        flag = polygon(a, b, (x + (b[1] - a[1]) * 0.9, y - 50), radius=4)
        dot = glint(x + (b[1] - a[1]) * 0.3, y - 16, 6)
        yield form(flag, CANDY[i % len(CANDY)], dot, light="flat", shine=0)
    yield rod(curve(*(at(i / 8) for i in range(9))), CREAM, 3, line=1.2)


def gingham(far, near):
    """A tablecloth that recedes from y `near` to y `far`."""
    yield fill(rect(0, near, 768, far - near), CREAM)
    for i in range(-8, 9):
        corners = (-0.5, 33, near), (0.5, 33, near), (0.5, 23, far), (-0.5, 23, far)
        stripe = polygon(*((384 + (i * 2 + side) * spread, y) for side, spread, y in corners))
        yield fill(stripe, "#ff8fa8", 0.36)
    y, depth = near, 50
    while y < far:
        yield fill(rect(0, y, 768, min(depth, far - y)), "#ff8fa8", 0.36)
        y, depth = y + depth * 1.92, depth * 0.85
    yield fill(rect(0, near, 768, far - near), linear(alpha(JAM, 0.16), (0.3, alpha(JAM, 0))))
    yield stroke(line((0, far), (768, far)), darker(PINK, 0.2), 4)


def counter_front(top, colour):
    """Painted boards, with the lace hem of the cloth hanging over them."""
    yield fill(rect(0, 0, 768, top), linear(darker(colour, 0.1), colour))
    for x in range(0, 769, 64):
        yield stroke(line((x, 0), (x, top)), darker(colour, 0.25), 3, 0.6)
        yield streak(line((x + 5, 0), (x + 5, top)), 3, 0.3)
    lace = sum((circle(x, top - 14, 26) for x in range(0, 769, 48)), rect(-30, top - 14, 830, 14))
    lace = lace.within(top=top)
    yield cast_shadow(lace, 0, -6)
    yield outline(lace, darker(ROSE, 0.2), 2), fill(lace, linear(WHITE, "#ffeef2"))
    yield [fill(circle(x, top - 24, 5), ROSE) for x in range(0, 769, 48)]
    yield rod(line((-10, top), (780, top)), PINK, 9, line=2)


def sweet_jar(lid, seed):
    """90 wide and 120 high."""
    jar = rect(-42, 0, 84, 96, 24)
    for i, spot in enumerate(scatter(rect(-29, 13, 58, 56), 16, seed, gap=14)):
        yield form(circle(*spot, 10), CANDY[(i + seed) % len(CANDY)], line=1.2, shine=0.9)
    yield glass(jar)
    yield form(circle(0, 113, 8), lid)
    yield form(rect(-34, 92, 68, 16, 7), lid, light="roll")


@picture("splash_bg", 768, 1024, opaque=True)
def shop_counter():
    yield wallpaper("#bfe6ff")
    yield rays(404, 700, 560, 18, opacity=0.85)
    yield bunting((-20, 900), (270, 990), 26, 5)
    yield bunting((498, 990), (788, 900), 26, 5)
    yield awning(-35, 803, 952, 1030, 13, PINK)
    yield twinkles((44, 800, 15), (36, 610, 10), (276, 536, 9))
    yield twinkles((742, 822, 11), (738, 590, 13), (530, 542, 8))
    yield gingham(500, 138)
    yield counter_front(138, MINT)


@picture("selection_bg", 768, 1024, opaque=True)
def shop_wall():
    yield wallpaper("#ffd3df")
    yield rays(384, 512, 700, 18, opacity=0.8)
    for x in (190, 578):  # the board hangs from these, however tall the screen is
        yield rod(line((x, 600), (x, 1030)), CREAM, 9)
        yield stroke(line((x, 600), (x, 1030)), TEAL, 6, dash=(6, 18))
    yield bunting((-20, 1010), (788, 1010), 80, 14)
    yield twinkles((96, 880, 13), (676, 874, 15), (384, 994, 9), (22, 560, 10), (748, 420, 11))
    yield fill(rect(0, 0, 768, 136), linear(TABLE, WOOD))
    yield stroke(line((0, 136), (768, 136)), darker(WOOD, 0.2), 4)
    yield counter_front(96, MINT)
    yield shop_display(112)


def shop_display(y):
    for x in (62, 160, 262, 384, 506, 610, 706):
        yield ground_shadow(x + 2, y + 2, 44, 9)
    yield place(sweet_jar(TEAL, 1), 62, y, scale=0.8)
    yield place(sweet_jar(LILAC, 4), 706, y, scale=0.8)
    yield place(cupcake(YELLOW, PINK), 160, y, scale=0.4)
    yield place(cupcake(MINT, LILAC), 610, y, scale=0.4)
    yield place(doughnut(CHOCOLATE), 262, y, scale=0.46)
    yield place(doughnut(), 506, y, scale=0.46)
    for x, lift, colour in (362, 0, GREEN), (406, 0, BLUE), (384, 23, PINK):
        yield place(macaron(colour), x, y + lift, scale=0.6)


@picture("loading_bg", 768, 1024, opaque=True)
def sugar_sky():
    yield fill(SCREEN, radial("#fff6d8", (0.4, "#ffd9e0"), "#ff9fc0", radius=0.72))
    margin = SCREEN - circle(384, 512, 330)
    yield fade(0.55, sprinkles(margin, 60, seed=7, size=7, colours=[WHITE, YELLOW, SKY, LILAC]))
    for height, colour, shift in (205, "#f0d9ff", 60), (150, "#fff4f8", 0):
        puffs = [circle(112 * i - 64 + shift, height - 60 + 26 * (i % 2), 78) for i in range(9)]
        cloud = sum(puffs, rect(-20, -20, 808, height - 30))
        yield form(cloud, colour, edge=darker(colour, 0.14), light="flat", shade=0, shine=0)


@picture("loading_rays", 1300, 1300)
def loading_rays():
    yield rays(650, 650, 650, 12, opacity=0.8)


@picture("whiteFrame", 768, 1024)
def photo_frame():
    """The photo lies behind the whole canvas, so the card must cover it right to the corners."""
    window = rect(40, 104, 688, 878, 34)
    lace = frill(window.grown(2), 13)
    yield clip(window, blur(5, stroke(window.moved(2, -4), BROWN, 12, 0.35)))
    card = [
        fill(SCREEN, linear(WHITE, "#fff0f3")),
        stroke(SCREEN, PINK, 14),
        stroke(SCREEN.grown(-7), darker(PINK, 0.2), 1.5),
        form(lace, ROSE, line=1.5, edge=PINK, light="flat", shade=0, shine=0),
        sprinkles(rect(130, 26, 508, 48), 22, seed=3),
    ]
    yield erase(window, card)
    yield stroke(window, WHITE, 5)
    yield place(lollipop(), 44, 26, turn=6, scale=0.9)
    yield place(strawberry(), 92, 24, turn=18, scale=0.95)
    yield place(cupcake(), 704, 24, scale=0.7)
    yield place(cherry(-14), 648, 22, scale=0.7)
    yield candy_star(52, 970, 34, turn=-14)
    yield candy_star(104, 990, 17, BLUE, turn=10)
    yield form(heart(714, 972, 30).turned(16), PINK)
    yield form(heart(668, 992, 15).turned(-12), LILAC)
