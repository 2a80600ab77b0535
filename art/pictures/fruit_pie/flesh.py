"""What the knife lays open: each fruit's cut face, about (0, 0).

Those that are halved show their own outline; those that are sliced show a wheel of radius 100.
"""

from kit import *
from pictures.fruit_pie.fruits import APPLE, BANANA, CHERRY, KIWI, MANGO, ORANGE_FRUIT, PLUM
from pictures.fruit_pie.fruits import SEED, STRAWBERRY

WHEEL = circle(0, 0, 100)
MANGO_FLESH = "#ffbf2e"
APPLE_FLESH = "#fff3c9"
PLUM_FLESH = "#ffc64d"
PIP = "#5b3218"


def _peeled(shape, peel, thickness, paint, *details):
    """Flesh inside a rim of peel, wet with juice."""
    inside = shape.grown(-thickness)
    sheen = gloss(*inside.at(0.27, 0.72), inside.width * 0.15, inside.height * 0.06, -48, 0.5)
    spots = inside.at(0.74, 0.3), inside.at(0.17, 0.55)
    drops = [glint(*spot, inside.width / 60, 0.8) for spot in spots]
    return group(fill(shape, peel), fill(inside, paint), clip(inside, details, sheen, drops))


def _spokes(count, inner, outer, colour, width, opacity, y=0):
    ends = zip(ring(0, y, count, *inner), ring(0, y, count, *outer))
    return [stroke(line(*pair), colour, width, opacity) for pair in ends]


def strawberry():
    body = STRAWBERRY.body
    paint = radial("#ffd9d2", (0.5, "#ff9490"), "#f8475a", centre=(0.5, 0.56), radius=0.56)
    heart_wood = fill(body.scaled(0.42, 0.68, about=(0, 14)), "#fff1ea", 0.9)
    core = fill(leaf((0, 44), (0, -34), 20), "#ff9c9c")
    veins = _spokes(14, (24, 40), (48, 60), "#ffeae4", 3.2, 0.8, y=-3)
    pips = [fill(circle(*point, 2.2), SEED) for point in body.grown(-6).points[4::9]]
    return _peeled(body, "#e42c46", 4, paint, veins, heart_wood, core, pips)


def cherry():
    paint = radial("#ff8d8d", (0.6, "#ee3f5b"), "#d11c45")
    fibres = _spokes(16, (24,), (44,), "#ffb3ad", 2.5, 0.45)
    return _peeled(CHERRY.body, "#9c0d33", 4.5, paint, fibres, hollow(ellipse(0, 0, 19, 22), JAM))


def plum():
    paint = radial("#ffe07a", (0.62, PLUM_FLESH), (0.86, "#fb9a45"), "#dd4f62", radius=0.52)
    fibres = _spokes(22, (34, 44), (66, 70), "#fff0b0", 3, 0.5, y=-3)
    bed = hollow(leaf((0, 44), (0, -50), 58), "#ee8438")
    return _peeled(PLUM.body, "#6a2a92", 6, paint, fibres, bed)


def apple():
    paint = radial("#fffbe6", (0.7, APPLE_FLESH), "#fbe3a0")
    core = APPLE.body.scaled(0.44, 0.5)
    heart_wood = fill(core, "#fbe7a8", 0.8), stroke(core, "#e6c877", 3, 0.8)
    fibre = stroke(line((0, 76), (0, -92)), "#dcbc6c", 3, 0.8)
    pips = [form(drop(x, -10, 9).turned(-x), PIP, line=0, shine=0.6) for x in (-17, 17)]
    return _peeled(APPLE.body, "#e02f3c", 5.5, paint, heart_wood, fibre, pips)


def mango():
    paint = radial("#ffe070", (0.6, MANGO_FLESH), "#ffa51f")
    fibres = [(30, 100), (34, 280), (54, 160), (56, 340), (76, 215), (76, 30)]
    grain = [stroke(arc(0, 0, r * 0.8, r, a, a + 70), "#ffeaa0", 4, 0.5) for r, a in fibres]
    return _peeled(WHEEL, "#ee6a2c", 6, paint, grain)


def banana():
    paint = radial("#f7dc8c", (0.45, "#fff0b8"), "#fffadf")
    lobes = _spokes(3, (4,), (48,), "#e6c36e", 9, 0.8)
    lobes += _spokes(12, (58,), (76,), "#f3dc98", 5, 0.7)
    seeds = [fill(circle(*spot, 6), "#8a6236") for spot in ring(0, 0, 6, 27, start=0)]
    return _peeled(WHEEL, "#f7d65a", 11, paint, lobes, seeds)


def kiwi():
    paint = radial("#e9f7a6", (0.42, "#a5d93e"), (0.8, "#7cc832"), "#5fb02a")
    beams = _spokes(22, (28,), (78,), "#e4f7a8", 3.5, 0.6)
    pips = [drop(0, -(42 + 11 * (i % 2)), 4.2).turned(i * 18, (0, 0)) for i in range(20)]
    seeds = [fill(pip, "#2c2416") for pip in pips]
    core = fill(scallop(0, 0, 27, 30, 11, 4), "#fbfbd8")
    return _peeled(WHEEL, "#8a6232", 6.5, paint, beams, core, seeds)


def orange():
    def segment(turn):
        rim = [polar(0, 0, angle, 82) for angle in (74, 90, 106)]
        shape = polygon((0, 9), *rim, radius=11).turned(turn, (0, 0))
        sacs = [leaf((x * 0.5, y), (x, y + 22), 5) for x, y in [(0, 28), (-9, 52), (8, 50)]]
        yield fill(shape, radial("#ffb83d", "#ff9214", radius=0.7))
        yield (fill(sac.turned(turn, (0, 0)), "#ffdb85", 0.8) for sac in sacs)

    return _peeled(WHEEL, "#ff8a14", 8, "#fff1cf", map(segment, range(18, 360, 36)))


def hollow(shape, colour):
    """The bed that a stone has left: dark where the light cannot reach."""
    paint = linear(darker(colour, 0.3), lighter(colour, 0.15), start=(0.2, 0.9), end=(0.8, 0.1))
    return outline(shape.moved(0.8, -1.2), lighter(colour, 0.55), 1.5), fill(shape, paint)


_FACES = {
    STRAWBERRY: strawberry,
    CHERRY: cherry,
    PLUM: plum,
    MANGO: mango,
    BANANA: banana,
    APPLE: apple,
    KIWI: kiwi,
    ORANGE_FRUIT: orange,
}


def cut_face(fruit):
    return _FACES[fruit]()
